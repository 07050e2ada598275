/*
 * Decides whether a login may go ahead and brings the player's record up to date before the client
 * sees it. logIn looks the player up, has checkLogin judge the request, and makes a new player
 * only when an accepted request matched nobody. Both routes end in welcome, which settles open
 * picks, turns the day, activity and season, pays the month card, and only then writes the record
 * into the reply and commits it. The name rules serve account names and passwords alike.
 */
#include "devserver/lobby/accounts.hpp"

#include "devserver/lobby/progress.hpp"
#include "engine/crypto/password_hash.hpp"
#include "online/requests/result_codes.hpp"

namespace orb::dev {
namespace {

constexpr int monthCardDailyGold = 200;

// 0 if the login may go ahead. `known` is the player whom the request names, if there is one.
int checkLogin(const LoginReq& request, const Player* known, const std::string& platformUser) {
    // A guest need not be known yet, since logIn makes a player for a new one. The empty test
    // matters: without it an empty loginUser would equal an empty platformUser and pass.
    if (request.isGuestLogin) {
        return !platformUser.empty() && request.loginUser == platformUser ? 0 : LoginStatus::PlatformNotVerified;
    }
    if (request.isRegister) {
        if (known) return LoginStatus::AccountTaken;
        return areUsableCredentials(request.loginUser, request.loginPwd) ? 0 : LoginStatus::BadAccountOrPassword;
    }
    // An unknown account and a wrong password give the same status, and the test of `known` keeps
    // the null pointer from being followed.
    return known && passwordMatches(request.loginPwd, known->passwordHash) ? 0 : LoginStatus::WrongAccountOrPassword;
}

// Pays at most once for each day number, however often the player logs in. Days without a login
// are not made up for: after three days away he still gets a single 200 gold.
Shown payMonthCard(Hub& hub, Player& player) {
    const Millis today = hub.now() / millisPerDay;
    if (hub.now() >= player.detail.monthCardEndTime || player.lastMonthCardDay >= today) return {};
    player.lastMonthCardDay = today;
    return grant(hub, player, {rewardOf(hub.tables(), "gold", monthCardDailyGold)});
}

LoginResp welcome(Hub& hub, Player& player) {
    // A pick that was left open cannot be brought back on screen, so it is taken as it stood.
    for (const auto& [uuid, pick] : std::exchange(player.picks, {})) takePick(hub, player, pick);
    turnDay(hub, player);
    turnActivity(hub, player);
    LoginResp reply{.playerId = player.id, .isLotteryOpen = true, .unlockDailyModeCup = unlockDailyModeCup};
    reply.seasonRewards = turnSeason(hub, player);
    reply.monthCardRewards = payMonthCard(hub, player);
    // Written after the turns and the month card, so the client receives the record with their
    // effects already in it.
    reply.dataItemList = {{"DetailInfo", writeRecord(player.detail)}};
    reply.configList = hub.tables().sheets();
    hub.commit(player);
    return reply;
}

}  // namespace

bool isUsableName(const std::string& name, int maxLength) {
    const auto isControl = [](unsigned char byte) { return byte < 0x20 || byte == 0x7f; };
    // Counts UTF-8 characters, not bytes: continuation bytes have the form 10xxxxxx and are passed
    // over. The three characters of "星旅人" take nine bytes but count as 3.
    const auto startsCharacter = [](unsigned char byte) { return (byte & 0xc0) != 0x80; };
    return name.find_first_not_of(' ') != std::string::npos && std::ranges::none_of(name, isControl) &&
           std::ranges::count_if(name, startsCharacter) <= maxLength;
}

bool areUsableCredentials(const std::string& account, const std::string& password) {
    return isUsableName(account, 32) && isUsableName(password, 64);
}

void setCredentials(Player& player, const std::string& account, const std::string& password) {
    player.account = account;
    player.passwordHash = hashPassword(password);
}

Player* findAccount(Hub& hub, const std::string& account) {
    // A player made by a guest login gets no account name, so an empty name must match nobody, or
    // it would find such a player.
    return hub.findPlayerIf([&](const Player& player) { return !account.empty() && player.account == account; });
}

Player& newPlayer(Hub& hub) {
    Player& player = hub.addPlayer();
    DetailInfo& detail = player.detail;
    // Drops the first two characters of the id. An id shorter than that would make substr throw.
    detail.nickName = "星旅人" + player.id.substr(2);
    detail.icon = headSprite(hub.roll(1, headCount));
    detail.isFreeReNickName = true;
    detail.isFirst = true;
    detail.propInfo = {defaultPerks[0], defaultPerks[1]};
    addStars(hub, player, 0);
    turnDay(hub, player);
    turnActivity(hub, player);
    turnSeason(hub, player);
    const std::pair<const char*, int> starterKit[] = {{"gold", 1500},   {"card_sun", 2},  {"card_justice", 2},
                                                      {"card_moon", 2}, {"perk_bomb", 3}, {"perk_rocket", 3},
                                                      {"lowlottery", 1}};
    // Goes through grant instead of writing the item map directly, so gold ends up in `money` and
    // card items unlock their cards as well as being counted.
    for (const auto& [itemId, count] : starterKit) grant(hub, player, {rewardOf(hub.tables(), itemId, count)});
    return player;
}

LoginResp logIn(Hub& hub, const LoginReq& request, const std::string& platformUser) {
    const auto isPlatformUser = [&](const Player& player) { return player.platformUser == platformUser; };
    Player* known = request.isGuestLogin ? hub.findPlayerIf(isPlatformUser) : findAccount(hub, request.loginUser);
    // A refusal leaves before any player is made. Past this line a null `known` means a guest's
    // first login or a registration under a free name.
    if (const int status = checkLogin(request, known, platformUser)) return {.status = status};
    if (known) return welcome(hub, *known);

    Player& player = newPlayer(hub);
    if (request.isGuestLogin) {
        player.platformUser = platformUser;
    } else {
        setCredentials(player, request.loginUser, request.loginPwd);
    }
    // The platform user or the credentials are set before this call, because welcome commits the
    // player.
    LoginResp reply = welcome(hub, player);
    reply.isNewPlayer = true;
    return reply;
}

}  // namespace orb::dev
