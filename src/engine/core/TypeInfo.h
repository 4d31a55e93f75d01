#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/ErasedMember.h"
#include "engine/core/Ref.h"

// What a class's `Describe` says of it, for the code that works on any class: loading, copying, scene events, messages.
namespace Stage {

class Links;
class Node;
class Reader;

// How to handle a value whose type is known only at run time.
struct ValueType {
    const std::type_info& id;
    void (*read)(const Node& node, void* value, Reader& reader);
    void (*copy)(const void* original, void* copy, const Links& links);
};

// A borrowed value of any type, or none.
struct Argument {
    Argument() = default;
    template <class T>
    explicit Argument(const T& argument) : type(&typeid(T)), value(&argument) {}

    const std::type_info* type = nullptr;
    const void* value = nullptr;
};

// A note on a field for authoring tools. It has no effect at run time.
struct Annotation {
    virtual ~Annotation() = default;
};

struct Field {
    std::string_view name;
    const ValueType* type;
    ErasedMember member;
    void* (*locate)(void* instance, const ErasedMember& member);
    std::vector<std::shared_ptr<const Annotation>> annotations;
    bool required = false;  // data that gives the record must give the field
};

// A member function that data can call by name. Several arguments travel as one tuple.
struct Operation {
    // `passed` is null for no argument.
    bool Takes(const std::type_info* passed) const {
        return parameter && passed ? parameter->id == *passed : !parameter && !passed;
    }

    std::string_view name;
    const ValueType* parameter;  // null when it takes none
    std::shared_ptr<void> (*makeArgument)();
    ErasedMember member;
    void (*invoke)(Entity& target, const void* argument, const ErasedMember& member);
    bool (*answer)(Entity& target, const void* argument, const ErasedMember& member) = nullptr;  // for a bool result
};

// A field of one instance.
struct BoundField {
    explicit operator bool() const { return field; }
    // Null when there is no such field, or it is not a `T`.
    template <class T>
    T* As() const {
        return field && field->type->id == typeid(T) ? static_cast<T*>(value) : nullptr;
    }

    const Field* field = nullptr;
    void* value = nullptr;
};

// The per-frame callbacks that a component class overrides.
struct FrameCallbacks {
    bool physicsStep = false;
    bool frame = false;
    bool lateFrame = false;
};

class TypeInfo {
public:
    std::string_view Name() const { return m_name; }
    const FrameCallbacks& Callbacks() const { return m_callbacks; }
    // The field that data may give in place of the whole record; empty when there is none.
    std::string_view Shorthand() const;

    bool CanMake() const { return m_make; }
    std::unique_ptr<Entity> Make() const;
    // For an entity that was constructed directly.
    void Stamp(Entity& entity) const { entity.m_description = this; }

    // An `instance` points at an object of exactly this class. Base classes' fields come first.
    std::vector<BoundField> Fields(void* instance) const;
    BoundField FindField(void* instance, std::string_view name) const;
    void CopyFields(const void* original, void* copy, const Links& links) const;

    // The class's own come first, then its bases'.
    std::vector<const Operation*> Operations() const;
    // The one of that name whose parameter is of type `passed`; failing that, the one without a parameter.
    const Operation* FindOperation(std::string_view name, const std::type_info* passed) const;
    // Whether it, or one of its described bases, has that name.
    bool IsA(std::string_view name) const;

    static void RunAuthoringReset(Entity& entity) { entity.OnAuthoringReset(); }
    static void RunAuthoringEdit(Entity& entity) { entity.OnAuthoringEdit(); }

private:
    template <class>
    friend class Type;

    void AddField(std::string_view name, const ValueType& type, ErasedMember member,
                  void* (*locate)(void*, const ErasedMember&));
    void AddOperation(const Operation& operation);

    std::string_view m_name;
    std::string_view m_shorthand;
    std::vector<Field> m_fields;
    std::vector<Operation> m_operations;
    const TypeInfo* m_base = nullptr;
    void* (*m_toBase)(void*) = nullptr;
    std::unique_ptr<Entity> (*m_make)() = nullptr;
    FrameCallbacks m_callbacks;
};

// The address that the functions of an entity's description take as its instance.
inline void* InstanceOf(Entity& entity) {
    return dynamic_cast<void*>(&entity);
}
inline const void* InstanceOf(const Entity& entity) {
    return dynamic_cast<const void*>(&entity);
}

// A described field of a component, an action or an object, by name.
BoundField FindField(Entity& entity, std::string_view name);

}  // namespace Stage
