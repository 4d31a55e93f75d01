#pragma once

#include "engine/core/Type.h"
#include "engine/ui/RectTransform.h"

namespace Stage {

// Keeps all below its object inside the object's rectangle, for drawing and for the pointer.
class RectMask final : public Component {
private:
    void OnCreate() override { RectTransform::Of(GetObject()); }
};

// Shows all below its object only where the object's own graphic is. The pointer is kept to its rectangle.
class Mask final : public Component {
public:
    static void Describe(Type<Mask>& type) { type.Field("showGraphic", &Mask::showGraphic); }

    bool showGraphic = true;

private:
    void OnCreate() override { RectTransform::Of(GetObject()); }
};

}  // namespace Stage
