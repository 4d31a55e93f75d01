#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/maths/Color.h"
#include "narrative/model/Punchline.h"

namespace Stage {
class Button;
class Graphic;
class StateMachine;
class Text;
}  // namespace Stage

namespace RezazidEruraz::Engine {

// Offers the player one choice, or one way to cut in while someone else speaks.
class FictionButton : public Stage::Component {
public:
    enum class Mode { Turn, Disruption };

    static void Describe(Stage::Type<FictionButton>& type);

    void UpdateData(LinePtr line);
    void UpdateData(const std::string& text, int tag);
    // With a state machine, that is sent "Enable" or "Disable" and the object stays on.
    void SetActive(bool value);
    // Does nothing while it is not active, as when it is still fading away.
    void OnClick();

    void AlignLeft() const;
    void AlignRight() const;
    void SetArrowColor(const Stage::Color& color) const;

    Stage::Ref<Stage::Button> button() const;
    bool active() const { return m_active; }
    // 0 for a choice.
    int currentTag() const { return m_currentTag; }

    Stage::Event<bool> onSetActive;
    Stage::Event<> onClicked;  // before the button acts

    Stage::Ref<Stage::StateMachine> fsm;

private:
    void OnCreate() override;

    Stage::Text& Caption() const;

    Mode m_mode = Mode::Turn;
    LinePtr m_current;
    int m_currentTag = 0;
    bool m_active = false;
};

// An ornament that comes and goes with a button: a graphic on its own object, and a plume on its first child.
class FictionSeparator : public Stage::Component {
public:
    static void Describe(Stage::Type<FictionSeparator>& type);

    void AlignLeft() const { Mirror(1); }
    void AlignRight() const { Mirror(-1); }
    void SetArrowColor(const Stage::Color& color) const;

    Stage::Ref<FictionButton> associatedButton;

private:
    void OnCreate() override;

    void Mirror(float scaleX) const;

    Stage::Ref<Stage::Graphic> m_graphic;
    Stage::Ref<Stage::Graphic> m_plume;
};

}  // namespace RezazidEruraz::Engine
