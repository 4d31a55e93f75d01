#pragma once

#include <string>
#include <string_view>

#include "engine/core/SceneEvent.h"
#include "engine/ui/Text.h"

namespace Helper::UI {

// A text that shows one entry of the current language's table: at once, or letter by letter like a typewriter.
class MultilangText : public Stage::Text {
public:
    enum class ForceSize { None, ForceMaj, ForceMin };  // as written, upper case, lower case

    static void Describe(Stage::Type<MultilangText>& type);

    // Makes every widget that was created read its entry again.
    static void ChangeLanguage(std::string_view language);

    void SetIndex(int newIndex);
    // Empties the text and starts the reveal.
    void LauchWriting();
    // A reveal step that appends one character, so lines wrap as they grow. Answers whether the reveal has ended.
    bool writeOneCharacerOLD();

    bool writeProgressivly = false;
    float speed = 1;  // characters a second
    bool isWriting = false;
    int index = 0;
    ForceSize forceSize = ForceSize::None;
    Stage::SceneEvent onEndWrite;
    // After every reading of the entry, with the text then shown.
    Stage::Event<const std::string&> onLangChanged;

private:
    void OnCreate() override;
    void OnFrame() override;

    void UpdateText();
    void AdvanceReveal();
    void EndReveal();

    std::string m_textBuffer;
    float m_timer = 0;
    size_t m_writingIndex = 0;
    int m_previousIndex = 0;
};

}  // namespace Helper::UI
