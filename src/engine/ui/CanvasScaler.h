#pragma once

#include "engine/core/Component.h"
#include "engine/maths/Vectors.h"

namespace Stage {

// Chooses how many screen pixels a unit of the canvas on its object covers.
class CanvasScaler : public Component {
public:
    enum class Mode { ConstantPixelSize, ScaleWithScreenSize };

    static void Describe(Type<CanvasScaler>& type);

    float ScaleFor(Vec2 screenSize) const;

    Mode mode = Mode::ScaleWithScreenSize;
    float scaleFactor = 1;  // for a constant pixel size
    Vec2 referenceResolution{1280, 720};
    float matchWidthOrHeight = 1;  // 0 keeps the canvas as wide as the reference, 1 as high
};

}  // namespace Stage
