/*
 * Keeps the running tweens in a list and moves them on with each advance(). A tween that ends is
 * first only marked over_, and erased after the loop, so functions called from it can start or
 * stop tweens.
 */
#include "engine/timing/tweens.hpp"

namespace orb {

Tween& Tweens::start(const Object& target, unsigned properties, float seconds, std::function<void(float)> apply) {
    stop(target, properties);
    Tween& tween = *tweens_.emplace_back(std::make_unique<Tween>());
    tween.target_ = target;
    tween.properties_ = properties;
    tween.duration_ = seconds > 0 ? seconds : 0;
    tween.countdown_.start(tween.duration_);
    tween.apply_ = std::move(apply);
    return tween;
}

void Tweens::stop(const Object& target, unsigned properties) {
    for (const auto& tween : tweens_) {
        // One shared bit is enough to end the whole tween.
        if (tween->over_ || !(tween->properties_ & properties) || tween->target_ != &target) continue;
        tween->over_ = true;
        // A shake that is cut short must not leave its node askew.
        if (tween->properties_ & (PositionShake | ScaleShake)) tween->apply_(1);
    }
}

void Tweens::advance() {
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        Tween& tween = *tweens_[i];
        if (!tween.target_) tween.over_ = true;
        if (tween.over_) continue;
        const bool done = tween.countdown_.tick();
        // Nothing has been counted yet, as in the frame that started it. This also keeps a
        // duration of 0 from the division below.
        if (!done && tween.countdown_.left() == tween.duration_) continue;
        // Set before the calls, so that a stop() made from inside them is not undone.
        tween.over_ = done;
        const float fraction = done ? 1 : applyEase(tween.ease_, 1 - tween.countdown_.left() / tween.duration_);
        guarded("a tween", [&] { tween.apply_(fraction); });
        if (done) tween.completed_();
    }
    std::erase_if(tweens_, [](const auto& tween) { return tween->over_; });
}

}  // namespace orb
