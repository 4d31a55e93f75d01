#pragma once

#include "engine/machines/Var.h"

namespace Stage {

class Object;
class StateMachine;

// Which machines an action sends an event to: its own when not given, every machine on an object, one machine that the
// path picks, or, written `!all`, every running machine.
class EventTarget {
public:
    void Send(std::string_view event, StateMachine& sender) const;
    // The object that it names, or that holds the machine it names; else empty.
    Ref<Object> TargetObject() const;

private:
    friend struct Codec<EventTarget>;

    std::vector<Ref<StateMachine>> Receivers(StateMachine& sender) const;

    Var<Ref<Entity>> m_target;
    bool m_isEveryMachine = false;
};

template <>
struct Codec<EventTarget> {
    static void Read(const Node& node, EventTarget& target, Reader& reader);
    static void Copy(const EventTarget& original, EventTarget& copy, const Links& links);
};

}  // namespace Stage
