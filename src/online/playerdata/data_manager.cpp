/*
 * Creates the player's record at start-up and lets server pushes overwrite parts of it. Init()
 * must come before encrypt() and decrypt() are used, since it loads the local key into the cipher,
 * and MessageRegiste() must wait for the login, since its addresses contain the player's id and
 * the session token.
 */
#include "online/playerdata/data_manager.hpp"

#include "engine/log.hpp"
#include "engine/timing/time.hpp"
#include "framework/core/scene_loader.hpp"
#include "framework/tables/table_manager.hpp"
#include "online/http/net_work.hpp"
#include "online/requests/login_records.hpp"
#include "online/requests/tcp_manager.hpp"
#include "online/sdk/sdk_manager.hpp"

namespace orb {
namespace {

constexpr float advertPause = 3;

}  // namespace

void DataManager::Init() {
    _rijndaelManaged = Cryption(_encryptKey);
    _playerData = orb::PlayerData::CreatePlayerData(SDKManager::Instance()->deviceIdentifier());
}

void DataManager::MessageRegiste() {
    TcpManager& tcp = *TcpManager::Instance();
    const std::string& id = _playerData.PlayerID;

    tcp.Register<DetailInfo>(*this, TcpUrlConst::GetDetailInfo + id,
                             [this](DetailInfo detail) { SetPlayerDetailInfo(std::move(detail)); });
    // A message at this token's address reloads the scene, which leaves the current session's
    // screens behind.
    tcp.Register<SessionMessage>(*this, TcpUrlConst::GetLoginInfo + NetWork::Instance()->GetToken(),
                                 [](const SessionMessage& message) {
                                     Log::info("{}", TcpManager::Instance()->masked(message.result));
                                     SceneLoader::Instance()->Reload();
                                 });
    tcp.Register<AcrivityState>(*this, TcpUrlConst::IsLotteryOpen,
                                [this](AcrivityState state) { _playerData.isLotteryOpen = state.isLotteryOpen; });
    tcp.Register<ConfigDataItem>(*this, TcpUrlConst::RefreshTbl + id, TableManager::RefreshTbl);
}

void DataManager::ResetADCDTime() {
    // Starts the pause afresh at 3 seconds, whatever was left of the last one.
    adCDTimes = advertPause;
}

std::optional<std::string> DataManager::encrypt(std::string_view toEncrypt) const {
    return _rijndaelManaged.ConductEncryption(toEncrypt);
}

std::optional<std::string> DataManager::decrypt(std::string_view toDecrypt) const {
    return _rijndaelManaged.ConductDecrypt(toDecrypt);
}

void DataManager::update() {
    // Runs on below 0 without a stop, so test for 0 or less, not for equality.
    adCDTimes -= Time::delta();
}

}  // namespace orb
