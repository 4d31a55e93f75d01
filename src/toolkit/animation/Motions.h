#pragma once

#include <optional>

#include "toolkit/animation/AnimationBase.h"

namespace Stage {
class RectTransform;
}

namespace Helper::Animation {

// A tween of its object's anchored position.
class RectMotion : public AnimationBase {
protected:
    void OnCreate() override;

    // Its anchored position when it has just left its parent by the right edge.
    Stage::Vec2 PlaceBeyondRightEdge() const;

    Stage::Ref<Stage::RectTransform> m_rectTransform;
};

// Goes once round its anchors.
class CircleMotionUI : public RectMotion {
public:
    enum class StartAt { Right, Up, Left, Bottom };
    // `Clockwise` lets the angle grow, which on a canvas, with y up, turns against the clock.
    enum class Direction { Clockwise, Anti_Clockwise };

    static void Describe(Stage::Type<CircleMotionUI>& type);

private:
    void SetValues() override;
    void UpdateAnimation(float progress) override;

    float m_radius = 0;
    StartAt m_startAt = StartAt::Right;
    Direction m_direction = Direction::Clockwise;
    float m_origin = 0;  // radians
    int m_multiplicator = 0;
};

// Slides in from beyond its parent's right edge to where it stood.
class EnterFromRightUI : public RectMotion {
    void SetValues() override;
    void UpdateAnimation(float progress) override;

    Stage::Vec2 m_origin;
    std::optional<Stage::Vec2> m_target;  // none until it has started
};

// Slides out over its parent's right edge.
class ExitToRightUI : public RectMotion {
    void SetValues() override;
    void UpdateAnimation(float progress) override;

    Stage::Vec2 m_origin;
    Stage::Vec2 m_target;
};

// Slides to an anchored position.
class MoveToUI : public RectMotion {
public:
    static void Describe(Stage::Type<MoveToUI>& type);

    void Initialize(const Settings& settings) override;

private:
    void SetValues() override;
    void UpdateAnimation(float progress) override;

    Stage::Vec2 m_origin;
    Stage::Vec2 m_target;
};

// Grows or shrinks its object to a local scale.
class Scale : public AnimationBase {
public:
    static void Describe(Stage::Type<Scale>& type);

    void Initialize(const Settings& settings) override;

private:
    void SetValues() override;
    void UpdateAnimation(float progress) override;

    Stage::Vec3 m_origin;
    Stage::Vec3 m_target;
};

}  // namespace Helper::Animation
