// Plays the clips of a skeleton file (see assets/effect/README.md) around its node's origin. It advances only while
// shown, and a clip that does not loop holds its last frame.
#pragma once

#include "engine/ui/graphic.hpp"

namespace orb {

struct SkeletonData;
struct SkeletonClip;

class Skeleton : public Graphic {
public:
    // Loads the data, if a path is given, and sets its starting clip.
    explicit Skeleton(std::string_view path = {});

    // By resource path, without ".json": "effect/Board/xiaochu/clear/plain_SkeletonData". Leaves the setup pose. The
    // empty path drops the data; a missing or broken file is logged and shows nothing.
    void load(std::string_view path);
    bool loaded() const { return data_ != nullptr; }

    // From its first frame. The empty name shows the setup pose; so does an unknown one, which is logged.
    void setAnimation(std::string_view name, bool loop);
    // Clears the track, which leaves the setup pose.
    void setToSetupPose() { setAnimation({}, false); }

    // The file's starting clip and loop flag.
    const std::string& startingAnimation() const;
    bool startingLoop() const;

    float timeScale = 1;

    std::string_view animation() const;
    float time() const { return time_; }
    float duration() const;
    void seek(float seconds) { time_ = seconds; }

    bool showsAnything() const override { return loaded(); }
    void draw(Canvas& canvas) override;

protected:
    void update() override;

private:
    const SkeletonData* data_ = nullptr;
    const SkeletonClip* clip_ = nullptr;
    bool loop_ = false;
    float time_ = 0;
    std::uint64_t setInFrame_ = 0;
};

}  // namespace orb
