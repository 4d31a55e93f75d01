#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace Stage {

// A mistake in content. Its text reads "file:line: what is wrong".
class ContentError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// A piece of a YAML file that knows where it was written. Asking it for the wrong kind of value throws `ContentError`.
class Node {
public:
    enum class Kind { Scalar, List, Map };

    // `file` is the name that errors give. Safe from any thread.
    static Node Parse(std::string_view yaml, std::string_view file);

    bool IsScalar() const { return m_kind == Kind::Scalar; }
    bool IsList() const { return m_kind == Kind::List; }
    bool IsMap() const { return m_kind == Kind::Map; }
    // Nothing written, `~` or `null`.
    bool IsNull() const;
    bool IsBool() const;
    bool IsInt() const;
    bool IsNumber() const;
    // "!hash", or empty.
    const std::string& Tag() const { return m_tag; }

    const std::string& Text() const;
    bool Bool() const;
    // Also `!hash Name`.
    int Int() const;
    // Also `inf` and `-inf`.
    float Float() const;

    // A null node has none of either.
    std::span<const Node> Items() const;
    // A map's values in written order, each with its `Key`.
    std::span<const Node> Entries() const;
    // The items of a list; any other node but null stands for a list of itself alone.
    std::span<const Node> OneOrMore() const;
    const std::string& Key() const { return m_key; }
    // Null when the map lacks the key.
    const Node* Find(std::string_view key) const;
    const Node& At(std::string_view key) const;
    // Fails on the first key that is not one of these.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    // Reads `Name: fields`, or a bare `Name`, whose fields are null.
    std::pair<std::string_view, const Node*> AsNamedType() const;

    // A copy in which each `!param name` is the entry of that name in `given`, or else in `defaults`.
    Node WithParameters(const Node* given, const Node* defaults) const;

    // "file:line"
    std::string Where() const;
    template <class... Args>
    [[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) const {
        FailWith(fmt::format(format, std::forward<Args>(args)...));
    }
    // "unknown <what> '<name>'", with the nearest known name if one is close.
    [[noreturn]] void FailUnknown(std::string_view what, std::string_view name,
                                  std::span<const std::string_view> known) const;
    // "expected <what>, found ..."
    [[noreturn]] void FailExpected(std::string_view what) const;

private:
    friend class YamlParser;

    [[noreturn]] void FailWith(std::string_view message) const;
    bool IsPlain() const { return IsScalar() && !m_quoted && m_tag.empty(); }
    void SubstituteParameters(const Node* given, const Node* defaults);

    std::string m_key;
    std::string m_text;
    std::string m_tag;
    std::vector<Node> m_children;
    std::string_view m_file;
    int m_line = 0;
    Kind m_kind = Kind::Scalar;
    bool m_quoted = false;
};

// "; did you mean 'x'?" when a known name is close to `name`, else nothing.
std::string SuggestionFor(std::string_view name, std::span<const std::string_view> known);

}  // namespace Stage
