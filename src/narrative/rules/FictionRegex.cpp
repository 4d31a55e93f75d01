/*
 * Replaces the tags in a text with what the registered resolvers make of them. Substitute hands
 * each match of the pattern to Apply, which splits it at spaces, reads the type number and passes
 * the parts to the first resolver of that type. The pattern and the resolvers are kept together
 * and shared between calls.
 */
#include "narrative/rules/FictionRegex.h"

#include <charconv>
#include <ranges>

#include <fmt/format.h>

#include "engine/core/RunState.h"
#include "engine/formats/Regex.h"
#include "narrative/rules/MatchResolvers.h"
#include "toolkit/utilities/AppUtility.h"

namespace RezazidEruraz::Engine::FictionRegex {
namespace {

constexpr std::size_t typePart = 1;

struct Substitution {
    // A match ends at the first '>' and needs something inside, so an empty pair of brackets stays
    // in the text.
    Stage::Regex pattern{"<[^>]+>"};
    std::vector<std::unique_ptr<FictionMatchResolver>> resolvers =
        Helper::Utilities::AppUtility::GetSubClassInstancesOf<FictionMatchResolver>();
};

Stage::RunState<Substitution> substitution;

std::optional<int> TypeOf(std::span<const std::string_view> parts) {
    if (parts.size() <= typePart) return std::nullopt;
    const std::string_view digits = parts[typePart];
    int type = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), type);
    // The part must be a number to its end. If the type comes last, its closing bracket is still
    // attached and the tag is refused.
    return error == std::errc() && end == digits.end() ? std::optional(type) : std::nullopt;
}

// The brackets are split with the rest, so a key that comes last keeps its '>'.
std::string Apply(std::string_view tag) {
    // The parts are views into the tag. Two spaces in a row make an empty part, which shifts those
    // after it.
    std::vector<std::string_view> parts;
    for (const auto part : std::views::split(tag, ' ')) parts.emplace_back(part.begin(), part.end());
    const std::optional<int> type = TypeOf(parts);
    if (!type) throw std::runtime_error(fmt::format("{} is not a dynamic-text tag", tag));
    for (const auto& resolver : substitution->resolvers) {
        if (resolver->Type() == *type) return resolver->Resolve(parts);
    }
    return {};
}

}  // namespace

std::string Substitute(std::string_view input) {
    return substitution->pattern.Replace(input, Apply);
}

}  // namespace RezazidEruraz::Engine::FictionRegex
