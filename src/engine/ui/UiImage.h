#pragma once

#include "engine/assets/Resource.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace Stage {

class Sprite;

// Shows a sprite in the rectangle of its object; without a sprite, a plain colour.
class UiImage : public Graphic, public LayoutSource {
public:
    enum class DrawMode { Simple, Sliced, Filled };
    // From the left, from the bottom, or clockwise from the top.
    enum class FillMethod { Horizontal, Vertical, Radial };

    static void Describe(Type<UiImage>& type);

    const Resource<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(const Resource<Sprite>& sprite);
    void SetFillAmount(float amount) { fillAmount = amount; }

    LayoutSize Measure(Dimension dimension) override;
    void Draw(Batch& batch, const Color& tint) override;

    DrawMode drawMode = DrawMode::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
    bool preserveAspect = false;  // unless sliced

private:
    Rect Area() const;

    Resource<Sprite> m_sprite;
};

}  // namespace Stage
