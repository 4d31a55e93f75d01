/*
 * Merges two signals, selection of the interactable and hovering of the pointer, into single
 * `Apply` and `UnApply` calls. Each setter stores its own flag and acts only while the other one
 * is off.
 */
#include "interaction/interactables/InteractableFeedback.h"

#include "engine/Stage.h"
#include "interaction/interactables/Interactable.h"
#include "toolkit/utilities/ComponentExtensions.h"

namespace Wendrake {

void InteractableFeedback::Describe(Stage::Type<InteractableFeedback>& type) {
    type.Field("interactable", &InteractableFeedback::interactable);
}

void InteractableFeedback::OnAuthoringReset() {
    interactable = ComponentExtensions::GetNearestComponent<Interactable>(*this);
}

void InteractableFeedback::OnEnable() {
    if (!interactable) interactable = GetComponent<Interactable>();
    interactable->onSelect.Join(this, [this] { SetSelected(true); });
    interactable->onDeselect.Join(this, [this] { SetSelected(false); });
}

// Undoes both joins of `OnEnable`, so enabling again does not add to them.
void InteractableFeedback::OnDisable() {
    if (!interactable) return;
    interactable->onSelect.LeaveAll(this);
    interactable->onDeselect.LeaveAll(this);
}

void InteractableFeedback::SetSelected(bool selected) {
    m_selected = selected;
    // If the pointer is still over it, deselecting leaves the effect on; `SetHovered` then removes
    // it when the pointer leaves.
    if (!m_hovered) selected ? Apply() : UnApply();
}

void InteractableFeedback::SetHovered(bool hovered) {
    m_hovered = hovered;
    if (!m_selected) hovered ? Apply() : UnApply();
}

}  // namespace Wendrake
