#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Stage {
class Button;
}

namespace Helper::UI {

class IListItem;

// A widget of a form: it holds a value, or none yet, and tells when that changes.
class Item : public Stage::Component {
public:
    using Value = std::variant<std::monostate, int, std::string, Stage::Ref<IListItem>>;

    const Value& value() const { return m_value; }
    bool HasValue() const { return !std::holds_alternative<std::monostate>(m_value); }
    // A number in decimal, a list's entry by the name of its object.
    std::optional<std::string> ValueAsText() const;

    void Change() const { OnChange.Raise(); }

    Stage::Event<> OnChange;

protected:
    Item() = default;

    void SetValue(Value newValue);

private:
    Value m_value;
};

// A row of buttons of which one is chosen, and locked. The value is its index.
class MultipleChoice : public Item {
public:
    static void Describe(Stage::Type<MultipleChoice>& type);

    // Throws for an index outside the buttons.
    void Select(int index);

    int defaultButton = 0;

private:
    void OnCreate() override;
    void OnStart() override;

    std::vector<Stage::Ref<Stage::Button>> m_buttons;
};

// The text of the input field below it, from its first change on.
class TextField : public Item {
    void OnCreate() override;
};

// Unlocks the button on its object once every item has a value.
class ConfirmValueButton : public Stage::Component {
public:
    static void Describe(Stage::Type<ConfirmValueButton>& type);

    std::vector<Stage::Ref<Item>> items;

private:
    void OnCreate() override;

    void Evaluate();

    Stage::Ref<Stage::Button> m_button;
};

}  // namespace Helper::UI
