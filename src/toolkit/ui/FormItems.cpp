#include "toolkit/ui/FormItems.h"

#include "engine/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "toolkit/ui/ListItem.h"

namespace Helper::UI {

std::optional<std::string> Item::ValueAsText() const {
    if (const auto* number = std::get_if<int>(&m_value)) return std::to_string(*number);
    if (const auto* text = std::get_if<std::string>(&m_value)) return *text;
    if (const auto* entry = std::get_if<Stage::Ref<IListItem>>(&m_value)) return (*entry)->sceneObject().Name();
    return std::nullopt;
}

void Item::SetValue(Value newValue) {
    m_value = std::move(newValue);
    Change();
}

void MultipleChoice::Describe(Stage::Type<MultipleChoice>& type) {
    type.Field("defaultButton", &MultipleChoice::defaultButton).Operation("Select", &MultipleChoice::Select);
}

void MultipleChoice::OnCreate() {
    m_buttons = GetComponentsInChildren<Stage::Button>();
}

void MultipleChoice::OnStart() {
    for (int index = 0; index < std::ssize(m_buttons); ++index) {
        m_buttons[index]->onClick.Join(this, [this, index] { Select(index); });
    }
    Select(defaultButton);
}

void MultipleChoice::Select(int index) {
    const Stage::Ref<Stage::Button> chosen = m_buttons.at(index);
    for (const Stage::Ref<Stage::Button>& button : m_buttons) button->interactable = button != chosen;
    SetValue(index);
}

void TextField::OnCreate() {
    GetComponentInChildren<Stage::InputField>()->onValueChanged.Join(
        this, [this](const std::string& text) { SetValue(text); });
}

void ConfirmValueButton::Describe(Stage::Type<ConfirmValueButton>& type) {
    type.Field("items", &ConfirmValueButton::items);
}

void ConfirmValueButton::OnCreate() {
    m_button = GetComponent<Stage::Button>();
    for (const Stage::Ref<Item>& item : items) item->OnChange.Join(this, &ConfirmValueButton::Evaluate);
    Evaluate();
}

void ConfirmValueButton::Evaluate() {
    m_button->interactable = std::ranges::all_of(items, &Item::HasValue);
}

}  // namespace Helper::UI
