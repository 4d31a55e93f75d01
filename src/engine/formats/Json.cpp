/*
 * Translates between `Json` and the nlohmann library, which does the parsing and printing. `Parse`
 * takes the library's tree through `Bridge::In`, and `ToString` goes back through `Bridge::Out`;
 * both recurse over arrays and objects. Member lookup and the reading of numbers, which need range
 * or type care, are here too.
 */
#include "engine/formats/Json.h"

#include <algorithm>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

namespace Stage {
namespace {

constexpr int maxDepth = 64;

}  // namespace

// Between our values and the library's.
struct Json::Bridge {
    using Library = nlohmann::ordered_json;

    static Json In(const nlohmann::json& value, int depth) {
        // The root has depth 0, so a value 64 levels below it passes and one at 65 throws.
        if (depth > maxDepth) throw SerializationError("JSON: values are nested too deeply");
        if (value.is_boolean()) return Json(value.get<bool>());
        if (value.is_string()) return Json(value.get<std::string>());
        // Has to come before the integer test, which also accepts unsigned numbers:
        // 9223372036854775808 is one too large for `std::int64_t` and becomes a double.
        if (value.is_number_unsigned() && !std::in_range<std::int64_t>(value.get<std::uint64_t>())) {
            return Json(value.get<double>());
        }
        if (value.is_number_integer()) return Json(value.get<std::int64_t>());
        if (value.is_number()) return Json(value.get<double>());
        if (value.is_array()) {
            Array elements;
            for (const auto& element : value) elements.push_back(In(element, depth + 1));
            return Json(std::move(elements));
        }
        if (value.is_null()) return {};
        Object members;
        // The parsed tree keeps its objects in a sorted map, so members arrive in key order, and
        // of a repeated key only the last.
        for (const auto& [key, member] : value.items()) members.emplace_back(key, In(member, depth + 1));
        return Json(std::move(members));
    }

    static Library Out(const Json& json) { return std::visit(Bridge(), json.m_value); }

    Library operator()(std::monostate) const { return nullptr; }
    // Takes the bool, integer, double and string alternatives; for arrays and objects the
    // non-template overloads win.
    Library operator()(const auto& scalar) const { return scalar; }

    Library operator()(const Array& elements) const {
        Library array = Library::array();
        for (const Json& element : elements) array.push_back(Out(element));
        return array;
    }

    Library operator()(const Object& members) const {
        Library object = Library::object();
        for (const auto& [key, member] : members) object[key] = Out(member);
        return object;
    }
};

Json Json::Parse(std::string_view text) {
    try {
        return Bridge::In(nlohmann::json::parse(text), 0);
    } catch (const nlohmann::json::exception& error) {
        throw SerializationError(std::string("JSON: ") + error.what());
    }
}

std::string Json::ToString() const {
    constexpr int oneLine = -1;
    constexpr bool escapeBeyondAscii = false;
    // With `replace`, invalid UTF-8 in a string comes out as U+FFFD instead of throwing.
    return Bridge::Out(*this).dump(oneLine, ' ', escapeBeyondAscii, nlohmann::json::error_handler_t::replace);
}

const Json& Json::operator[](std::string_view key) const {
    // Static, so that the reference returned for an absent member stays valid.
    static const Json null;
    const Object& members = Get<Object>("an object");
    const auto found = std::ranges::find(members, key, &Object::value_type::first);
    return found == members.end() ? null : found->second;
}

void Json::Read(int& into) const {
    const std::int64_t number = Get<std::int64_t>("an integer");
    if (!std::in_range<int>(number)) throw SerializationError("JSON: an integer is out of range");
    into = static_cast<int>(number);
}

void Json::Read(double& into) const {
    // A number written as 3 is held as an integer and must still read as 3.0. Beyond 2^53 the
    // conversion may round.
    const std::int64_t* whole = std::get_if<std::int64_t>(&m_value);
    into = whole ? static_cast<double>(*whole) : Get<double>("a number");
}

}  // namespace Stage
