/*
 * Keeps a list of handlers under each event name and calls them in the order in which they were
 * registered. Registering goes through `UnRegist` first, so an equal handler is held once and
 * moves to the end. The same step sweeps out handlers whose object is gone, and a name left with
 * no handlers is dropped.
 */
#include "framework/events/event_dispatcher.hpp"

#include "engine/log.hpp"
#include "framework/core/singleton_behaviour.hpp"

namespace orb {
namespace {

constexpr char szErrorMessage[] = "DispatchEvent Error, Event:{0}, Error:{1}, {2}";

}  // namespace

EventDispatcher& EventDispatcher::instance() {
    static EventDispatcher s_instance;
    return s_instance;
}

void EventDispatcher::Regist(std::string_view eventName, MyEventHandle handler) {
    if (!handler) return;
    UnRegist(eventName, handler);
    listeners[std::string(eventName)].push_back(std::move(handler));
}

void EventDispatcher::UnRegist(std::string_view eventName, const MyEventHandle& handler) {
    const auto entry = listeners.find(eventName);
    if (entry == listeners.end()) return;
    // Dropping the dead ones here keeps the table from growing with every reload.
    std::erase_if(entry->second, [&](const MyEventHandle& held) { return !held || held == handler; });
    if (entry->second.empty()) listeners.erase(entry);
}

void EventDispatcher::DispatchEvent(std::string_view eventName, const Args& objs) {
    const auto entry = listeners.find(eventName);
    if (entry == listeners.end()) return;
    // Runs on a copy, since a handler may register or unregister and so change or erase this very
    // list. One removed midway is still called in this round if its object lives; one added waits
    // for the next dispatch.
    const auto handlers = entry->second;
    for (const auto& handler : handlers) {
        try {
            handler(objs);
        } catch (const std::exception& failure) {
            // An exception carries no stack trace, so its type has to point to where it came from.
            Log::error(szErrorMessage, eventName, failure.what(), typeName(typeid(failure)));
        }
    }
}

void EventDispatcher::ClearEvents(std::string_view eventName) {
    listeners.erase(std::string(eventName));
}

// Includes handlers whose object is gone, until a `Regist` or `UnRegist` of the same event sweeps
// them out.
std::size_t EventDispatcher::handlerCount() const {
    std::size_t count = 0;
    for (const auto& [name, handlers] : listeners) count += handlers.size();
    return count;
}

}  // namespace orb
