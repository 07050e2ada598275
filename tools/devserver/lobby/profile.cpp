// The profile's name, head and records, account binding, and the note that the tutorial has been seen.
#include "devserver/lobby/accounts.hpp"
#include "devserver/lobby/inventory.hpp"
#include "devserver/lobby/services.hpp"
#include "online/requests/addresses.hpp"
#include "online/requests/battle_records.hpp"
#include "online/requests/lobby_records.hpp"
#include "online/requests/result_codes.hpp"

namespace orb::dev {
namespace {

// Paid by bindAccount on top of the gold the player already has.
constexpr int goldForBinding = 300;

// Compares the requested sprite with headSprite of each number from 1 to headCount, so nothing but
// a sprite the server itself can name is stored as the icon.
RenameResp changeHead(Player& player, const std::string& sprite) {
    for (int head = 1; head <= headCount; ++head) {
        if (sprite != headSprite(head)) continue;
        player.detail.icon = sprite;
        return {};
    }
    return {RenameState::NoSuchHead};
}

// The same field of the request carries a sprite for updateType 2 and a nickname for updateType 1.
// All checks of the name come before the payment, so a refused name costs no gold.
RenameResp rename(Hub& hub, Player& player, const RenameReq& request) {
    const std::string& name = request.filedValue;
    if (request.updateType == 2) return changeHead(player, name);
    if (request.updateType != 1 || !isUsableName(name, 16)) return {RenameState::BadName};
    // The comparison does not leave out the asking player, so their present name counts as taken
    // too.
    if (hub.findPlayerIf([&](const Player& other) { return other.detail.nickName == name; })) {
        return {RenameState::NameTaken};
    }
    // A free rename skips spendGold through the short circuit. The flag is cleared below in both
    // cases, so the next rename has to be paid for.
    if (!player.detail.isFreeReNickName && !spendGold(player, renamePrice)) return {RenameState::NoGold};
    player.detail.isFreeReNickName = false;
    player.detail.nickName = name;
    return {};
}

AchievementResp listRecords(Hub&, Player& player, const AchievementReq&) {
    const Career& career = player.career;
    AchievementResp reply;
    // The place in this list becomes the item's number: matches are 1, wins 2, and the number of
    // cards 6. A count added anywhere but at the end would renumber those after it.
    for (const int count : {career.matches, player.detail.winCount, career.bestStreak, career.bestScore,
                            career.toursWon, static_cast<int>(player.detail.cardIdList.size())}) {
        reply.achievementItems.push_back({static_cast<int>(reply.achievementItems.size()) + 1, count});
    }
    return reply;
}

// The first check that fails decides the status, and nothing is changed until all have passed. A
// player who already has an account is turned away before the gold is added.
BindUserResp bindAccount(Hub& hub, Player& player, const BindUserReq& request) {
    if (!player.account.empty()) return {BindStatus::AlreadyBound};
    if (!areUsableCredentials(request.loginUser, request.loginPwd)) return {BindStatus::BadAccountOrPassword};
    if (findAccount(hub, request.loginUser)) return {BindStatus::AccountTaken};
    setCredentials(player, request.loginUser, request.loginPwd);
    player.detail.money += goldForBinding;
    return {};
}

void noteTutorial(Hub&, Player& player, const NoviceGuidanceReq&) {
    player.detail.guidanceCheckpoints = true;
}

}  // namespace

void serveProfile(Hub& hub) {
    hub.on(TcpUrlConst::ReName, rename);
    hub.on(TcpUrlConst::GetDetailAchieve, listRecords);
    hub.on(TcpUrlConst::BindAccount, bindAccount);
    hub.on(TcpUrlConst::NoviceGuidance, noteTutorial);
}

}  // namespace orb::dev
