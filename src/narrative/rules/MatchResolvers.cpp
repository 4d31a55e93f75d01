/*
 * Supplies the texts for dynamic-text tags: the current form of a coded word, or a counter's
 * value. A resolver is chosen by the hash of its keyword, and takes its key from the third part of
 * the split tag.
 */
#include "narrative/rules/MatchResolvers.h"

#include "engine/core/NameHash.h"
#include "engine/maths/Scalars.h"
#include "engine/text/LetterCase.h"
#include "narrative/files/EngineSettings.h"
#include "narrative/rules/CodedWords.h"
#include "narrative/rules/Story.h"

namespace RezazidEruraz::Engine {
namespace {

constexpr std::size_t keyPart = 2;

std::string HexOf(const Stage::Color& color) {
    // The clamp keeps a channel to two digits: 0.2 gives 33 and 1 gives FF, but an unclamped 2
    // would give 1FE. Alpha is left out.
    const auto byte = [](float channel) { return Stage::RoundToInt(Stage::Clamp01(channel) * UINT8_MAX); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

}  // namespace

FictionMatchResolver::FictionMatchResolver(std::string_view keyword) : m_type(Stage::NameHash(keyword)) {}

std::string_view FictionMatchResolver::KeyOf(std::span<const std::string_view> parameters) {
    if (parameters.size() <= keyPart) {
        throw std::runtime_error(fmt::format("{} has no key", fmt::join(parameters, " ")));
    }
    // The result is a view into the tag's text and must not outlive it.
    return parameters[keyPart];
}

std::string MatchResolvers::CodedWordResolver::Resolve(std::span<const std::string_view> parameters) {
    std::string value = CodedWords::instance()->GetWordValue(KeyOf(parameters));
    // The case changes before the colour markup is added, so the markup itself stays as written.
    if (EngineSettings::Get(Settings::codedWordsToUpper)) value = Stage::ToUpper(value);
    if (!EngineSettings::Get(Settings::codedWordsCustomColor)) return value;
    return fmt::format("<color=#{}>{}</color>", HexOf(EngineSettings::Get(Settings::codedWordsColor).Color()), value);
}

std::string MatchResolvers::CounterResolver::Resolve(std::span<const std::string_view> parameters) {
    // Counters are held by the hashes of their names, so the key is hashed before the lookup.
    const int counter = Stage::NameHash(KeyOf(parameters));
    return std::to_string(Story::Current() ? Story::Current()->GetCounterValue(counter) : -1);
}

}  // namespace RezazidEruraz::Engine
