#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerEvent.h"

namespace Stage {

class Graphic;

// The tint of a selectable's graphic in each of its states.
struct StateColors {
    static void Describe(Type<StateColors>& type);

    Color normal = Colors::white;
    Color highlighted{0.9f, 0.9f, 0.9f};
    Color pressed{0.72f, 0.72f, 0.72f};
    Color disabled{0.8f, 0.8f, 0.8f, 0.5f};
    float fadeDuration = 0.1f;  // real seconds
};

// The base of the controls: it can be pressed, selected and locked, and shows which by tinting a graphic.
// A subclass that overrides one of its callbacks calls this one.
class Selectable : public Component, public PointerHoverHandler, public PointerPressHandler {
public:
    enum class Transition { None, ColorTint };
    // The directions in which the selection may leave it. With None, keys do not reach it either.
    enum class Navigation { None, Horizontal, Vertical, Automatic };

    static void Describe(Type<Selectable>& type);

    // Its own switch, and that of every canvas group above it.
    bool IsInteractable() const;
    void SetInteractable(bool value) { interactable = value; }

    void Select();
    // Whether a finger could work it now: it is shown, unlocked and not covered, as a menu is by a popup.
    bool IsReachable() const;
    // Submits it, if it is reachable: for a key that stands for a control.
    void Press();
    bool Navigates(Vec2 direction) const;

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    virtual void OnSubmit() {}
    // True when it used the move itself, so that the selection stays.
    virtual bool OnMove(Vec2) { return false; }

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    Navigation navigation = Navigation::Automatic;
    bool isDefault = false;      // takes the keys while no reachable control is selected
    Ref<Graphic> targetGraphic;  // when empty, the first on or below its object
    StateColors colors;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    // Whether a control should act on the event.
    bool Accepts(const PointerEvent& event) const { return event.button == PointerButton::Left && IsInteractable(); }
    // Shows the pressed colour at once, however short the press.
    void Flash();

private:
    const Color& StateColor() const;

    Color m_fadeFrom;
    std::optional<Color> m_fadeTo;  // none until its first frame, which shows its state without a fade
    float m_fadeTime = 0;
    bool m_hovered = false;
    bool m_pressed = false;
};

}  // namespace Stage
