#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/ErasedMember.h"

namespace Stage {

// Calls its handlers in joining order, over the list as it stood when raised. A handler is skipped once its owner is
// gone; it may be joined twice, and leaving removes one.
template <class... Args>
class Event {
public:
    // With a member function of the owner, or with any function; only the first kind can `Leave` on its own.
    template <class Owner, class Function>
    void Join(Owner* owner, Function function) {
        ErasedMember method;
        if constexpr (std::is_member_function_pointer_v<Function>) method = ErasedMember(function);
        Edit().push_back({Callback<Args...>(owner, std::move(function)), method});
    }

    template <class Method>
    void Leave(const Entity* owner, Method method) {
        static_assert(std::is_member_function_pointer_v<Method>);
        Handlers& handlers = Edit();
        const auto last = std::find_if(handlers.rbegin(), handlers.rend(), [&](const Handler& handler) {
            return handler.call.Owner() == owner && handler.method == ErasedMember(method);
        });
        if (last != handlers.rend()) handlers.erase(std::next(last).base());
    }

    void LeaveAll(const Entity* owner) {
        std::erase_if(Edit(), [owner](const Handler& handler) { return handler.call.Owner() == owner; });
    }

    void Clear() { m_handlers.reset(); }

    bool HasHandlers() const { return m_handlers && std::ranges::any_of(*m_handlers, &Handler::IsAlive); }

    void Raise(Args... args) const {
        const std::shared_ptr<const Handlers> handlers = m_handlers;
        if (!handlers) return;
        for (const Handler& handler : *handlers) {
            if (handler.IsAlive()) handler.call.CallInPlace(args...);
        }
    }

private:
    struct Handler {
        bool IsAlive() const { return static_cast<bool>(call); }

        Callback<Args...> call;
        ErasedMember method;
    };
    using Handlers = std::vector<Handler>;

    // A raise under way shares the list, and keeps the old one when it changes.
    Handlers& Edit() {
        if (!m_handlers) m_handlers = std::make_shared<Handlers>();
        if (m_handlers.use_count() > 1) m_handlers = std::make_shared<Handlers>(*m_handlers);
        std::erase_if(*m_handlers, std::not_fn(&Handler::IsAlive));
        return *m_handlers;
    }

    std::shared_ptr<Handlers> m_handlers;
};

}  // namespace Stage
