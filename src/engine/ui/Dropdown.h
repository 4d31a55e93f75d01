#pragma once

#include <string>
#include <vector>

#include "engine/core/SceneEvent.h"
#include "engine/ui/Selectable.h"

namespace Stage {

class Text;

// Picks one of several texts from a list that opens under it. The list's rows take their looks from the dropdown's own
// image and caption.
class Dropdown : public Selectable {
public:
    static void Describe(Type<Dropdown>& type);

    // The index of the chosen option.
    int Value() const { return m_value; }
    // Keeps it among the options; a change raises `onValueChanged`.
    void SetValue(int value);

    const std::vector<std::string>& Options() const { return m_options; }

    void OnPointerClick(const PointerEvent& event) override;
    void OnSubmit() override { Open(); }

    Ref<Text> caption;  // when empty, the first text below its object
    SceneEventOf<int> onValueChanged;

private:
    void OnAuthoringEdit() override { m_value = Allowed(m_value); }
    void OnCreate() override;
    void OnDisable() override;

    int Allowed(int value) const;
    void ShowValue();
    void Open();
    void Close();
    void AddBackdrop();
    Object& AddRows();
    Selectable& AddRow(Object& rows, int option);

    std::vector<std::string> m_options;
    int m_value = 0;
    Ref<Object> m_list;
};

}  // namespace Stage
