/*
 * Builds a random word by joining three-letter pieces cut from one long string, ignoring the word
 * it is given.
 */
#include "narrative/rules/WordGenerators.h"

#include "engine/maths/Random.h"

namespace RezazidEruraz::Engine::Generators {
namespace {

constexpr int syllableCount = 100;
constexpr int syllableLength = 3;
constexpr std::string_view syllables =
    "ActtisrifkomAlmnalkilgulAneldurmanAsalmtelsemAvoensumAzalcerzocBarraxamgalBarsulendelaBartardagrisBilk"
    "esgulrylBrourtalnalCamadkessavCormimnogtarCronbanlephinDanarbkilbonDanrishbanmasDuradbartroDurkurki"
    "lkarEladargamondElajacamkessEramrintarFedineholmasFedtalalaronFirmerbriltaGalsenxedanGamthfiramGany";
// A piece of another length would shift those after it; this check catches a wrong total.
static_assert(syllables.size() == syllableCount * syllableLength);

constexpr int fewestSyllables = 2;
constexpr int mostSyllables = 4;
constexpr int wordsPerHyphen = 6;

}  // namespace

std::string AlienWordsGenerator::Generate(std::string_view) {
    // The upper bound is excluded, hence the added one.
    const int count = Stage::Random::Range(fewestSyllables, mostSyllables + 1);
    // True for one of six equally likely draws.
    const bool hyphenated = Stage::Random::Range(0, wordsPerHyphen) == 1;
    std::string word;
    for (int syllable = 1; syllable <= count; ++syllable) {
        if (hyphenated && syllable == count) word += '-';
        // A draw of 5 takes characters 15 to 17.
        word += syllables.substr(Stage::Random::Range(0, syllableCount) * syllableLength, syllableLength);
    }
    return word;
}

}  // namespace RezazidEruraz::Engine::Generators
