// The pools of one effect driver, one for each class of effect. They can be emptied and counted together.
#pragma once

#include "battle/effects/board_effect.hpp"

namespace orb {

// A view of one of the pools. An object comes out hidden, new or not, and returns with its `recoverEff`.
template <class T>
class EffectPool {
public:
    EffectPool() = default;
    explicit EffectPool(Pool<BoardEffect>& pool) : pool_(&pool) {}

    T& take() { return static_cast<T&>(pool_->take()); }

    // The objects in use, oldest first. It is a copy, so they may be recovered on the way.
    std::vector<T*> out() const {
        std::vector<T*> objects;
        for (BoardEffect* object : pool_->out()) objects.push_back(static_cast<T*>(object));
        return objects;
    }

    void recoverAll() {
        for (T* object : out()) object->recoverEff();
    }

private:
    Pool<BoardEffect>* pool_ = nullptr;
};

class EffectPools {
public:
    // New objects are made under `parent`, on nodes called `name`.
    template <class T>
    EffectPool<T> add(Node& parent, std::string name) {
        return add<T>(parent, templateOf<T>(std::move(name)));
    }

    template <class T>
    EffectPool<T> add(Node& parent, Template<T> make) {
        return EffectPool<T>(addPool(parent, std::move(make)));
    }

    // Cuts every running effect short. None of them calls back.
    void recoverAll();
    std::size_t outCount() const;

private:
    Pool<BoardEffect>& addPool(Node& parent, Template<BoardEffect> make);

    std::deque<Pool<BoardEffect>> pools_;
};

}  // namespace orb
