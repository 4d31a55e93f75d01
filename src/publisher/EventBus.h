#pragma once

#include <map>
#include <string>

#include "engine/core/Event.h"
#include "publisher/Singletons.h"

namespace Wendrake {

// Named events between the game and the publisher's layer. A handler is given the event's name and its user data.
class EventBus : public Singleton<EventBus> {
public:
    static constexpr const char* showInterTip = "ShowInterTip";
    static constexpr const char* hideInterTip = "HideInterTip";

    template <class Owner, class Method>
    void AddListener(const std::string& eventName, Owner* owner, Method handler) {
        m_events[eventName].Join(owner, handler);
    }
    template <class Method>
    void RemoveListener(const std::string& eventName, const Stage::Entity* owner, Method handler) {
        m_events[eventName].Leave(owner, handler);
    }

    void Dispatch(const std::string& eventName, const std::string& userData) {
        m_events[eventName].Raise(eventName, userData);
    }

private:
    std::map<std::string, Stage::Event<const std::string&, const std::string&>> m_events;
};

}  // namespace Wendrake
