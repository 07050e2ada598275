// The services that are not the game's own: the version record, the region lookup and the real-name check.
#pragma once

#include <optional>

#include "devserver/core/installation.hpp"
#include "devserver/net/http_front.hpp"
#include "devserver/options.hpp"

namespace orb::dev {

class Hub;

class OutsideServices {
public:
    static constexpr char versionPath[] = "/version";
    static constexpr char geoPath[] = "/geo";
    static constexpr char realNamePath[] = "/realname/";

    OutsideServices(Hub& hub, const Installation& keys, RealName scenario)
        : hub_(hub), keys_(keys), scenario_(scenario) {}

    // Empty for a path that is none of theirs.
    std::optional<HttpAnswer> answer(const HttpCall& call);

private:
    HttpAnswer version() const;
    HttpAnswer region() const;
    HttpAnswer realName(const std::string& form, bool isSubmission);

    Hub& hub_;
    const Installation& keys_;
    RealName scenario_;
};

}  // namespace orb::dev
