// The base of every manager: a component that is reached from anywhere through `Instance()`.
#pragma once

#include <stdexcept>
#include <typeinfo>

#include "engine/scene/component.hpp"

namespace orb {

// The name of a type without its namespace.
std::string typeName(const std::type_info& type);
void reportSecondSingleton(const std::type_info& type, int count);

template <class T>
class SingletonBehaviour;

// A second object of a singleton type is only reported; this is never thrown.
template <class T>
struct MultiObjectsOfSingletonBehaviourCreated : std::logic_error {
    MultiObjectsOfSingletonBehaviourCreated()
        : logic_error("Multi objects of Singleton Behaviour " + typeName(typeid(T)) + " has been Created.") {}

    static void Check() {
        if (const int count = SingletonBehaviour<T>::liveCount_; count > 1) reportSecondSingleton(typeid(T), count);
    }
};

template <class T>
class SingletonBehaviour : public Component {
public:
    // The object that came first. Null before it is constructed, and once any object of the type has been destroyed.
    static T* Instance() { return static_cast<T*>(s_instance); }

protected:
    // Registers here, not in `awake`, so that whatever is built after it in the same scene can already use it.
    SingletonBehaviour() {
        ++liveCount_;
        if (!s_instance) s_instance = this;
    }
    ~SingletonBehaviour() override {
        --liveCount_;
        if (s_instance == this) s_instance = nullptr;
    }

    void awake() override { MultiObjectsOfSingletonBehaviourCreated<T>::Check(); }
    void onDestroy() override { s_instance = nullptr; }

private:
    friend struct MultiObjectsOfSingletonBehaviourCreated<T>;

    static inline SingletonBehaviour* s_instance = nullptr;
    static inline int liveCount_ = 0;
};

}  // namespace orb
