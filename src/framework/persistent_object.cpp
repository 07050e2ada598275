/*
 * Puts five services on one node as components and spawns three more under names of their own,
 * then hands the node back.
 */
#include "framework/persistent_object.hpp"

#include "framework/core/scene_loader.hpp"
#include "framework/resources/atlas_manager.hpp"
#include "framework/resources/audio_manager.hpp"
#include "framework/resources/head_icon.hpp"
#include "framework/tables/res_manager.hpp"
#include "framework/text/localization_manager.hpp"
#include "framework/views/mask.hpp"
#include "framework/views/tips_view.hpp"

namespace orb {

Node& buildPersistentObject(Node& sceneRoot) {
    Node& persistent = sceneRoot.addChild("Persistent");
    persistent.add<SceneLoader>();
    persistent.add<LocalizationManager>();
    persistent.add<AtlasManager>();
    // The constructor reads the stored sound switches, so the engine's storage has to be ready
    // before this runs.
    persistent.add<AudioManager>();
    persistent.add<HeadIcon>();
    persistent.spawn<ResManager>("ResManager");
    persistent.spawn<Mask>("Mask");
    persistent.spawn<TipsView>("TipsView");
    return persistent;
}

}  // namespace orb
