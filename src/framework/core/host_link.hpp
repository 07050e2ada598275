// What the framework needs of the host application. The app puts one on the persistent object; without it there are no
// adverts, no analytics and no store-review mode.
#pragma once

#include "engine/scene/callback.hpp"
#include "framework/core/singleton_behaviour.hpp"

namespace orb {

class HostLink : public SingletonBehaviour<HostLink> {
public:
    virtual bool InAudit() const = 0;
    virtual void UIEvent(const std::string& window, const std::string& button) = 0;
    virtual void PlayFeedAd(Callback<> before, Callback<> after) = 0;
    virtual void CloseFeedAd() = 0;
    virtual void CloseBannerAd() = 0;
};

}  // namespace orb
