#include "toolkit/ui/InputValidation.h"

#include "engine/Stage.h"
#include "engine/core/RealTime.h"
#include "engine/formats/Regex.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace Helper::UI {
namespace {

constexpr float typingPause = 1;  // seconds

bool IsEmpty(const Stage::Ref<Stage::InputField>& field) {
    return field->Content().empty();
}

bool IsUnfinished(const Stage::Ref<InputValidation>& input) {
    return input->GetObject().IsActive() && (input->error() || IsEmpty(input->inputField()));
}

}  // namespace

void InputValidation::Describe(Stage::Type<InputValidation>& type) {
    type.Field("pattern", &InputValidation::pattern)
        .Field("onShowErrorMessage", &InputValidation::onShowErrorMessage)
        .Field("onHideErrorMessage", &InputValidation::onHideErrorMessage);
}

void InputValidation::OnCreate() {
    m_inputField = GetComponentInChildren<Stage::InputField>();
}

void InputValidation::OnStart() {
    m_inputField->onEndEdit.Join(this, &InputValidation::OnLostFocus);
    m_inputField->onValueChanged.Join(this, &InputValidation::OnValueChanged);
    SetEnabled(false);
}

void InputValidation::OnValueChanged(const std::string& text) {
    m_error = !IsValid(text, false);
    m_timer = 0;
    SetEnabled(true);
}

void InputValidation::OnFrame() {
    m_timer += Stage::RealTime::DeltaFor(*this);
    if (m_timer <= typingPause) return;
    OnStopWriting();
    SetEnabled(false);
}

void InputValidation::OnStopWriting() {
    m_error = !IsValid(m_inputField->Content(), true);
}

void InputValidation::OnLostFocus(const std::string& text) {
    m_error = !IsValid(text, true);
    SetEnabled(false);
}

bool InputValidation::IsValid(const std::string& text, bool errorMessage) {
    onHideErrorMessage.Raise();
    if (text.empty()) return false;
    if (Matches(text)) return true;
    if (errorMessage) onShowErrorMessage.Raise();
    return false;
}

// A pattern that does not compile, or a search that is given up, is logged and matches nothing.
bool InputValidation::Matches(const std::string& text) const {
    bool matches = false;
    Stage::Contain(*this, [&] { matches = Stage::Regex(pattern).IsMatch(text); });
    return matches;
}

void InputValidationButton::Describe(Stage::Type<InputValidationButton>& type) {
    type.Field("inputs", &InputValidationButton::inputs).Field("fields", &InputValidationButton::fields);
}

void InputValidationButton::OnCreate() {
    m_button = GetComponent<Stage::Button>();
    m_button->interactable = false;
}

void InputValidationButton::OnFrame() {
    m_button->interactable = std::ranges::none_of(inputs, IsUnfinished) && std::ranges::none_of(fields, IsEmpty);
}

}  // namespace Helper::UI
