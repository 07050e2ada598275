// A skeleton file made ready to play: for each clip, a flat list of parts with the copies spelt out.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/render/text_layout.hpp"
#include "engine/timing/ease.hpp"

namespace orb {

struct Sprite;

struct SkeletonClip {
    enum ChannelId { X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha, channelCount };

    struct Channel {
        std::vector<Keyframe> keys;
        float value = 0;  // with no keys: the constant, or the wave's low point
        float waveHigh = 0, waveRepeat = 0, wavePhase = 0;
    };

    struct Motion {
        std::array<Channel, channelCount> channels;
        float repeat = 0;  // 0: once, without wrapping
    };

    // One copy of a bone or slot. Parents come before their children.
    struct Part {
        int parent = -1;
        int motion = 0;
        Transform placement;  // of this copy, outside its own pose
        float delay = 0;
    };

    struct Slot {
        std::vector<int> parts;
        const Sprite* sprite = nullptr;
        Rect box;
        TextLayout text;
        TextStyle style;
        Color tint;
        bool additive = false;
    };

    std::string name;
    float length = 0;
    std::vector<Motion> motions;
    std::vector<Part> parts;
    std::vector<Slot> slots;
};

struct SkeletonData {
    // Throws if the file or one of its bases is missing or broken.
    explicit SkeletonData(std::string resourcePath);
    ~SkeletonData();

    // Made on first use. The empty name is the setup pose. Nothing, logged once, if it is unknown or broken.
    const SkeletonClip* clip(std::string_view name) const;

    std::string path;
    std::vector<std::string> clipNames;
    std::string startingClip;
    bool startingLoop = false;

private:
    std::unique_ptr<nlohmann::json> source_;
    mutable std::map<std::string, std::unique_ptr<SkeletonClip>, std::less<>> clips_;
};

}  // namespace orb
