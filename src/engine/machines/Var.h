#pragma once

#include "engine/assets/Codec.h"
#include "engine/machines/Value.h"

namespace Stage {

class StateMachine;

// Names a variable: one of a state machine's own, or a global one.
class VariableLink {
public:
    // Unset unless the node is `!var name` or `!global name`.
    static VariableLink Read(const Node& node, const Reader& reader);
    VariableLink Relinked(const Links& links) const;

    bool IsSet() const { return !m_name.empty(); }
    // Nothing for a global that does not exist yet.
    const Value& Get() const;
    void Set(Value value) const;

private:
    std::string m_name;
    Ref<StateMachine> m_machine;
    bool m_isGlobal = false;
};

// An action's parameter that is a value written in the scene, a variable, or none. It is read at the moment of use, and
// none reads as false, zero or empty.
template <class T>
class Var {
public:
    Var() = default;
    template <class Literal>
    requires(!std::same_as<Literal, Var> && std::convertible_to<Literal, T>) Var(Literal literal)
        : m_literal(std::move(literal)) {}

    bool IsNone() const { return !m_literal && !m_variable.IsSet(); }

    T Get() const { return (m_variable.IsSet() ? m_variable.Get().template As<T>() : m_literal).value_or(T()); }
    T operator*() const { return Get(); }
    // For references and resources.
    T operator->() const { return Get(); }

    // Writes the variable, or replaces the written value; none stays none.
    void Set(const T& value) {
        if (m_variable.IsSet()) {
            m_variable.Set(Value::Of(value));
        } else if (m_literal) {
            m_literal = value;
        }
    }

private:
    friend struct Codec<Var>;

    std::optional<T> m_literal;
    VariableLink m_variable;
};

template <class T>
struct Codec<Var<T>> {
    static void Read(const Node& node, Var<T>& parameter, Reader& reader) {
        parameter = {};
        parameter.m_variable = VariableLink::Read(node, reader);
        if (!parameter.m_variable.IsSet()) return reader.Read(node, parameter.m_literal);

        const Value& held = parameter.m_variable.Get();
        if (!held.IsNothing() && !held.As<T>()) node.Fail("the variable '{}' holds another kind of value", node.Text());
    }
    static void Copy(const Var<T>& original, Var<T>& copy, const Links& links) {
        CopyValue(original.m_literal, copy.m_literal, links);
        copy.m_variable = original.m_variable.Relinked(links);
    }
};

}  // namespace Stage
