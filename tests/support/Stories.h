#pragma once

#include "narrative/model/IFictionObject.h"
#include "support/Game.h"
#include "tools/stories/NarrativeSources.h"

namespace Testing {

// Gives a test's game stories of its own, in English, French and Chinese (`text:` stands for all three). Make it before
// the first scene loads, because the settings are read once. A story may load those that are named in `loadable`.
class Stories {
public:
    struct Options {
        std::string encoding = "Protobuf";
        std::string words;  // the source of the coded words
        std::string wordStyle = "{generator: AlienWordsGenerator}";
        std::vector<std::string> loadable;
    };

    explicit Stories(const Game& game) : Stories(game, Options()) {}
    Stories(const Game& game, const Options& options);

    // From a readable source; throws a ContentError for a mistake in it.
    void Write(std::string_view name, std::string_view source) const;
    // From objects as they stand, in the first language.
    void Write(std::string_view name, const RezazidEruraz::Engine::FictionObjects& objects, int players = 1) const;

private:
    const Game& m_game;
    std::string m_encoding;
    Wendrake::Tools::NarrativeSources m_sources;
};

}  // namespace Testing
