/*
 * Wraps PCRE2 to search UTF-8 text and to replace matches through a callback. The constructor
 * compiles the pattern once and sets the limits that every search then runs under; copies of a
 * Regex share that compiled state. IsMatch and Replace both go through Find, which reports no
 * match as an empty optional and any other failure as an exception.
 */
#include "engine/formats/Regex.h"

#include <array>
#include <optional>
#include <stdexcept>

// Has to come before pcre2.h, which picks its function names by it.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <fmt/format.h>
#include <pcre2.h>

#include "engine/core/Utf8.h"

namespace Stage {
namespace {

constexpr std::uint32_t matchLimit = 1'000'000;
constexpr std::uint32_t heapLimitKibibytes = 16 * 1024;
// The alternative forms allow \uFFFF, as patterns for input fields are commonly written.
constexpr std::uint32_t options = PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF | PCRE2_ALT_BSUX;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

PCRE2_SPTR Units(std::string_view text) {
    // An empty view may hold a null pointer, so it is swapped for a real one.
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

}  // namespace

class Regex::Compiled {
public:
    struct Match {
        std::size_t begin;
        std::size_t end;
    };

    explicit Compiled(std::string_view pattern) : m_pattern(pattern) {
        int error = 0;
        PCRE2_SIZE offset = 0;
        m_code.reset(pcre2_compile(Units(pattern), pattern.size(), options, &error, &offset, nullptr));
        if (!m_code) Fail(error);
        pcre2_set_match_limit(m_limits.get(), matchLimit);
        pcre2_set_heap_limit(m_limits.get(), heapLimitKibibytes);
    }

    // Takes the whole text and an offset, not the remainder alone, so that lookbehinds and anchors
    // see what comes before.
    std::optional<Match> Find(std::string_view text, std::size_t from) const {
        const Owned<pcre2_match_data> data(pcre2_match_data_create(1, nullptr), pcre2_match_data_free);
        const int result = pcre2_match(m_code.get(), Units(text), text.size(), from, 0, data.get(), m_limits.get());
        if (result == PCRE2_ERROR_NOMATCH) return std::nullopt;
        // The match data has room for one pair of bounds, so a pattern with groups gives 0 here,
        // which is still a match.
        if (result < 0) Fail(result);
        const PCRE2_SIZE* bounds = pcre2_get_ovector_pointer(data.get());
        return Match{bounds[0], bounds[1]};
    }

private:
    [[noreturn]] void Fail(int error) const {
        std::array<char, 256> reason{};
        pcre2_get_error_message(error, reinterpret_cast<PCRE2_UCHAR*>(reason.data()), reason.size());
        throw std::runtime_error(fmt::format("Regular expression '{}': {}", m_pattern, reason.data()));
    }

    std::string m_pattern;
    Owned<pcre2_code> m_code{nullptr, pcre2_code_free};
    Owned<pcre2_match_context> m_limits{pcre2_match_context_create(nullptr), pcre2_match_context_free};
};

Regex::Regex(std::string_view pattern) : m_compiled(std::make_shared<Compiled>(pattern)) {}

bool Regex::IsMatch(std::string_view text) const {
    return m_compiled->Find(text, 0).has_value();
}

std::string Regex::Replace(std::string_view text,
                           const std::function<std::string(std::string_view)>& replacement) const {
    std::string result;
    std::size_t copied = 0;
    std::size_t from = 0;
    while (const auto match = m_compiled->Find(text, from)) {
        result += text.substr(copied, match->begin - copied);
        result += replacement(text.substr(match->begin, match->end - match->begin));
        from = copied = match->end;
        if (match->begin < match->end) continue;
        // An empty match would be found again where it is.
        if (from == text.size()) break;
        // Only the search moves on; `copied` stays, so the skipped character goes out with the
        // next stretch. Replacing b* by - in "abc" gives "-a--c-".
        Utf8::Next(text, from);
    }
    return result.append(text.substr(copied));
}

}  // namespace Stage
