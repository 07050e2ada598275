// Named keyframed clips of a node and those under it. A clip works through the nodes' flourish, so its values are
// relative: offsets and angles are added, scales and alphas multiplied.
//
//     node().add<ClipPlayer>(std::vector<Clip>{
//         {"pop", 0.3f, {{Clip::Scale, {{0, 0.6f}, {1, 1, Ease::OutBack}}}, {Clip::Alpha, {{0, 0}, {1, 1}},
//         "Shadow"}}}});
#pragma once

#include "engine/scene/component.hpp"
#include "engine/timing/ease.hpp"

namespace orb {

struct Clip {
    enum Channel { X, Y, Scale, ScaleX, ScaleY, Rotation, Alpha };

    struct Track {
        Channel channel = X;
        std::vector<Keyframe> keys;
        std::string target;  // a node under the player's; empty for that node itself
    };

    std::string name;
    float seconds = 0;
    std::vector<Track> tracks;
    bool loop = false;
};

class ClipPlayer : public Component {
public:
    // `opening`, if named, plays whenever the node is shown.
    explicit ClipPlayer(std::vector<Clip> clips, std::string opening = {});

    // From its start, in place of the one before. Its last frame stays until `stop`, another clip, or hiding.
    void play(std::string_view name);
    void stop();
    // The name of the clip that is running, or the empty text.
    std::string_view playing() const;

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    void pose();

    std::vector<Clip> clips_;
    std::string opening_;
    const Clip* clip_ = nullptr;
    std::vector<Handle<Node>> targets_;  // of the clip's tracks
    float time_ = 0;
    bool finished_ = false;
};

}  // namespace orb
