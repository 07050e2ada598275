// The start scene: the persistent object with every service on it, and the start page.
#pragma once

namespace orb {

class Host;
class Node;
struct Settings;

// The host must outlive the scene and the persistent object.
void buildStartScene(Node& root, const Settings& settings, Host& host);

// The online services that the main scene goes on using.
void addServices(Node& persistentObject, const Settings& settings, Host& host);

}  // namespace orb
