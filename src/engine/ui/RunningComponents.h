#pragma once

#include "engine/core/Object.h"

namespace Stage {

// The component as a `T`, or null. Canvases ask this of all their components in every frame, and for a final class a
// comparison spares them the far dearer cast.
template <class T>
T* ComponentAs(Component& component) {
    if constexpr (std::is_final_v<T>) {
        return component.Description() == &TypeOf<T>() ? static_cast<T*>(&component) : nullptr;
    } else {
        return dynamic_cast<T*>(&component);
    }
}

// The object's first running component that is a `T`, or null.
template <class T>
T* FindRunning(const Object& object) {
    for (const auto& component : object.Components()) {
        if (T* found = component->IsRunning() ? ComponentAs<T>(*component) : nullptr) return found;
    }
    return nullptr;
}

// The nearest object, from `start` upwards, that `accepts`; or null.
template <class Predicate>
Object* FindUpwards(Object* start, Predicate accepts) {
    for (Transform* at = start ? &start->GetTransform() : nullptr; at; at = at->Parent().Get()) {
        if (accepts(at->GetObject())) return &at->GetObject();
    }
    return nullptr;
}

// Calls `call(T&)` on each running component of the object that is a `T`, with errors contained.
template <class T, class Call>
void NotifyRunning(Ref<Object> object, Call call) {
    if (!object) return;
    object->Notify<T>([&](T& listener) {
        if (dynamic_cast<const Component&>(listener).IsRunning()) call(listener);
    });
}

}  // namespace Stage
