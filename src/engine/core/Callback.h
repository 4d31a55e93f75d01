#pragma once

#include <functional>

#include "engine/core/Ref.h"

namespace Stage {

// A call that is stored for later, tied to the entity it works on: once that owner is gone, it does nothing.
//
//     motor->SetDestination(gate, {this, &Guard::OnArrived});
//     fader->FadeIn(1, {this, [this] { Finish(); }});
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    Callback(const Entity* owner, std::function<void(Args...)> function)
        : m_owner(owner), m_function(std::move(function)) {}

    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method> Callback(Owner* owner, Method method)
        : Callback(owner, [owner, method](Args... args) { (owner->*method)(args...); }) {}

    explicit operator bool() const { return m_owner && m_function; }
    const Entity* Owner() const { return m_owner.Get(); }

    // The call may replace or destroy this callback. An exception that leaves it is logged.
    void operator()(Args... args) const {
        if (*this) Callback(*this).CallInPlace(args...);
    }

private:
    template <class...>
    friend class Event;

    void CallInPlace(Args... args) const {
        try {
            m_function(args...);
        } catch (...) {
            LogCurrentException(Owner());
        }
    }

    Ref<const Entity> m_owner;
    std::function<void(Args...)> m_function;
};

}  // namespace Stage
