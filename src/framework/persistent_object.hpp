// The persistent object with the framework's services on it.
#pragma once

namespace orb {

class Node;

// Makes it, with the scene loader, the texts, the atlases, the packaged tables' lister, the avatars, the sound, the
// input blocker and the tip. Call it first: every layout needs these.
Node& buildPersistentObject(Node& sceneRoot);

}  // namespace orb
