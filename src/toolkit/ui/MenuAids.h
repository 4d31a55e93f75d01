#pragma once

#include "engine/core/Component.h"

namespace Helper::UI {

// Lets a scene event take the scroll view on its object back to its start.
class ScrollRectUtilities : public Stage::Component {
public:
    static void Describe(Stage::Type<ScrollRectUtilities>& type);

    void ResetValue();
};

// A mark that screens may carry. It does nothing itself: keys go to a screen's default control.
class SelectFirstAvailableElementOnEnable : public Stage::Component {};

}  // namespace Helper::UI
