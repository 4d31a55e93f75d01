#include "narrative/rules/WordGenerators.h"

#include "engine/maths/Random.h"

namespace RezazidEruraz::Engine::Generators {
namespace {

constexpr int SyllableCount = 100;
constexpr int SyllableLength = 3;
constexpr std::string_view Syllables =
    "ActtisrifkomAlmnalkilgulAneldurmanAsalmtelsemAvoensumAzalcerzocBarraxamgalBarsulendelaBartardagrisBilk"
    "esgulrylBrourtalnalCamadkessavCormimnogtarCronbanlephinDanarbkilbonDanrishbanmasDuradbartroDurkurki"
    "lkarEladargamondElajacamkessEramrintarFedineholmasFedtalalaronFirmerbriltaGalsenxedanGamthfiramGany";
static_assert(Syllables.size() == SyllableCount * SyllableLength);

constexpr int FewestSyllables = 2;
constexpr int MostSyllables = 4;
constexpr int WordsPerHyphen = 6;

}  // namespace

std::string AlienWordsGenerator::Generate(std::string_view) {
    const int count = Stage::Random::Range(FewestSyllables, MostSyllables + 1);
    const bool hyphenated = Stage::Random::Range(0, WordsPerHyphen) == 1;
    std::string word;
    for (int syllable = 1; syllable <= count; ++syllable) {
        if (hyphenated && syllable == count) word += '-';
        word += Syllables.substr(Stage::Random::Range(0, SyllableCount) * SyllableLength, SyllableLength);
    }
    return word;
}

}  // namespace RezazidEruraz::Engine::Generators
