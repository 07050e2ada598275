// Owns the player's record and keeps it current from the server's pushes. Also counts down the pause between rewarded
// adverts and holds the cipher for personal data that is stored on the device.
#pragma once

#include "framework/core/singleton_behaviour.hpp"
#include "online/playerdata/player_data.hpp"
#include "online/requests/cryption.hpp"

namespace orb {

class DataManager : public SingletonBehaviour<DataManager> {
public:
    static constexpr const char* InAuditKey = "InAudit_Morv";

    explicit DataManager(std::string localKey = {}) : _encryptKey(std::move(localKey)) {}

    // Begins a start-up with a fresh record.
    void Init();

    orb::PlayerData& PlayerData() { return _playerData; }
    void SetPlayerDetailInfo(DetailInfo detailInfo) { _playerData.detalInfo = std::move(detailInfo); }

    // Subscribes to the pushes of the player who has just logged in.
    void MessageRegiste();

    // Seconds left of the pause; it is over at 0 or below.
    float& ADCDTimes() { return adCDTimes; }
    void ResetADCDTime();

    std::optional<std::string> encrypt(std::string_view toEncrypt) const;
    std::optional<std::string> decrypt(std::string_view toDecrypt) const;

protected:
    void update() override;

private:
    float adCDTimes = 0;
    orb::PlayerData _playerData;
    std::string _encryptKey;
    Cryption _rijndaelManaged;
};

inline PlayerData& playerData() {
    return DataManager::Instance()->PlayerData();
}

}  // namespace orb
