// What cards cost, and the checks that the tiles and the buy pop-up share.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "lobby/purchase_hold.hpp"

namespace orb {

class Object;

// The values of a request's `buyCardType`.
enum class CardOffer { Single = 1, Bundle = 2 };

inline constexpr int cardsInBundle = 5;

// These cost nothing to play, but then cool down.
constexpr bool isFreeCard(int id) {
    return id <= 3;
}

bool isCardUnlocked(int id);

// In gold. Empty for a card that the price table lacks, which is not for sale.
std::optional<std::int64_t> cardPrice(int id, CardOffer offer);

// Sends the order, holding its button back until the answer. A refusal is shown as a tip.
void orderCard(const Object& owner, int id, CardOffer offer, PurchaseHold hold, std::function<void()> bought);

}  // namespace orb
