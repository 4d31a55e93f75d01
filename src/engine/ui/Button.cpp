/*
 * Clicks raise `onClick` only when `Accepts` lets them through; a submit skips that test and
 * flashes first.
 */
#include "engine/ui/Button.h"

#include "engine/core/Type.h"

namespace Stage {

void Button::Describe(Type<Button>& type) {
    type.Base<Selectable>().Field("onClick", &Button::onClick);
}

void Button::OnPointerClick(const PointerEvent& event) {
    if (Accepts(event)) onClick.Raise();
}

void Button::OnSubmit() {
    Flash();
    onClick.Raise();
}

}  // namespace Stage
