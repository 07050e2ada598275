// The host application on a desktop. It has no store and no advert network: the platform account is made from an
// identifier kept in the data directory, a rewarded video is a placeholder, and a payment is only reported.
#pragma once

#include "app/settings.hpp"
#include "engine/scene/node.hpp"
#include "online/sdk/host.hpp"

namespace orb {

class DesktopHost : public Host, public Object {
public:
    explicit DesktopHost(const Settings& settings) : settings_(settings.host), localKey_(settings.localKey) {}

    Value call(std::string_view method, const std::vector<Value>& args) override;
    std::string deviceIdentifier() override;

private:
    void logIn();
    void playVideo();
    void pay(const std::vector<Value>& args);

    HostSettings settings_;
    std::string localKey_;
    std::string deviceIdentifier_;
    Handle<Node> advert_;
};

}  // namespace orb
