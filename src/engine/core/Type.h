#pragma once

#include <tuple>
#include <type_traits>

#include "engine/assets/Codec.h"
#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"

namespace Stage {

// What a class's `static void Describe(Type<T>&)` fills in: its authored fields and bindable operations.
// A class that adds nothing to its base needs no `Describe`; one that has its own names its base with `Base`.
// Names must be string literals.
template <class T>
class Type {
public:
    // Takes over the fields and operations of a base class.
    template <class Parent>
    Type& Base() {
        static_assert(std::is_base_of_v<Parent, T>);
        m_info.m_base = &TypeOf<Parent>();
        m_info.m_toBase = [](void* instance) -> void* { return static_cast<Parent*>(static_cast<T*>(instance)); };
        return *this;
    }

    template <class Value, class Class>
    Type& Field(std::string_view name, Value Class::*member) {
        m_info.AddField(name, valueTypeOf<Value>, ErasedMember(member), &Locate<Value Class::*>);
        return *this;
    }

    // Lets data give the field described last in place of the whole record: `Wait: 2` for `Wait: {time: 2}`.
    Type& AsShorthand() {
        m_info.m_shorthand = m_info.m_fields.back().name;
        return *this;
    }

    // Makes the field described last one that data must give, since the record means nothing without it.
    Type& Required() {
        m_info.m_fields.back().required = true;
        return *this;
    }

    // Puts a note on the field described last.
    template <std::derived_from<Annotation> Note>
    Type& Annotate(Note note) {
        m_info.m_fields.back().annotations.push_back(std::make_shared<const Note>(std::move(note)));
        return *this;
    }

    // Overloads may share a name; pick each with `Overload`. Data gives several arguments as a list. A result is
    // dropped, unless it is a bool, which a question may ask for.
    template <class Result, class Class, class... Parameter>
    Type& Operation(std::string_view name, Result (Class::*method)(Parameter...)) {
        return AddOperation<Result, std::remove_cvref_t<Parameter>...>(name, method);
    }
    template <class Result, class Class, class... Parameter>
    Type& Operation(std::string_view name, Result (Class::*method)(Parameter...) const) {
        return AddOperation<Result, std::remove_cvref_t<Parameter>...>(name, method);
    }
    // For a function of the instance, such as `+[](Lamp& lamp, float level) { ... }`.
    template <class Result, class... Parameter>
    Type& Operation(std::string_view name, Result (*function)(T&, Parameter...)) {
        return AddOperation<Result, std::remove_cvref_t<Parameter>...>(name, function);
    }

private:
    template <class Described>
    friend const TypeInfo& TypeOf();

    template <class Describer>
    static Describer* DescriberOf(void (*)(Type<Describer>&));

    static TypeInfo Build() {
        Type type;
        type.m_info.m_name = TypeName<T>();
        if constexpr (std::derived_from<T, Entity> && std::is_default_constructible_v<T>) {
            type.m_info.m_make = []() -> std::unique_ptr<Entity> { return std::make_unique<T>(); };
        }
        if constexpr (std::derived_from<T, Component> && !std::same_as<T, Component>) {
            type.m_info.m_callbacks = Component::OverriddenBy<T>();
            type.template Base<Component>();
        }
        using Describer = std::remove_pointer_t<decltype(DescriberOf(&T::Describe))>;
        if constexpr (std::same_as<Describer, T>) {
            T::Describe(type);
        } else {
            type.template Base<Describer>();
        }
        return std::move(type.m_info);
    }

    template <class Member>
    static void* Locate(void* instance, const ErasedMember& member) {
        return &(static_cast<T*>(instance)->*member.As<Member>());
    }

    // What data passes: one value, or a tuple of several.
    template <class... Value>
    using Passed = std::conditional_t<sizeof...(Value) == 1, std::tuple_element_t<0, std::tuple<Value..., void>>,
                                      std::tuple<Value...>>;

    template <class Result, class... Value, class Function>
    Type& AddOperation(std::string_view name, Function function) {
        Stage::Operation operation{name, nullptr, nullptr, ErasedMember(function), &Invoke<Function, Value...>};
        if constexpr (sizeof...(Value) > 0) {
            operation.parameter = &valueTypeOf<Passed<Value...>>;
            operation.makeArgument = &MakeValue<Passed<Value...>>;
        }
        if constexpr (std::same_as<Result, bool>) operation.answer = &Apply<Function, Value...>;
        m_info.AddOperation(operation);
        return *this;
    }

    template <class Function, class... Value>
    static decltype(auto) Apply(Entity& target, [[maybe_unused]] const void* argument, const ErasedMember& member) {
        const auto function = member.As<Function>();
        T& instance = static_cast<T&>(target);
        if constexpr (sizeof...(Value) <= 1) {
            return std::invoke(function, instance, *static_cast<const Value*>(argument)...);
        } else {
            const auto& values = *static_cast<const std::tuple<Value...>*>(argument);
            return std::apply([&](const Value&... value) { return std::invoke(function, instance, value...); }, values);
        }
    }

    template <class Function, class... Value>
    static void Invoke(Entity& target, const void* argument, const ErasedMember& member) {
        Apply<Function, Value...>(target, argument, member);
    }

    TypeInfo m_info;
};

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo info = Type<T>::Build();
    return info;
}

template <class... Parameter>
struct OverloadPicker {
    template <class Result, class Class>
    constexpr auto operator()(Result (Class::*method)(Parameter...)) const {
        return method;
    }
};

// Picks one of several member functions by its parameters: `Overload<float>(&Story::Launch)`.
template <class... Parameter>
constexpr OverloadPicker<Parameter...> Overload;

}  // namespace Stage
