// Named events, through which views and managers that do not hold each other meet. It lives as long as the process.
//
//     EventDispatcher::instance().Regist(EventDef::Event_BuyCard, {this, &CardView::OpenBuyCard});
//     EventDispatcher::instance().DispatchEvent(EventDef::Event_BuyCard, {cardId});
#pragma once

#include <map>
#include <string>

#include "engine/scene/object.hpp"
#include "framework/core/args.hpp"
#include "framework/events/event_def.hpp"

namespace orb {

// One operation of one object, taking the arguments or nothing. Two made of the same pair are the same handler.
class MyEventHandle {
public:
    MyEventHandle() = default;

    template <class T, class Operation>
    MyEventHandle(T* object, Operation operation)
        : object_(object),
          operation_(operation),
          isOperation_([operation](const std::any& other) {
              const auto* same = std::any_cast<Operation>(&other);
              return same && *same == operation;
          }),
          call_([object, operation]([[maybe_unused]] const Args& objs) {
              if constexpr (std::is_invocable_v<Operation, T*, const Args&>) {
                  (object->*operation)(objs);
              } else {
                  (object->*operation)();
              }
          }) {}

    // False when it is empty or its object is gone.
    explicit operator bool() const { return static_cast<bool>(object_); }
    bool operator==(const MyEventHandle& other) const {
        return object_ && object_ == other.object_.get() && isOperation_(other.operation_);
    }
    void operator()(const Args& objs) const {
        if (object_) call_(objs);
    }

private:
    Handle<const Object> object_;
    std::any operation_;
    std::function<bool(const std::any&)> isOperation_;
    std::function<void(const Args&)> call_;
};

class EventDispatcher {
public:
    static EventDispatcher& instance();

    // A registration ends by itself with the handler's object.
    void Regist(std::string_view eventName, MyEventHandle handler);
    void UnRegist(std::string_view eventName, const MyEventHandle& handler);
    // Calls the handlers there are now, at once. What one throws is logged and the others still run.
    void DispatchEvent(std::string_view eventName, const Args& objs = {});
    void ClearEvents(std::string_view eventName);

    std::size_t handlerCount() const;

private:
    EventDispatcher() = default;

    std::map<std::string, std::vector<MyEventHandle>, std::less<>> listeners;
};

}  // namespace orb
