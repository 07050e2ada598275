/*
 * Puts the online services on the persistent object, then spawns IdAuthentic and the start page
 * under the scene's root.
 */
#include "app/start_scene.hpp"

#include "app/framework_links.hpp"
#include "app/settings.hpp"
#include "framework/persistent_object.hpp"
#include "online/http/id_authentic.hpp"
#include "online/http/net_work.hpp"
#include "online/playerdata/data_manager.hpp"
#include "online/requests/tcp_manager.hpp"
#include "online/sdk/sdk_manager.hpp"
#include "online/startup/start_page.hpp"

namespace orb {

void addServices(Node& persistentObject, const Settings& settings, Host& host) {
    // Set before the services are added, so that none of them can run without it. NetWork is given
    // the same key.
    AES::setKey(settings.handshakeKey);
    persistentObject.add<SDKManager>(host, settings.deviceId);
    persistentObject.add<SdkHostLink>();
    persistentObject.add<TcpManager>();
    persistentObject.add<NetWork>(settings.httpUrl, settings.httpTimeout, settings.handshakeKey);
    persistentObject.add<DataManager>(settings.localKey);
}

void buildStartScene(Node& root, const Settings& settings, Host& host) {
    // The services come first, so that they exist when the two nodes below are spawned.
    addServices(buildPersistentObject(root), settings, host);
    root.spawn<IdAuthentic>("IdAuthentic", settings.realNameUrl);
    root.spawn<StartPage>("StartPage", settings.geoUrl);
}

}  // namespace orb
