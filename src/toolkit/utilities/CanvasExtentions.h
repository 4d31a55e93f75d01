#pragma once

#include "engine/core/Component.h"

namespace Stage {
class Canvas;
class Text;
}  // namespace Stage

// The string helpers that look at a canvas.
namespace Wendrake::StringExtentions {

// The outermost canvas on or above a component's object, among the active objects.
Stage::Ref<Stage::Canvas> GetHighestCanvas(Stage::Ref<Stage::Component> component);

// The size that a text is set in, which best fit may have chosen, in its canvas's units; -1 for no text.
int GetCurrentDynamicFontSize(Stage::Ref<Stage::Text> text);

}  // namespace Wendrake::StringExtentions
