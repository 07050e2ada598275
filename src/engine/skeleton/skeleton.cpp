/*
 * Turns the playing time into poses and draws a clip's slots with them. load fetches shared data
 * from the library, setAnimation picks a clip in it, and update moves time_ on. draw then works
 * out the pose of each part afresh from time_, so seeking needs no more than a new time_.
 */
#include "engine/skeleton/skeleton.hpp"

#include <cmath>
#include <numbers>

#include "engine/engine.hpp"
#include "engine/render/canvas.hpp"
#include "engine/skeleton/skeleton_data.hpp"
#include "engine/skeleton/skeleton_library.hpp"
#include "engine/timing/time.hpp"

namespace orb {
namespace {

struct Pose {
    Transform transform;
    float alpha = 1;
};

// `time` is a fraction of the clip, less the part's delay. With repeat 3, time 0.5 is 1.5 turns,
// so keys are read at 0.5. floor also wraps times before the start: -0.25 turns reads at 0.75.
Pose poseOf(const SkeletonClip::Motion& motion, float time, const Pose& parent, const Transform& placement) {
    const float turns = time * motion.repeat;
    const float keyTime = motion.repeat > 0 ? turns - std::floor(turns) : time;
    const auto at = [&](SkeletonClip::ChannelId id) {
        const SkeletonClip::Channel& channel = motion.channels[id];
        if (!channel.keys.empty()) return sampleKeys(channel.keys, keyTime);
        if (channel.waveRepeat == 0) return channel.value;
        // The wave starts at its low point and peaks half a period later: from 2 to 6, it is at 4
        // after a quarter.
        const float angle = 2 * std::numbers::pi_v<float> * (time * channel.waveRepeat + channel.wavePhase);
        return std::lerp(channel.value, channel.waveHigh, (1 - std::cos(angle)) / 2);
    };
    using enum SkeletonClip::ChannelId;
    const float alpha = parent.alpha * at(Alpha);
    // Children multiply by this zero, so they are hidden too and the empty transform is not drawn.
    if (alpha <= 0) return {{}, 0};
    const Transform own = Transform::of({at(X), at(Y)}, at(Rotation), Vec2(at(ScaleX), at(ScaleY)) * at(Scale));
    return {parent.transform * placement * own, alpha};
}

}  // namespace

Skeleton::Skeleton(std::string_view path) {
    load(path);
    setAnimation(startingAnimation(), startingLoop());
}

void Skeleton::load(std::string_view path) {
    data_ = path.empty() ? nullptr : engine().skeletons().find(path);
    setToSetupPose();
}

void Skeleton::setAnimation(std::string_view name, bool loop) {
    clip_ = data_ && !name.empty() ? data_->clip(name) : nullptr;
    loop_ = loop;
    time_ = 0;
    // Makes update skip the rest of this frame, so that the clip is first drawn at time 0.
    setInFrame_ = Time::frame();
}

const std::string& Skeleton::startingAnimation() const {
    static const std::string none;
    return data_ ? data_->startingClip : none;
}

bool Skeleton::startingLoop() const {
    return data_ && data_->startingLoop;
}

std::string_view Skeleton::animation() const {
    return clip_ ? std::string_view(clip_->name) : std::string_view();
}

float Skeleton::duration() const {
    return clip_ ? clip_->length : 0;
}

void Skeleton::update() {
    if (duration() <= 0 || setInFrame_ == Time::frame()) return;
    time_ += Time::delta() * timeScale;
    // With a duration of 2, time 2.1 becomes 0.1 in a loop and 2 otherwise.
    time_ = loop_ ? std::fmod(time_, duration()) : std::min(time_, duration());
}

void Skeleton::draw(Canvas& canvas) {
    const SkeletonClip* clip = clip_ ? clip_ : data_->clip("");
    if (!clip) return;

    static std::vector<Pose> poses;  // kept for its memory
    poses.clear();
    const Canvas::Pen base = canvas.pen;
    const Pose root{base.transform, 1};
    const float fraction = duration() > 0 ? time_ / duration() : 0;
    for (const SkeletonClip::Part& part : clip->parts) {
        const Pose& parent = part.parent < 0 ? root : poses[part.parent];
        // poseOf returns its result before push_back can move the vector, so `parent` is not read
        // after it dangles.
        poses.push_back(poseOf(clip->motions[part.motion], fraction - part.delay, parent, part.placement));
    }

    for (const SkeletonClip::Slot& slot : clip->slots) {
        for (const int part : slot.parts) {
            const Pose& pose = poses[part];
            if (pose.alpha <= 0) continue;
            canvas.pen = {pose.transform, base.tint * slot.tint.withAlpha(pose.alpha), base.gray, slot.additive};
            if (slot.sprite) {
                canvas.sprite(*slot.sprite, slot.box);
            } else {
                canvas.text(slot.text, slot.style);
            }
        }
    }
}

}  // namespace orb
