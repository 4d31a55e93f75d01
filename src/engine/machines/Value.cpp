/*
 * Turns scene nodes into dynamically typed values and defines how those are assigned, compared,
 * converted and carried over to a copy. The codec picks the kind from the node's shape: a scalar
 * by its type, a map by its key, a sequence by its length. The other functions work on the single
 * variant that a value holds, and relinking recurses into lists.
 */
#include "engine/machines/Value.h"

#include "engine/core/Object.h"

namespace Stage {
namespace {

Value ReadScalar(const Node& node, Reader& reader) {
    if (node.IsNull()) return {};
    if (node.IsBool()) return Value::Of(node.Bool());
    // The int test stands before the general number test, so a node that passes both is held as an
    // int.
    if (node.IsInt()) return Value::Of(node.Int());
    if (node.IsNumber()) return Value::Of(node.Float());
    return Value::Of(reader.Read<std::string>(node));
}

Value ReadNamedKind(const Node& node, Reader& reader) {
    node.AllowOnly({"color", "object", "curve", "list"});
    const auto [kind, content] = node.AsNamedType();
    if (kind == "color") return Value::Of(reader.Read<Color>(*content));
    if (kind == "object") return Value::Of(reader.Read<Ref<Entity>>(*content));
    if (kind == "curve") return Value::Of(reader.Read<Curve>(*content));
    return Value::Of(reader.Read<Value::List>(*content));
}

}  // namespace

bool Value::IsNull() const {
    const auto* reference = std::get_if<Ref<Entity>>(&m_held);
    return reference ? !*reference : IsNothing();
}

void Value::Assign(Value value) {
    // The kind already held decides: a float variable given the int 2 becomes 2.0 and stays a
    // float. If the new value does not convert, as with a text, it replaces the old one, kind
    // included.
    if (std::holds_alternative<int>(m_held) && value.As<int>()) {
        m_held = *value.As<int>();
    } else if (std::holds_alternative<float>(m_held) && value.As<float>()) {
        m_held = *value.As<float>();
    } else {
        *this = std::move(value);
    }
}

Value Value::Relinked(const Links& links) const {
    Value copy = *this;
    if (auto* reference = std::get_if<Ref<Entity>>(&copy.m_held)) *reference = links.Follow(*reference);
    // Lists can nest and hold references at any depth, so each item is relinked in turn.
    if (List* list = std::get_if<List>(&copy.m_held)) {
        for (Value& item : *list) item = item.Relinked(links);
    }
    return copy;
}

bool Value::operator==(const Value& other) const {
    // An int 2 equals a float 2.0. Two ints skip this path and compare exactly, because large ints
    // can lose digits as floats. A number against a text converts on one side only and so is
    // unequal.
    const bool isMixedNumbers = m_held.index() != other.m_held.index() && As<float>();
    return isMixedNumbers ? As<float>() == other.As<float>() : m_held == other.m_held;
}

std::optional<int> Value::Convert(std::type_identity<int>) const {
    if (const int* held = std::get_if<int>(&m_held)) return *held;
    if (const float* held = std::get_if<float>(&m_held)) return ToInt(*held);
    return std::nullopt;
}

std::optional<float> Value::Convert(std::type_identity<float>) const {
    if (const float* held = std::get_if<float>(&m_held)) return *held;
    if (const int* held = std::get_if<int>(&m_held)) return static_cast<float>(*held);
    return std::nullopt;
}

void* Value::Related(Entity* entity, Caster caster) {
    if (!entity) return nullptr;
    // The nearest match wins: the entity itself, then the object it belongs to, then a component
    // on that object, inactive ones included.
    if (void* itself = caster(*entity)) return itself;
    const auto* component = dynamic_cast<Component*>(entity);
    Object* object = component ? &component->GetObject() : dynamic_cast<Object*>(entity);
    if (!object) return nullptr;
    if (void* itsObject = caster(*object)) return itsObject;
    return Detail::FindComponent(object, Detail::Reach::Own, Inactive::Include, caster);
}

void Codec<Value>::Read(const Node& node, Value& value, Reader& reader) {
    if (node.IsScalar()) {
        value = ReadScalar(node, reader);
    } else if (node.IsMap()) {
        value = ReadNamedKind(node, reader);
    } else {
        value = node.Items().size() == 2 ? Value::Of(reader.Read<Vec2>(node)) : Value::Of(reader.Read<Vec3>(node));
    }
}

}  // namespace Stage
