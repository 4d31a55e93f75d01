/*
 * Cooks narrative data and writes it into the content of a test's game. The constructor writes the
 * settings and the coded words, and each Write then adds a story. Readable sources go through
 * m_sources, while ready-made objects are encoded here directly.
 */
#include "support/Stories.h"

#include "narrative/files/StoryFiles.h"
#include "narrative/rules/CodedWords.h"

namespace Testing {
namespace {

using namespace RezazidEruraz::Engine;

Stage::Node SettingsFor(const Stories::Options& options) {
    return Stage::Node::Parse(fmt::format("encoding: {}\n"
                                          "languages: {{en: English, fr: French, zh: Chinese}}\n"
                                          "scrollingSpeeds: [0.07, 0.03, 0.015, 0.005]\n"
                                          "codedWords: {}\n",
                                          options.encoding, options.wordStyle),
                              "settings");
}

}  // namespace

Stories::Stories(const Game& game, const Options& options)
    : m_game(game),
      m_encoding(options.encoding),
      m_sources(SettingsFor(options), Stage::Node::Parse(options.words, "words"), options.loadable) {
    game.WriteContent(EngineSettings::file, m_sources.CookSettings());
    game.WriteContent(CodedWords::file, m_sources.CookWords());
}

void Stories::Write(std::string_view name, std::string_view source) const {
    for (const auto& [file, bytes] : m_sources.CookStory(name, Stage::Node::Parse(source, name))) {
        m_game.WriteContent(file, bytes);
    }
}

void Stories::Write(std::string_view name, const FictionObjects& objects, int players) const {
    // This path goes round m_sources, so it looks up the encoding by the same name that
    // SettingsFor put into the settings.
    const StoryEncoding& encoding = StoryEncoding::Named(m_encoding);
    // Braces refuse to narrow an int, hence the cast; `players` must fit in 16 bits.
    m_game.WriteContent(StoryFiles::InfosFile(name), encoding.EncodeInfos({static_cast<std::int16_t>(players)}));
    m_game.WriteContent(StoryFiles::ObjectsFile(name, 0), encoding.EncodeObjects(objects));
}

}  // namespace Testing
