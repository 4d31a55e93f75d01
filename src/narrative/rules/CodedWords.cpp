/*
 * Loads the table of coded words and gives each word a generated form that stands in until a
 * translation step is chosen. OnBecomeInstance creates the generator named in the settings, then
 * builds the words from the XML in the story's language. After that, UpdateTraduction picks a step
 * by key and GetWordValue reads the outcome. CodedWords::Get reads the same table without needing
 * a generator or a story.
 */
#include "narrative/rules/CodedWords.h"

#include <algorithm>

#include "engine/formats/Xml.h"
#include "narrative/files/EngineSettings.h"
#include "narrative/rules/Story.h"
#include "toolkit/utilities/AppUtility.h"

namespace RezazidEruraz::Engine {
namespace {

std::vector<Stage::XmlElement> ReadWords() {
    const auto table = Stage::XmlElement::Parse(ReadRequiredFile(CodedWords::file));
    if (table.name != "CodedWordsContainer") throw Stage::CastError("The coded words are not a CodedWordsContainer");
    return table.Child("words").children;
}

}  // namespace

CodedWord::CodedWord(const Stage::XmlElement& word, std::string coded, int language)
    : m_key(word.Child("key").text), m_coded(std::move(coded)) {
    const std::vector<Stage::XmlElement>& languages = word.Child("values").children;
    // Without languages the word has no steps, and SetTraduction leaves it coded.
    if (languages.empty()) return;
    if (language >= 0 && language < std::ssize(languages)) {
        for (const Stage::XmlElement& step : languages[language].children) m_traductions.push_back(step.text);
    }
    // The first language sets the number of steps. If it has three and the chosen one has two, the
    // third is empty; surplus steps are dropped.
    m_traductions.resize(languages.front().children.size());
}

void CodedWord::SetTraduction(int index) {
    if (m_traductions.empty()) return;
    // With three steps, index 7 picks the last and -1 the first. An empty step makes GetValue fall
    // back to the coded form.
    m_currentTrad = m_traductions[std::clamp(index, 0, static_cast<int>(m_traductions.size()) - 1)];
}

std::vector<CodedWord> CodedWords::Get() {
    std::vector<CodedWord> words;
    for (const Stage::XmlElement& word : ReadWords()) words.emplace_back(word, "", 0);
    return words;
}

void CodedWords::OnBecomeInstance() {
    const std::string& type = EngineSettings::Get(Settings::codedWordsGeneratorType).fullName;
    // The generator has to exist before the words are built, because GenerateCoded throws without
    // one.
    m_generator = Helper::Utilities::AppUtility::CreateSubClassOf<ICodedWordsGenerator>(Stage::Stored::ShortName(type));
    if (!m_generator) throw std::runtime_error(fmt::format("'{}' is not a generator of coded words", type));

    const int language = Story::Current() ? Story::Current()->CurrentLang() : 0;
    for (const Stage::XmlElement& word : ReadWords()) {
        // The coded form is generated once and kept, so a word reads the same each time it is
        // shown by this instance.
        m_words.emplace_back(word, GenerateCoded(word.Child("key").text), language);
    }
}

std::string CodedWords::GetWordValue(std::string_view key) const {
    const auto word = std::ranges::find(m_words, key, &CodedWord::Key);
    return word == m_words.end() ? "" : word->GetValue();
}

void CodedWords::UpdateTraduction(std::string_view key, int index) {
    // Words that share a key are all updated, while GetWordValue reads the first of them.
    for (CodedWord& word : m_words) {
        if (word.Key() == key) word.SetTraduction(index);
    }
}

std::string CodedWords::GenerateCoded(std::string_view from) const {
    if (!m_generator) throw std::runtime_error("The coded words have no generator");
    return m_generator->Generate(from);
}

}  // namespace RezazidEruraz::Engine
