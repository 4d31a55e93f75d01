#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/assets/Reader.h"
#include "engine/core/Ref.h"
#include "engine/maths/Maths.h"

namespace Stage {

// What a state machine's variable holds. Data writes a bool, a number, a text or a vector as it is, and the other kinds
// as {color: ...}, {object: ...}, {curve: ...} or {list: [...]}.
class Value {
public:
    using List = std::vector<Value>;

    Value() = default;

    // Also from an enumerator, any `Ref`, and a vector of any of these kinds.
    template <class T>
    static Value Of(const T& value);
    // Nothing when it holds another kind. Numbers convert; an object stands for its components, and they for it.
    template <class T>
    std::optional<T> As() const;

    // Of exactly that kind: a whole number is not a float.
    template <class T>
    bool Holds() const {
        return std::holds_alternative<T>(m_held);
    }
    bool IsNothing() const { return std::holds_alternative<std::monostate>(m_held); }
    // Nothing, or a reference that tests false.
    bool IsNull() const;
    // A variable that holds a number keeps its kind of number.
    void Assign(Value value);
    Value Relinked(const Links& links) const;

    bool operator==(const Value& other) const;

private:
    using Held =
        std::variant<std::monostate, bool, int, float, std::string, Vec2, Vec3, Color, Curve, Ref<Entity>, List>;

    template <class T>
    static constexpr bool isHeld = requires(Held held) {
        held.template emplace<T>();
    };

    template <class T>
    std::optional<T> Convert(std::type_identity<T>) const;
    template <class T>
    std::optional<Ref<T>> Convert(std::type_identity<Ref<T>>) const;
    template <class T>
    std::optional<std::vector<T>> Convert(std::type_identity<std::vector<T>>) const;
    std::optional<int> Convert(std::type_identity<int>) const;
    std::optional<float> Convert(std::type_identity<float>) const;
    std::optional<Value> Convert(std::type_identity<Value>) const { return *this; }
    static void* Related(Entity* entity, Caster caster);

    Held m_held;
};

template <class T>
Value Value::Of(const T& value) {
    Value made;
    if constexpr (std::same_as<T, Value>) {
        made = value;
    } else if constexpr (isHeld<T>) {
        made.m_held.emplace<T>(value);
    } else if constexpr (std::is_enum_v<T>) {
        made.m_held = static_cast<int>(value);
    } else if constexpr (requires { value.template As<Entity>(); }) {
        made.m_held = value.template As<Entity>();
    } else if constexpr (std::ranges::range<T>) {
        List& list = made.m_held.emplace<List>();
        for (const auto& item : value) list.push_back(Of(item));
    }
    return made;
}

template <class T>
std::optional<T> Value::As() const {
    return Convert(std::type_identity<T>());
}

template <class T>
std::optional<T> Value::Convert(std::type_identity<T>) const {
    if constexpr (isHeld<T>) {
        if (const T* held = std::get_if<T>(&m_held)) return *held;
    } else if constexpr (std::is_enum_v<T>) {
        if (const int* held = std::get_if<int>(&m_held)) return static_cast<T>(*held);
    }
    return std::nullopt;
}

template <class T>
std::optional<Ref<T>> Value::Convert(std::type_identity<Ref<T>>) const {
    const auto* held = std::get_if<Ref<Entity>>(&m_held);
    if (!held) return std::nullopt;
    return Ref<T>(static_cast<T*>(Related(held->Get(), &CastTo<T>)));
}

template <class T>
std::optional<std::vector<T>> Value::Convert(std::type_identity<std::vector<T>>) const {
    const List* held = std::get_if<List>(&m_held);
    if (!held) return std::nullopt;
    std::vector<T> items;
    for (const Value& item : *held) items.push_back(item.As<T>().value_or(T()));
    return items;
}

template <>
struct Codec<Value> {
    static void Read(const Node& node, Value& value, Reader& reader);
    static void Copy(const Value& original, Value& copy, const Links& links) { copy = original.Relinked(links); }
};

}  // namespace Stage
