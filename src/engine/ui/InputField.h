#pragma once

#include <string>

#include "engine/core/SceneEvent.h"
#include "engine/ui/Selectable.h"

namespace Stage {

class Text;

// One line of text that the player types. A tap or a submit begins editing; Return, Escape or selecting something else
// ends it. A text too long for its box slides to keep the caret in view.
class InputField : public Selectable {
public:
    static void Describe(Type<InputField>& type);

    const std::string& Content() const { return m_content; }
    // Cut to the limit; a change raises `onValueChanged`.
    void SetContent(const std::string& content);

    void OnPointerClick(const PointerEvent& event) override;
    void OnSubmit() override;
    void OnDeselect() override { EndEditing(); }

    Ref<Text> display;         // when empty, the last text below its object
    Ref<Graphic> placeholder;  // shown while the field is empty
    int characterLimit = 0;    // 0 for none
    SceneEventOf<const std::string&> onValueChanged;
    SceneEventOf<const std::string&> onEndEdit;

private:
    void OnCreate() override;
    void OnFrame() override;

    void BeginEditing();
    void EndEditing();
    void HandleKey(Key key);
    void Replace(std::size_t first, std::size_t count, std::string_view typed);
    void MoveCaret(std::size_t place);
    void ShowContent();
    void ShowCaret();

    std::string m_content;
    Ref<Graphic> m_caret;
    std::size_t m_caretPlace = 0;  // in characters, as is the next
    std::size_t m_firstShown = 0;
    double m_caretMovedAt = 0;
    std::int64_t m_submitFrame = -1;
    bool m_editing = false;
};

}  // namespace Stage
