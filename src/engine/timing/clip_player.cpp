/*
 * Plays one clip at a time by writing sampled key values into the flourish of its target nodes.
 * play() ties each track to a node and poses the first frame, update() moves the time on and poses
 * again, and stop() resets the flourish and forgets the clip.
 */
#include "engine/timing/clip_player.hpp"

#include <cmath>

#include "engine/log.hpp"
#include "engine/timing/time.hpp"

namespace orb {
namespace {

void set(Flourish& flourish, Clip::Channel channel, float value) {
    switch (channel) {
        case Clip::X: flourish.offset.x = value; break;
        case Clip::Y: flourish.offset.y = value; break;
        case Clip::Scale: flourish.scale = Vec2(value); break;
        case Clip::ScaleX: flourish.scale.x = value; break;
        case Clip::ScaleY: flourish.scale.y = value; break;
        case Clip::Rotation: flourish.rotation = value; break;
        case Clip::Alpha: flourish.alpha = value; break;
    }
}

}  // namespace

ClipPlayer::ClipPlayer(std::vector<Clip> clips, std::string opening)
    : clips_(std::move(clips)), opening_(std::move(opening)) {}

void ClipPlayer::play(std::string_view name) {
    stop();
    const auto found = std::ranges::find(clips_, name, &Clip::name);
    if (found == clips_.end()) return Log::error("Missing clip: {} of {}", name, node().name());
    clip_ = &*found;
    for (const Clip::Track& track : clip_->tracks) {
        // Adds an entry even when no node is found, so that targets_[i] belongs to tracks[i];
        // pose() skips the empty ones.
        targets_.emplace_back(track.target.empty() ? &node() : node().find(track.target));
    }
    time_ = 0;
    finished_ = false;
    pose();
}

void ClipPlayer::stop() {
    for (const auto& target : targets_) {
        if (target) target->flourish = {};
    }
    targets_.clear();
    clip_ = nullptr;
}

std::string_view ClipPlayer::playing() const {
    return clip_ && !finished_ ? std::string_view(clip_->name) : std::string_view();
}

void ClipPlayer::onEnable() {
    if (!opening_.empty()) play(opening_);
}

void ClipPlayer::onDisable() {
    stop();
}

void ClipPlayer::update() {
    if (!clip_ || finished_) return;
    time_ += Time::delta();
    // Keeps the overshoot: a clip of 0.5 s at 0.52 s goes on from 0.02 s. The result stays below
    // the length, so a loop of positive length does not finish.
    if (clip_->loop && clip_->seconds > 0) time_ = std::fmod(time_, clip_->seconds);
    finished_ = time_ >= clip_->seconds;
    pose();
}

void ClipPlayer::pose() {
    // A clip of 0 s takes the 1 and is not divided by.
    const float fraction = time_ < clip_->seconds ? time_ / clip_->seconds : 1;
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        const Clip::Track& track = clip_->tracks[i];
        if (targets_[i]) set(targets_[i]->flourish, track.channel, sampleKeys(track.keys, fraction));
    }
}

}  // namespace orb
