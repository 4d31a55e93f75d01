#pragma once

#include <string>
#include <vector>

#include "narrative/rules/WordGenerators.h"
#include "toolkit/utilities/SceneSingleton.h"

namespace Stage {
struct XmlElement;
}

namespace RezazidEruraz::Engine {

// A word of the invented language, which reads as gibberish until one of its translation steps is shown.
class CodedWord {
public:
    CodedWord(const Stage::XmlElement& word, std::string coded, int language);

    const std::string& Key() const { return m_key; }
    const std::string& Coded() const { return m_coded; }
    const std::string& Trad() const { return m_currentTrad; }
    // The steps; one that the language lacks is empty.
    const std::vector<std::string>& Values() const { return m_traductions; }

    const std::string& GetValue() const { return m_currentTrad.empty() ? m_coded : m_currentTrad; }
    // The index is clamped to the steps.
    void SetTraduction(int index);

private:
    std::string m_key;
    std::string m_coded;
    std::string m_currentTrad;
    std::vector<std::string> m_traductions;
};

// The coded words of a scene, in the language of the story that first needed them. The next scene makes them anew.
class CodedWords final : public Helper::Utilities::SceneSingleton<CodedWords> {
public:
    static constexpr const char* objectName = "Coded Words";
    static constexpr const char* file = "Rezazid Eruraz/CodedWords.xml";

    // The table as it is stored: in the first language, without coded forms.
    static std::vector<CodedWord> Get();

    // Empty for an unknown key.
    std::string GetWordValue(std::string_view key) const;
    void UpdateTraduction(std::string_view key, int index);
    std::string GenerateCoded(std::string_view from) const;

private:
    void OnBecomeInstance() override;

    std::vector<CodedWord> m_words;
    std::unique_ptr<ICodedWordsGenerator> m_generator;
};

}  // namespace RezazidEruraz::Engine
