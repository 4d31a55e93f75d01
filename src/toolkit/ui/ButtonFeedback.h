#pragma once

#include "engine/maths/Color.h"
#include "engine/ui/EventTrigger.h"

namespace Stage {
class Text;
}

namespace Helper::Animation {
class Scale;
}

// Triggers that show a button's state. Their authored calls come first.
namespace Helper::UI {

// Shrinks its object while it is pressed.
class ScalableButton : public Stage::EventTrigger {
public:
    static void Describe(Stage::Type<ScalableButton>& type);

    void OnPointerDown(const Stage::PointerEvent& event) override;
    void OnPointerUp(const Stage::PointerEvent& event) override;
    void OnPointerExit(const Stage::PointerEvent& event) override;

    Stage::Vec3 target{0.9f, 0.9f, 1};

private:
    void OnCreate() override;
    void OnDisable() override;

    Stage::Ref<Animation::Scale> m_animation;
};

// Colours the first text below it.
class TextColorTransitionButton : public Stage::EventTrigger {
public:
    static void Describe(Stage::Type<TextColorTransitionButton>& type);

    void OnPointerEnter(const Stage::PointerEvent& event) override;
    void OnPointerDown(const Stage::PointerEvent& event) override;
    void OnPointerUp(const Stage::PointerEvent& event) override;
    void OnPointerExit(const Stage::PointerEvent& event) override;

    Stage::Color normal = Stage::Colors::white;
    Stage::Color highlighted = Stage::Colors::white;
    Stage::Color pressed = Stage::Colors::white;

private:
    void OnCreate() override;

    void Paint(const Stage::Color& color) const;

    Stage::Ref<Stage::Text> m_text;
    bool m_highlighted = false;
    bool m_pressed = false;
};

}  // namespace Helper::UI
