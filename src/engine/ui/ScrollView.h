#pragma once

#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"

namespace Stage {

// Moves a larger rectangle behind the window of its parent, by dragging or by the wheel. Let go, it glides on; pulled
// past an end, it springs back.
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    static void Describe(Type<ScrollView>& type);

    // Units a second.
    Vec2 Velocity() const { return m_velocity; }
    void StopMovement() { m_velocity = {}; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(Vec2 notches) override;

    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    bool elastic = true;
    bool inertia = true;

private:
    struct Grab {
        int pointer;
        Vec2 point;  // in the window
        Vec2 contentPosition;
    };

    void OnDisable() override;
    void OnLateFrame() override;

    RectTransform& Window() const;
    Vec2 FreeDirections() const { return {horizontal, vertical}; }
    Vec2 Overshoot(Vec2 position) const;
    void Glide(float seconds);

    std::optional<Grab> m_grab;
    Vec2 m_velocity;
    Vec2 m_lastPosition;
};

}  // namespace Stage
