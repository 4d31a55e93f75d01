#pragma once

#include <concepts>
#include <cstddef>

#include "engine/core/Entity.h"
#include "engine/core/Errors.h"
#include "engine/core/Names.h"

namespace Stage {

// A handle to an entity, or to an interface that an entity implements. It tests false once its target is destroyed,
// and throws `MissingReference` when followed then. `T` may be incomplete wherever a Ref is only held.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_target(target), m_lifeline(target ? LifelineOf(*target) : Lifeline()) {}

    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : m_target(other.Get()), m_lifeline(other.m_lifeline) {}

    explicit operator bool() const { return m_lifeline.IsAlive(); }
    // Null when it tests false.
    T* Get() const { return *this ? m_target : nullptr; }

    T* operator->() const {
        if (!*this) [[unlikely]]
            MissingReference::Throw(TypeName<T>(), m_lifeline != Lifeline());
        return m_target;
    }
    T& operator*() const { return *operator->(); }

    // Empty when the target is not an `Other`.
    template <class Other>
    Ref<Other> As() const {
        return dynamic_cast<Other*>(Get());
    }

    // All references that test false are equal.
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    template <class>
    friend class Ref;

    static Lifeline LifelineOf(const T& target) {
        if constexpr (std::derived_from<T, Entity>) {
            return target.GetLifeline();
        } else {
            return dynamic_cast<const Entity&>(target).GetLifeline();
        }
    }

    T* m_target = nullptr;
    Lifeline m_lifeline;
};

// Answers an entity as some class or interface, or null: what lets searches be written once for every type.
using Caster = void* (*)(Entity&);

template <class T>
void* CastTo(Entity& entity) {
    return dynamic_cast<T*>(&entity);
}

}  // namespace Stage
