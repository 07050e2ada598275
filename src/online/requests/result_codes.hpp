// The codes with which the server refuses. 0 is success everywhere; the client shows the text whose key is the prefix
// named here followed by the code.
#pragma once

namespace orb {

// "login_fail_"
namespace LoginStatus {
enum : int { WrongAccountOrPassword = 1, AccountTaken = 2, BadAccountOrPassword = 3, PlatformNotVerified = 4 };
}

// "bind_fail_"
namespace BindStatus {
enum : int { AlreadyBound = 1, AccountTaken = 2, BadAccountOrPassword = 3 };
}

// "error_code_"
namespace MatchError {
enum : int { AlreadyPlaying = 1, CardUnavailable = 2, ModeLocked = 3, CardNotAllowed = 4, NoSuchMode = 5 };
}

// "card_buy_tip_"
namespace BuyCardState {
enum : int { NoGold = 1, Locked = 2, NotForSale = 3 };
}

// "perk_change_tip_"
namespace ChangePerkState {
enum : int { NoneHeld = 1, InOtherSlot = 2, NoSuchPerk = 3 };
}

// "perk_buy_tip_"
namespace BuyPerkState {
enum : int { NoGold = 1, NotForSale = 2 };
}

// "shop_state_"
namespace ShopState {
enum : int { NoGold = 1, LimitReached = 2, NotForSale = 3, AdvertNeeded = 4 };
}

// "task_state_"
namespace TaskState {
enum : int { Unfinished = 1, AlreadyTaken = 2, NoSuchTask = 3, AdvertNeeded = 4 };
}

// "detail_reName_"
namespace RenameState {
enum : int { NoGold = 1, NameTaken = 2, BadName = 3, NoSuchHead = 4 };
}

// In gold, for every change of name after the first. No table holds it.
inline constexpr int renamePrice = 200;

// Every refusal of an advert's reward has the same tip.
namespace AdRewardStatus {
enum : int { LimitReached = 1, NoSuchReward = 2, AdvertNeeded = 3 };
}

}  // namespace orb
