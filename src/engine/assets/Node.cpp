/*
 * Tests a parsed YAML node, converts it to plain values and looks things up in it. A list's items
 * and a map's entries sit in the same vector of children, and the kind tells which they are.
 * Getters check the node before they convert it, and each failure ends in FailWith, which puts the
 * file and line before the message. Templates also rely on it for copies with their parameters
 * filled in.
 */
#include "engine/assets/Node.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>
#include <optional>

#include "engine/core/NameHash.h"

namespace Stage {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    // from_chars does not accept a leading plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be used up, so "12px" is no number. Values out of range and nan are
    // refused too.
    return error == std::errc() && stop == end && !std::isnan(number) ? std::optional(number) : std::nullopt;
}

// The fewest insertions, deletions and substitutions between two names, whatever their case.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    // tolower is undefined for negative values, which a plain char may hold, hence the cast.
    const auto lower = [](char letter) { return std::tolower(static_cast<unsigned char>(letter)); };
    // One row of the edit table is enough: row[j] is the distance from the letters of `a` so far
    // to the first j letters of `b`. `diagonal` keeps the value that row[j - 1] had before this
    // letter.
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char letter : a) {
        std::size_t diagonal = row[0]++;
        for (std::size_t j = 1; j < row.size(); ++j) {
            const std::size_t substituted = diagonal + (lower(letter) != lower(b[j - 1]));
            diagonal = row[j];
            row[j] = std::min({substituted, row[j] + 1, row[j - 1] + 1});
        }
    }
    return row.back();
}

}  // namespace

std::string SuggestionFor(std::string_view name, std::span<const std::string_view> known) {
    const auto distanceTo = [name](std::string_view other) { return EditDistance(name, other); };
    const auto nearest = std::ranges::min_element(known, {}, distanceTo);
    // Half of the name's length, held between 1 and 3: 4 letters allow 2 edits, and 20 letters
    // allow 3.
    const std::size_t tolerance = std::clamp<std::size_t>(name.size() / 2, 1, 3);
    if (nearest == known.end() || distanceTo(*nearest) > tolerance) return {};
    return fmt::format("; did you mean '{}'?", *nearest);
}

bool Node::IsNull() const {
    // A quoted "null" or "" is a text, since only unquoted and untagged scalars are plain.
    return IsPlain() && (m_text.empty() || m_text == "~" || m_text == "null");
}

bool Node::IsBool() const {
    return IsPlain() && (m_text == "true" || m_text == "false");
}

bool Node::IsInt() const {
    // A !hash name counts as a whole number but not for IsNumber, so Float refuses it.
    return (IsScalar() && m_tag == "!hash") || (IsPlain() && ParseNumber<int>(m_text));
}

bool Node::IsNumber() const {
    return IsPlain() && ParseNumber<float>(m_text);
}

const std::string& Node::Text() const {
    if (!IsScalar()) FailExpected("a text");
    return m_text;
}

bool Node::Bool() const {
    if (!IsBool()) FailExpected("true or false");
    return m_text == "true";
}

int Node::Int() const {
    if (!IsInt()) FailExpected("a whole number");
    // IsInt has passed, so an empty tag means that the text parses and there is a number to take.
    return m_tag.empty() ? *ParseNumber<int>(m_text) : NameHash(m_text);
}

float Node::Float() const {
    const std::optional<float> number = IsPlain() ? ParseNumber<float>(m_text) : std::nullopt;
    if (!number) FailExpected("a number");
    return *number;
}

std::span<const Node> Node::Items() const {
    if (!IsList() && !IsNull()) FailExpected("a list");
    return m_children;
}

std::span<const Node> Node::Entries() const {
    if (!IsMap() && !IsNull()) FailExpected("a map");
    return m_children;
}

std::span<const Node> Node::OneOrMore() const {
    // Null goes through Items and gives an empty span. The span of one points at this node and
    // must not outlive it.
    return IsList() || IsNull() ? Items() : std::span(this, 1);
}

const Node* Node::Find(std::string_view key) const {
    const std::span<const Node> entries = Entries();
    const auto found = std::ranges::find(entries, key, &Node::m_key);
    return found == entries.end() ? nullptr : &*found;
}

const Node& Node::At(std::string_view key) const {
    const Node* entry = Find(key);
    if (!entry) Fail("'{}' is missing", key);
    return *entry;
}

void Node::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const Node& entry : Entries()) {
        // Fails on the entry, not on the map, so that the message gives the line of the wrong key.
        if (std::ranges::find(keys, entry.m_key) == keys.end()) entry.FailUnknown("key", entry.m_key, keys);
    }
}

std::pair<std::string_view, const Node*> Node::AsNamedType() const {
    if (IsScalar()) return {m_text, nullptr};
    if (!IsMap() || m_children.size() != 1) FailExpected("one type's name, with its fields under it");
    return {m_children.front().m_key, &m_children.front()};
}

Node Node::WithParameters(const Node* given, const Node* defaults) const {
    // The original stays as it is for the next use. `defaults` may also be a part of it, and must
    // not change during the walk.
    Node copy = *this;
    copy.SubstituteParameters(given, defaults);
    return copy;
}

void Node::SubstituteParameters(const Node* given, const Node* defaults) {
    if (m_tag != "!param") {
        for (Node& child : m_children) child.SubstituteParameters(given, defaults);
        return;
    }
    // The declaration is required even when a value is given. What is then put in is not searched
    // for further parameters.
    const Node* declared = defaults ? defaults->Find(Text()) : nullptr;
    if (!declared) Fail("the parameter '{}' is not declared under 'parameters'", Text());
    const Node* value = given ? given->Find(Text()) : nullptr;

    // The key says which field this node fills, and the assignment would overwrite it with the
    // parameter's name. The file and line do come from the value, so later errors point to where
    // it was written.
    std::string key = std::move(m_key);
    *this = value ? *value : *declared;
    m_key = std::move(key);
}

std::string Node::Where() const {
    return fmt::format("{}:{}", m_file, m_line);
}

void Node::FailWith(std::string_view message) const {
    throw ContentError(fmt::format("{}: {}", Where(), message));
}

void Node::FailUnknown(std::string_view what, std::string_view name, std::span<const std::string_view> known) const {
    Fail("unknown {} '{}'{}", what, name, SuggestionFor(name, known));
}

void Node::FailExpected(std::string_view what) const {
    // Null is a scalar too, so it has to be tested first.
    if (IsNull()) Fail("expected {}, found nothing", what);
    if (IsScalar()) Fail("expected {}, found '{}{}{}'", what, m_tag, m_tag.empty() ? "" : " ", m_text);
    Fail("expected {}, found a {}", what, IsList() ? "list" : "map");
}

}  // namespace Stage
