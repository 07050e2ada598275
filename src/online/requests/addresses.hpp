// Every address of the game server. One that ends in a full stop is completed with the player id; GetLoginInfo takes
// the session token instead, and TourRoom the room id.
#pragma once

#include <string>

namespace orb {

namespace TcpUrlConst {
// Match and battle
inline constexpr char Match[] = "tcp.match";
inline constexpr char PublishMatch[] = "publish.match.";
inline constexpr char PublishReady[] = "publish.ready.";
inline constexpr char TcpReady[] = "tcp.ready";
inline constexpr char Battle[] = "tcp.battle";
inline constexpr char UseProp[] = "tcp.UseProp";
inline constexpr char RoundTime[] = "tcp.roundTime";
inline constexpr char BattleMessage[] = "tcp.battlemessage";
inline constexpr char QuitMatch[] = "tcp.quitmatch";
inline constexpr char BattleEndAd[] = "tcp.battleendad";
inline constexpr char NoviceGuidance[] = "tcp.NoviceGuidance";

// Lobby
inline constexpr char InitTour[] = "tcp.tour";
inline constexpr char TourPlayerRoom[] = "publish.tourPlayerRoom.";
inline constexpr char TourRoom[] = "publish.tourRoom.";
inline constexpr char TourBattleEnd[] = "tcp.tourBattleEnd";
inline constexpr char BuyCard[] = "tcp.buycard";
inline constexpr char BuyProp[] = "tcp.buyprop";
inline constexpr char ChangeProp[] = "tcp.changeprop";
inline constexpr char BuyShopItem[] = "tcp.buystoreitem";
inline constexpr char PayShopItem[] = "tcp.preorder";
inline constexpr char NotifySuccess[] = "publish.notifysuccess.";
inline constexpr char PaySuccess[] = "publish.psySuccess.";
inline constexpr char GetTaskAward[] = "tcp.taskreward";
inline constexpr char GetActiveAward[] = "tcp.activityreward";
inline constexpr char GetSegmentAward[] = "tcp.segmentreward";
inline constexpr char RandomCard[] = "tcp.randomitem";
inline constexpr char GetDrawInfo[] = "tcp.rouletteitem";
inline constexpr char UseDraw[] = "tcp.useroulette";
inline constexpr char BindAccount[] = "tcp.binduser";
inline constexpr char GetADReward[] = "tcp.adreward";
inline constexpr char GetPointReward[] = "tcp.adcountreward";
inline constexpr char GetDetailAchieve[] = "tcp.achievement";
inline constexpr char ReName[] = "tcp.rename";

// Player data
inline constexpr char GetDetailInfo[] = "publish.player.";
inline constexpr char GetLoginInfo[] = "publish.session.";
inline constexpr char IsLotteryOpen[] = "publish.islotteryopen";
inline constexpr char RefreshTbl[] = "publish.configdataitem.";

// Known to the server, not used by the client
inline constexpr char CheckOrder[] = "tcp.checkorder";
inline constexpr char GetSeasonAward[] = "publish.seasonReward.";
inline constexpr char TourRoomSimple[] = "publish.tourRoomSimple.";
inline constexpr char StagePreOrder[] = "tcp.stagepreorder";
}  // namespace TcpUrlConst

// Test commands: no body and no reply.
namespace GMUrlConst {
inline constexpr char AddMoney[] = "tcp.addmoney";
inline constexpr char AddActiveScore[] = "tcp.addactivescore";
inline constexpr char AddAllCard[] = "tcp.addallcard";
inline constexpr char AddDoubleTime[] = "tcp.adddoubletime";
inline constexpr char AddStarCount[] = "tcp.addstarcount";
inline constexpr char AddCupCount[] = "tcp.addcupcount";
inline constexpr char AddCardEnergy[] = "tcp.addcardenergy";
inline constexpr char WinBattle[] = "tcp.winbattle";
inline constexpr char LoseBattle[] = "tcp.losebattle";

// Known to the server, not used by the client
inline constexpr char AddRoundTime[] = "tcp.addroundtime";
inline constexpr char AddProp[] = "tcp.addprop";
}  // namespace GMUrlConst

// Appended to the base URL of the HTTP server.
namespace HttpUrlConst {
inline constexpr char Connect[] = "http.connect";
inline constexpr char SDKLogin[] = "http.sdklogin";
inline constexpr char Login[] = "http.login";

// Known to the server, not used by the client
inline constexpr char GuestLogin[] = "http.guestlogin";
}  // namespace HttpUrlConst

}  // namespace orb
