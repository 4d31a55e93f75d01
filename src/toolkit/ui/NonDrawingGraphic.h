#pragma once

#include "engine/ui/Graphic.h"

namespace Helper::UI {

// Takes touches in its rectangle, and costs nothing to draw.
class NonDrawingGraphic : public Stage::Graphic {
public:
    static void Describe(Stage::Type<NonDrawingGraphic>& type);

    void Draw(Stage::Batch&, const Stage::Color&) override {}

    // Asks the publisher for an interstitial advert.
    void ShowInter();
};

}  // namespace Helper::UI
