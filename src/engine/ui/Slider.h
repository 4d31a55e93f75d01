#pragma once

#include "engine/core/SceneEvent.h"
#include "engine/ui/Selectable.h"

namespace Stage {

class RectTransform;

// Picks a number by a place on a track, from left to right. The fill and the handle span and travel their parents.
class Slider : public Selectable, public DragHandler {
public:
    static void Describe(Type<Slider>& type);

    float Value() const { return m_value; }
    // Keeps it in range; a change raises `onValueChanged`.
    void SetValue(float value);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool OnMove(Vec2 direction) override;

    Ref<RectTransform> fill;
    Ref<RectTransform> handle;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    SceneEventOf<float> onValueChanged;

private:
    void OnAuthoringEdit() override { m_value = Allowed(m_value); }
    void OnCreate() override;

    float Allowed(float value) const;
    const RectTransform& Track() const;
    void ShowValue();

    float m_value = 0;
    float m_grabOffset = 0;  // pixels from the handle's middle to where it is held
};

}  // namespace Stage
