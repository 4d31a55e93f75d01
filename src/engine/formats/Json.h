/*
 * Holds a JSON value as a variant and converts it to and from C++ types by overload. `From` builds
 * values and calls itself for what optionals, vectors and records contain. `As` makes a default T
 * and passes it to `Fill`, which leaves it alone for null and otherwise picks a `Read` overload.
 * Those for vectors and records come back to `As` or `Fill`, so null means the default at any
 * depth. A further type needs both a `From` and a `Read`.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/formats/Stored.h"

namespace Stage {

// A JSON value. `Json::From(value).ToString()` and `Json::Parse(text).As<T>()` carry bools, ints, doubles, strings,
// optionals (none is null), vectors and stored records (see Stored.h). What does not fit is a SerializationError.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;  // in the order of writing

    static Json Parse(std::string_view text);
    // On one line, without spaces.
    std::string ToString() const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(m_value); }
    // An object's member; null when it has none such.
    const Json& operator[](std::string_view key) const;

    // Null reads as T's default.
    template <class T>
    T As() const {
        T value{};
        Fill(value);
        return value;
    }

    static Json From(bool value) { return Json(value); }
    static Json From(int value) { return Json(std::int64_t{value}); }
    static Json From(double value) { return Json(value); }
    static Json From(const std::string& value) { return Json(value); }
    // Without this overload a string literal would turn into a bool, since the built-in pointer
    // conversion is preferred to constructing a `std::string`.
    static Json From(const char* value) { return Json(std::string(value)); }
    static Json From(Object members) { return Json(std::move(members)); }

    template <class T>
    static Json From(const std::optional<T>& value) {
        return value ? From(*value) : Json();
    }

    template <class T>
    static Json From(const std::vector<T>& values) {
        Array elements;
        for (const T& value : values) elements.push_back(From(value));
        return Json(std::move(elements));
    }

    template <Stored::Record T>
    static Json From(const T& record) {
        Object members;
        Stored::ForEachMember<T>(record, [&](Stored::Member member, const auto& value, auto) {
            // An empty optional is still written, as a null member, and not left out.
            members.emplace_back(member.name, From(value));
        });
        return Json(std::move(members));
    }

    Json() = default;

private:
    // Defined in the source file, which keeps the JSON library's header out of this one.
    struct Bridge;
    using Value = std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object>;

    explicit Json(Value value) : m_value(std::move(value)) {}

    template <class T>
    const T& Get(const char* expected) const {
        // Asks for the exact alternative and converts nothing: 3.0 is held as a double, so reading
        // it as an int throws.
        if (const T* value = std::get_if<T>(&m_value)) return *value;
        throw SerializationError(std::string("JSON: expected ") + expected);
    }

    void Fill(auto& into) const {
        // A member that the text lacks also comes here as null, and so keeps the initial value
        // that its record gives it.
        if (!IsNull()) Read(into);
    }

    void Read(bool& into) const { into = Get<bool>("true or false"); }
    void Read(int& into) const;
    void Read(double& into) const;
    void Read(std::string& into) const { into = Get<std::string>("a string"); }

    template <class T>
    void Read(std::optional<T>& into) const {
        // `Fill` has already dealt with null, so there is a value to hold.
        Read(into.emplace());
    }

    template <class T>
    void Read(std::vector<T>& into) const {
        into.clear();
        // A null element becomes a default T: [1, null] reads as 1 and 0 for ints.
        for (const Json& element : Get<Array>("an array")) into.push_back(element.As<T>());
    }

    template <Stored::Record T>
    void Read(T& into) const {
        // Goes by the record's members, not the text's, so their order there does not matter and
        // unknown ones are ignored.
        Stored::ForEachMember<T>(into,
                                 [&](Stored::Member member, auto& value, auto) { (*this)[member.name].Fill(value); });
    }

    Value m_value;
};

}  // namespace Stage
