/*
 * Says for each kind of field how it is read from a node and how it is copied. A specialisation of
 * Codec is chosen by a concept or by the shape of the type, and containers hand their elements
 * back to the Reader or to CopyValue, so they can be nested. References and owned attachments are
 * copied with the help of Links, while a codec without a Copy falls back to assignment. Both
 * directions are also packed behind void pointers, for callers that do not know the type.
 */
#pragma once

#include <array>
#include <map>
#include <optional>
#include <tuple>

#include "engine/assets/Reader.h"
#include "engine/assets/Resources.h"
#include "engine/core/Attachment.h"
#include "engine/core/Layers.h"
#include "engine/core/Links.h"
#include "engine/core/Question.h"
#include "engine/core/SceneEvent.h"
#include "engine/maths/Maths.h"

// How each kind of field is written in data; docs/content.md shows the forms.
namespace Stage {

template <class T>
const TypeInfo& TypeOf();

template <class T>
void CopyValue(const T& original, T& copy, [[maybe_unused]] const Links& links) {
    // Plain values, enums and resources have no Copy in their codecs, so they take the assignment.
    if constexpr (requires { Codec<T>::Copy(original, copy, links); }) {
        Codec<T>::Copy(original, copy, links);
    } else {
        copy = original;
    }
}

namespace Detail {

// PlainValue names these with a qualified name, so it finds only the overloads declared above it.
// A new plain type needs its declaration here, not just a definition.
void ReadPlain(const Node& node, bool& value);
void ReadPlain(const Node& node, int& value);
void ReadPlain(const Node& node, float& value);
void ReadPlain(const Node& node, std::string& value);
void ReadPlain(const Node& node, Vec2& value);
void ReadPlain(const Node& node, Vec3& value);
void ReadPlain(const Node& node, Vec4& value);
void ReadPlain(const Node& node, Quat& value);
void ReadPlain(const Node& node, Color& value);
void ReadPlain(const Node& node, Rect& value);
void ReadPlain(const Node& node, Curve& value);
void ReadPlain(const Node& node, Layer& value);
void ReadPlain(const Node& node, LayerMask& value);
int ReadEnumerator(const Node& node, std::span<const Enumerator> enumerators, std::string_view typeName);

template <class T>
void ReadErased(const Node& node, void* value, Reader& reader) {
    // The cast is unchecked, so the pointer must be to a T and nothing else.
    reader.Read(node, *static_cast<T*>(value));
}

template <class T>
void CopyErased(const void* original, void* copy, const Links& links) {
    CopyValue(*static_cast<const T*>(original), *static_cast<T*>(copy), links);
}

}  // namespace Detail

template <class T>
inline constexpr ValueType valueTypeOf{typeid(T), &Detail::ReadErased<T>, &Detail::CopyErased<T>};

template <class T>
std::shared_ptr<void> MakeValue() {
    // The void pointer still destroys a T, because make_shared remembers the type it made.
    return std::make_shared<T>();
}

template <class T>
concept PlainValue = requires(const Node& node, T& value) {
    Detail::ReadPlain(node, value);
};

// A class with a `Describe`. If it has a public `OnAuthoringEdit`, that runs after it was read or copied.
template <class T>
concept Record = requires {
    &T::Describe;
};

// sizeof needs a complete type, so this holds only for a T that some Codec specialisation matches.
// That specialisation must be visible before the question is first asked.
template <class T>
concept Readable = requires {
    sizeof(Codec<T>);
};

template <PlainValue T>
struct Codec<T> {
    static void Read(const Node& node, T& value, Reader&) { Detail::ReadPlain(node, value); }
};

template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
    static void Read(const Node& node, T& value, Reader&) {
        value = static_cast<T>(Detail::ReadEnumerator(node, Enumerators<T>(), TypeName<T>()));
    }
};

template <Record T>
struct Codec<T> {
    static void Read(const Node& node, T& value, Reader& reader) {
        reader.ReadFields(node, TypeOf<T>(), &value);
        Finish(value);
    }
    static void Copy(const T& original, T& copy, const Links& links) {
        TypeOf<T>().CopyFields(&original, &copy, links);
        Finish(copy);
    }

private:
    static void Finish([[maybe_unused]] T& value) {
        // Comes after all fields are set, both in reading and in copying, so that what the hook
        // derives from them is up to date.
        if constexpr (requires { value.OnAuthoringEdit(); }) value.OnAuthoringEdit();
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const Node& node, std::vector<T>& list, Reader& reader) {
        // Reading replaces the whole list: [4] read over [1, 2, 3] leaves one item. Maps behave
        // otherwise.
        list.clear();
        list.reserve(node.Items().size());
        for (const Node& item : node.Items()) list.push_back(reader.Read<T>(item));
    }
    static void Copy(const std::vector<T>& original, std::vector<T>& copy, const Links& links) {
        copy.clear();
        copy.reserve(original.size());
        for (const T& item : original) {
            // Built apart and then moved in, so that it also works for items that cannot be
            // copied, such as unique pointers.
            T itemCopy{};
            CopyValue(item, itemCopy, links);
            copy.push_back(std::move(itemCopy));
        }
    }
};

