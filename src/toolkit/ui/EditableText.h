#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace Stage {
class Text;
}

namespace Helper::UI {

// Puts values in the place of named placeholders in the text on its object.
class EditableText : public Stage::Component {
public:
    struct EditablePart {
        static void Describe(Stage::Type<EditablePart>& type);

        void Reset() { currentTarget = target; }

        std::string key;            // what callers name it by
        std::string target;         // the placeholder, as the text has it
        std::string currentTarget;  // what stands in its place now
    };

    static void Describe(Stage::Type<EditableText>& type);

    // A part whose place is empty cannot be found again until the text is next read, and is skipped.
    void UpdatePart(std::string_view key, std::string_view text);
    // A freshly read text holds the placeholders again.
    void OnLangChanged(const std::string& text);

    std::vector<EditablePart> parts;

private:
    void OnCreate() override;

    Stage::Ref<Stage::Text> m_text;
};

}  // namespace Helper::UI
