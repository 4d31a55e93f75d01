#pragma once

#include "engine/assets/Node.h"
#include "engine/core/TypeInfo.h"

namespace Stage {

class Component;

// How values of a type are read from data and copied. Specialise it with
//
//     static void Read(const Node& node, T& value, Reader& reader);
//     static void Copy(const T& original, T& copy, const Links& links);  // only if assignment will not do
//
// `Read` writes over a value that holds its default, or what a template gave.
template <class T>
struct Codec;

// Turns nodes into values. This base reads data that stands outside any scene, where nothing can be referred to.
class Reader {
public:
    virtual ~Reader() = default;

    template <class T>
    void Read(const Node& node, T& value) {
        Codec<T>::Read(node, value, *this);
    }
    template <class T>
    T Read(const Node& node) {
        T value{};
        Read(node, value);
        return value;
    }

    // Applies a map's entries to the fields of those names, in the order in which the fields are described.
    void ReadFields(const Node& node, const TypeInfo& type, void* instance, std::string_view ignoredKey = {});

    // The component whose fields are being read; null outside a scene.
    virtual Component* Host() const { return nullptr; }
    // The object or component that `node` refers to, as `caster` answers it. Never null.
    virtual void* Resolve(const Node& node, Caster caster, std::string_view typeName);
};

}  // namespace Stage