template <class T, std::size_t size>
struct Codec<std::array<T, size>> {
    static void Read(const Node& node, std::array<T, size>& list, Reader& reader) {
        // A blank entry counts as no items, so it fails here as well unless the size is 0.
        if (node.Items().size() != size) node.Fail("expected a list of {}", size);
        for (std::size_t i = 0; i < size; ++i) reader.Read(node.Items()[i], list[i]);
    }
    static void Copy(const std::array<T, size>& original, std::array<T, size>& copy, const Links& links) {
        for (std::size_t i = 0; i < size; ++i) CopyValue(original[i], copy[i], links);
    }
};

// A list of exactly as many values, such as the arguments of an operation: [2, true].
template <class... T>
struct Codec<std::tuple<T...>> {
    static void Read(const Node& node, std::tuple<T...>& values, Reader& reader) {
        if (node.Items().size() != sizeof...(T)) node.Fail("expected a list of {}", sizeof...(T));
        std::size_t item = 0;
        // A fold over the comma runs from left to right, which keeps item++ in step with the
        // values: [2, true] gives 2 to the first and true to the second.
        std::apply([&](T&... value) { (reader.Read(node.Items()[item++], value), ...); }, values);
    }
    static void Copy(const std::tuple<T...>& original, std::tuple<T...>& copy, const Links& links) {
        [&]<std::size_t... i>(std::index_sequence<i...>) {
            (CopyValue(std::get<i>(original), std::get<i>(copy), links), ...);
        }
        (std::index_sequence_for<T...>());
    }
};

// Entries are added to those that are there.
template <class T, class Compare>
struct Codec<std::map<std::string, T, Compare>> {
    using Map = std::map<std::string, T, Compare>;

    static void Read(const Node& node, Map& map, Reader& reader) {
        // A new key gets a fresh value, and a known one is read over in place. So {b: 2} read over
        // {a: 1} leaves both.
        for (const Node& entry : node.Entries()) reader.Read(entry, map[entry.Key()]);
    }
    static void Copy(const Map& original, Map& copy, const Links& links) {
        // Unlike reading, copying starts from nothing, so the copy has just the original's keys.
        copy.clear();
        for (const auto& [key, value] : original) CopyValue(value, copy[key], links);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Node& node, std::optional<T>& value, Reader& reader) {
        if (node.IsNull()) return value.reset();
        // A value that is there is read over, not replaced by a fresh one. Only null takes it
        // away.
        reader.Read(node, value ? *value : value.emplace());
    }
    static void Copy(const std::optional<T>& original, std::optional<T>& copy, const Links& links) {
        if (!original) return copy.reset();
        CopyValue(*original, copy.emplace(), links);
    }
};

template <class T>
struct Codec<Ref<T>> {
    static void Read(const Node& node, Ref<T>& ref, Reader& reader) {
        // Resolve gives back a void pointer, which is right only because the caster passed in is
        // for this same T.
        ref = node.IsNull() ? nullptr : static_cast<T*>(reader.Resolve(node, &CastTo<T>, TypeName<T>()));
    }
    // Assignment would keep the original's target. Links gets to choose what the copy points at.
    static void Copy(const Ref<T>& original, Ref<T>& copy, const Links& links) { copy = links.Follow(original); }
};

// A path, or the resource written out in place when its class has a codec. Copies share it.
template <class T>
struct Codec<Resource<T>> {
    using Value = std::remove_const_t<T>;

    static void Read(const Node& node, Resource<T>& resource, Reader& reader) {
        if (node.IsNull()) return resource.reset();
        if constexpr (Readable<Value>) {
            // A list or a map is the resource itself, and a scalar names one. Without a codec this
            // branch is not compiled, and each node but null goes to the loader.
            if (!node.IsScalar()) {
                // Made as the type without const, since the codec has to write to it even when T
                // is const.
                const auto inPlace = std::make_shared<Value>();
                reader.Read(node, *inPlace);
                resource = inPlace;
                return;
            }
        }
        resource =
            std::static_pointer_cast<T>(Resources::Detail::LoadNamedBy(node, Resources::Detail::LoaderOf<Value>()));
    }
};

template <std::derived_from<Attachment> Family>
struct Codec<std::unique_ptr<Family>> {
    static void Read(const Node& node, std::unique_ptr<Family>& attachment, Reader& reader) {
        attachment = Attachment::Downcast<Family>(Attachment::Read(node, reader, &CastTo<Family>, TypeName<Family>()));
    }
    static void Copy(const std::unique_ptr<Family>& original, std::unique_ptr<Family>& copy, const Links& links) {
        // A missing attachment stays missing. Otherwise the new owner gets a copy of its own,
        // narrowed back to the family.
        copy = original ? Attachment::Downcast<Family>(original->CopyAlong(links)) : nullptr;
    }
};

template <class... Args>
struct Codec<SceneEventOf<Args...>> {
    static void Read(const Node& node, SceneEventOf<Args...>& event, Reader& reader) {
        // The fold leaves the type of the last argument, and null for an event without arguments.
        const std::type_info* passed = nullptr;
        ((passed = &typeid(Args)), ...);
        event.ReadCalls(node, reader, passed);
    }
    static void Copy(const SceneEventOf<Args...>& original, SceneEventOf<Args...>& copy, const Links& links) {
        copy.CopyCalls(original, links);
    }
};

template <>
struct Codec<Question> {
    static void Read(const Node& node, Question& question, Reader& reader) { question = Question::Read(node, reader); }
    static void Copy(const Question& original, Question& copy, const Links& links) { copy = original.CopyAlong(links); }
};

}  // namespace Stage
