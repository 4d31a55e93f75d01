#include "engine/ui/CanvasScaler.h"

#include "engine/core/Type.h"

namespace Stage {

void CanvasScaler::Describe(Type<CanvasScaler>& type) {
    type.Field("mode", &CanvasScaler::mode)
        .Field("scaleFactor", &CanvasScaler::scaleFactor)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
    constexpr float leastScale = 0.01f;
    if (mode == Mode::ConstantPixelSize) return std::max(leastScale, scaleFactor);

    // Blended as exponents, so that twice as wide and half as high cancel out at the middle.
    const Vec2 ratio = glm::max(screenSize, Vec2(1)) / glm::max(referenceResolution, Vec2(1));
    const float match = Clamp01(matchWidthOrHeight);
    return std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
}

}  // namespace Stage
