#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"

namespace Stage {
class Button;
class InputField;
}  // namespace Stage

namespace Helper::UI {

// Tests the input field below it against a pattern. It complains only once the player has stopped typing or left the
// field, and never about an empty one. It is enabled only while it waits for the typing to stop.
class InputValidation : public Stage::Component {
public:
    static void Describe(Stage::Type<InputValidation>& type);

    bool error() const { return m_error; }
    Stage::Ref<Stage::InputField> inputField() const { return m_inputField; }

    std::string pattern;  // a regular expression, which may match anywhere
    Stage::SceneEvent onShowErrorMessage;
    Stage::SceneEvent onHideErrorMessage;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    virtual void OnValueChanged(const std::string& text);
    virtual void OnLostFocus(const std::string& text);
    virtual void OnStopWriting();
    virtual bool IsValid(const std::string& text, bool errorMessage);

private:
    bool Matches(const std::string& text) const;

    Stage::Ref<Stage::InputField> m_inputField;
    float m_timer = 0;  // seconds since the last change
    bool m_error = false;
};

// Unlocks the button on its object while a form is filled in and valid. Validations that are not shown do not count.
class InputValidationButton : public Stage::Component {
public:
    static void Describe(Stage::Type<InputValidationButton>& type);

    std::vector<Stage::Ref<InputValidation>> inputs;
    std::vector<Stage::Ref<Stage::InputField>> fields;  // these need only hold something

private:
    void OnCreate() override;
    void OnFrame() override;

    Stage::Ref<Stage::Button> m_button;
};

}  // namespace Helper::UI
