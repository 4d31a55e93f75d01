/*
 * Checks the settings once, in the constructor, and then cooks settings, words and stories from
 * what it kept. The settings end up as stored fields, while the languages and words form a
 * glossary that goes to the ScriptTerms of each story. A story is compiled anew for each language,
 * and the place of a language in the settings is the index in its file's name. The Cook methods
 * change no member, so they can be called in any order and more than once.
 */
#include "tools/stories/NarrativeSources.h"

#include "engine/assets/Codec.h"
#include "engine/formats/Xml.h"
#include "narrative/files/StoryFiles.h"
#include "tools/stories/PassageCompiler.h"
#include "tools/stories/ScriptCompiler.h"

namespace Wendrake::Tools {

namespace Engine = RezazidEruraz::Engine;
namespace Settings = Engine::Settings;

// The glossary is filled in two steps: words and stories here, the language codes in
// ReadLanguages. The words are not checked until CookWords goes through them.
NarrativeSources::NarrativeSources(const Stage::Node& settings, Stage::Node words, std::vector<std::string> stories)
    : m_glossary{.words = std::move(words), .stories = std::move(stories)} {
    settings.AllowOnly({"encoding", "languages", "scrollingSpeeds", "codedWords"});
    ReadEncoding(settings.At("encoding"));
    ReadLanguages(settings.At("languages"));
    ReadWordStyle(settings.At("codedWords"));
    Set(Settings::textScrollingSpeeds, Stage::Reader().Read<std::vector<float>>(settings.At("scrollingSpeeds")));
}

void NarrativeSources::ReadEncoding(const Stage::Node& encoding) {
    m_encoding = encoding.Text();
    try {
        // Called only so that an unknown name throws now, where the error can be tied to the node
        // it was written in. Encode looks the encoding up again by its name.
        Engine::StoryEncoding::Named(m_encoding);
    } catch (const std::runtime_error& error) {
        encoding.Fail("{}", error.what());
    }
    Set(Settings::serializationMode, m_encoding);
}

void NarrativeSources::ReadLanguages(const Stage::Node& languages) {
    Stage::Nrbf::List<std::string> names;
    // Codes and names are added in step, so one index serves both. `{en: English, fr: French}`
    // makes "en" language 0 and "fr" language 1.
    for (const Stage::Node& language : languages.Entries()) {
        m_glossary.languageCodes.push_back(language.Key());
        names.push_back(language.Text());
    }
    // CookWords takes the first code without asking whether there is one, so an empty list must
    // stop here.
    if (names.empty()) languages.FailExpected("at least one language");
    Set(Settings::languages, std::move(names));
}

void NarrativeSources::ReadWordStyle(const Stage::Node& style) {
    style.AllowOnly({"generator", "upperCase", "color"});
    // The setting holds a full type name, of which the source gives only the last part.
    Set(Settings::codedWordsGeneratorType, {"RezazidEruraz.Engine.Generators." + style.At("generator").Text()});
    Set(Settings::codedWordsToUpper, FlagOf(style, "upperCase"));

    const Stage::Node* color = style.Find("color");
    Helper::Serialization::SerializableColor stored;
    stored.SetColor(color ? Stage::Reader().Read<Stage::Color>(*color) : Stage::Colors::white);
    Set(Settings::codedWordsColor, stored);
    // Tells a white that was written from the white stored when no color is given.
    Set(Settings::codedWordsCustomColor, color != nullptr);
}

std::string NarrativeSources::CookSettings() const {
    return Stage::Nrbf::Encode(Engine::EngineSettingsContainer{m_fields});
}

std::string NarrativeSources::CookWords() const {
    Stage::XmlElement table{"CodedWordsContainer"};
    Stage::XmlElement& words = table.Add("words");
    for (const Stage::Node& source : m_glossary.words.Entries()) {
        AllowKeys(source, {m_glossary.languageCodes.begin(), m_glossary.languageCodes.end()});
        // The first language sets the number of steps. If it has three and another has two, the
        // word is refused, because `learn` stores an index that it counted on one language alone.
        const std::size_t stepCount = source.At(m_glossary.languageCodes.front()).OneOrMore().size();
        Stage::XmlElement& word = words.Add("word");
        word.Add("key", source.Key());
        Stage::XmlElement& values = word.Add("values");
        // Goes by the order of the settings, not that of the word: a `language` element carries no
        // code, so its place is all that says which language it is.
        for (const std::string& code : m_glossary.languageCodes) {
            const Stage::Node& steps = source.At(code);
            if (steps.OneOrMore().size() != stepCount) steps.Fail("every language needs {} steps", stepCount);
            Stage::XmlElement& language = values.Add("language");
            for (const Stage::Node& step : steps.OneOrMore()) language.Add("step", step.Text());
        }
    }
    return table.ToDocument();
}

CookedFiles NarrativeSources::CookStory(std::string_view name, const Stage::Node& source) const {
    if (source.Find("narration")) return CookNarration(name, source);
    source.AllowOnly({"players", "script", "disruptions"});
    const Stage::Node* players = source.Find("players");
    const int playerCount = players ? IntWithin(*players, 1, Engine::PlayersMask::maxPlayers) : 1;
    // The lambda holds references to what is local here, which is sound because Encode calls it
    // before returning.
    return Encode(name, source, playerCount, [&](ScriptTerms& terms) { return CompileScript(name, source, terms); });
}

CookedFiles NarrativeSources::CookNarration(std::string_view name, const Stage::Node& source) const {
    source.AllowOnly({"narration"});
    CookedFiles files;
    for (const Stage::Node& passage : source.At("narration").Entries()) {
        const auto compile = [&](ScriptTerms& terms) { return CompilePassage(passage, terms); };
        files.merge(Encode(fmt::format("{}/{}", name, passage.Key()), source, 1, compile));
    }
    return files;
}

CookedFiles NarrativeSources::Encode(std::string_view name, const Stage::Node& source, int playerCount,
                                     const Compiler& compile) const {
    const Engine::StoryEncoding& encoding = Engine::StoryEncoding::Named(m_encoding);
    CookedFiles files;
    files[Engine::StoryFiles::InfosFile(name)] = encoding.EncodeInfos({static_cast<std::int16_t>(playerCount)});
    for (int language = 0; language < std::ssize(m_glossary.languageCodes); ++language) {
        // Made afresh for each language, so that counters noted while compiling one do not carry
        // over into the next.
        ScriptTerms terms(source, m_glossary, language, playerCount);
        files[Engine::StoryFiles::ObjectsFile(name, language)] = encoding.EncodeObjects(compile(terms));
    }
    return files;
}

}  // namespace Wendrake::Tools
