#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerEvent.h"

namespace Wendrake {

class Interactable;

// The base of an effect that shows while an interactable is selected, or the pointer is over it, or both.
class InteractableFeedback : public Stage::Component, public Stage::PointerHoverHandler {
public:
    static void Describe(Stage::Type<InteractableFeedback>& type);

    void OnPointerEnter(const Stage::PointerEvent&) override { SetHovered(true); }
    void OnPointerExit(const Stage::PointerEvent&) override { SetHovered(false); }

    Stage::Ref<Interactable> interactable;

protected:
    void OnAuthoringReset() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void Apply() = 0;
    virtual void UnApply() = 0;

private:
    void SetSelected(bool selected);
    void SetHovered(bool hovered);

    bool m_selected = false;
    bool m_hovered = false;
};

}  // namespace Wendrake
