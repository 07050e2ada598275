// Fetches players' pictures by web address, one at a time, and keeps them.
#pragma once

#include <deque>
#include <map>

#include "engine/scene/callback.hpp"
#include "engine/web/web.hpp"
#include "framework/core/singleton_behaviour.hpp"

namespace orb {

struct Sprite;

class HeadIcon : public SingletonBehaviour<HeadIcon> {
public:
    using Handler = Callback<const std::string&, const Sprite&>;

    // Asks for the 96-pixel size of the picture. After a failure the handler is never called.
    void GetIcon(const std::string& url, Handler handler);

protected:
    void lateUpdate() override;

private:
    struct Request {
        std::string _url;
        Handler _handler;
        WebRequest _request;
    };

    void startNext();
    void finish(const Request& request, const WebReply& reply);

    std::deque<Request> _requests;
    std::optional<Request> _current;  // only while it downloads
    std::map<std::string, const Sprite*> _cache;
};

}  // namespace orb
