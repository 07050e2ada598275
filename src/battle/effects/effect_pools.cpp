/*
 * Makes and tracks one driver's pools; each new object is told its pool and hidden before it is
 * handed out.
 */
#include "battle/effects/effect_pools.hpp"

namespace orb {

Pool<BoardEffect>& EffectPools::addPool(Node& parent, Template<BoardEffect> make) {
    Pool<BoardEffect>& pool = pools_.emplace_back();
    // The factory keeps a reference to this element, which stays valid because a deque's
    // emplace_back moves no existing elements.
    pool = Pool<BoardEffect>(parent, [&pool, make = std::move(make)](Node& under) -> BoardEffect& {
        BoardEffect& effect = make(under);
        effect.pool_ = &pool;
        effect.setActive(false);
        return effect;
    });
    return pool;
}

void EffectPools::recoverAll() {
    for (auto& pool : pools_) EffectPool<BoardEffect>(pool).recoverAll();
}

std::size_t EffectPools::outCount() const {
    std::size_t count = 0;
    for (const auto& pool : pools_) count += pool.out().size();
    return count;
}

}  // namespace orb
