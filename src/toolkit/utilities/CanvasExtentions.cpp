/*
 * Finds the outermost active canvas around a component, and reads the size a text is laid out at.
 */
#include "toolkit/utilities/CanvasExtentions.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace Wendrake::StringExtentions {

Stage::Ref<Stage::Canvas> GetHighestCanvas(Stage::Ref<Stage::Component> component) {
    if (!component) return {};
    // The list runs from the component's own object upwards, so its last entry is the outermost
    // canvas.
    const auto canvases = component->GetComponentsInParents<Stage::Canvas>();
    // Below an inactive object, none is active.
    return !canvases.empty() && canvases.back()->GetObject().IsActive() ? canvases.back() : nullptr;
}

int GetCurrentDynamicFontSize(Stage::Ref<Stage::Text> text) {
    return text ? Stage::ToInt(text->Layout().FontSize()) : -1;
}

}  // namespace Wendrake::StringExtentions
