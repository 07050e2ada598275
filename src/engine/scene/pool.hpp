// Templates of objects, and the pool that keeps their copies for the next use.
#pragma once

#include <deque>

#include "engine/scene/component.hpp"

namespace orb {

// A template is the function that makes a copy under a parent.
template <class T>
using Template = std::function<T&(Node& parent)>;

// The template of a component that builds its own widgets.
template <class T>
Template<T> templateOf(std::string name) {
    return [name = std::move(name)](Node& parent) -> T& { return parent.spawn<T>(name); };
}

// First in, first out. The copies belong to their parent node.
template <class T>
class Pool {
public:
    Pool() = default;
    Pool(Node& parent, Template<T> make) : parent_(&parent), make_(std::move(make)) {}

    // The longest-idle object, still hidden, or else a new copy.
    T& take() {
        if (idle_.empty()) {
            out_.push_back(&make_(*parent_));
        } else {
            out_.push_back(idle_.front());
            idle_.pop_front();
        }
        return *out_.back();
    }

    // Hides the object and keeps it. One that is not out is left alone.
    void giveBack(T& object) {
        if (std::erase(out_, &object) == 0) return;
        object.setActive(false);
        idle_.push_back(&object);
    }

    const std::vector<T*>& out() const { return out_; }

private:
    Node* parent_ = nullptr;
    Template<T> make_;
    std::deque<T*> idle_;
    std::vector<T*> out_;
};

}  // namespace orb
