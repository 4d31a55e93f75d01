#pragma once

#include <string>

#include "engine/assets/Resource.h"
#include "engine/core/Component.h"
#include "engine/maths/Color.h"
#include "narrative/presentation/ShownButton.h"

namespace Stage {
class AudioClip;
class Button;
class RectTransform;
class Sprite;
class StateMachine;
class Text;
class UiImage;
}  // namespace Stage

namespace Wendrake {

class ConditionCollection;
class GlobalColor;
class InteractionPanel;

// One action on a panel. It comes and goes with that action's conditions, and leaves the animation to its state
// machine, which hears "Activate" and "Deactivate" and comes to rest in "Visible" and "Idle".
class InteractionButton : public Stage::Component, public ShownButton {
public:
    static void Describe(Stage::Type<InteractionButton>& type);

    // Only the first call counts.
    void Initialise();

    void OnClick();
    void Show();
    void Hide();
    // Neither holds while it is coming or going.
    bool IsVisible() const;
    bool IsHidden() const;

    // Switches its object, and its root, on or off.
    void SetActive(bool active);
    // A button without a text or an image leaves that part out.
    void SetLook(std::string label, const Stage::Resource<Stage::Sprite>& picture, const Stage::Color& color);
    void SetColor(const Stage::Color& color);
    // The colour that stands out against a light, or a dark, background.
    void SetColor(bool isLight);
    // Works out where it belongs among its siblings, for its animation to use.
    void SetupOffset(int numberOfSiblings, int index);

    Stage::Ref<Stage::Button> button() const { return m_button; }
    Stage::Ref<Stage::Text> text() const { return m_text; }
    Stage::Ref<Stage::RectTransform> canvasTr() const;

    Stage::Ref<Stage::StateMachine> fsm;
    Stage::Ref<GlobalColor> globalColor;
    Stage::Ref<Stage::UiImage> optionalImage;
    Stage::Ref<Stage::Object> rootObject;  // its own object unless given

    // Set by the panel, for each use.
    Stage::Ref<InteractionPanel> ownerPanel;
    Stage::Ref<ConditionCollection> conditionCollection;
    int index = 0;
    Stage::Resource<Stage::AudioClip> onClick;
    Stage::Callback<int> callbackInt;  // gets `index`
    Stage::Callback<> callback;        // comes after it

    Stage::Vec3 positionOffsetDirection;
    float effectiveOffsetDistance = 0;
    float width = 0;

private:
    enum class Phase { Hidden, Showing, Shown, Hiding };

    void OnFrame() override;

    bool IsSwitchedOn() const;
    void FollowConditions();

    Stage::Ref<Stage::Button> m_button;
    Stage::Ref<Stage::Text> m_text;
    Stage::Ref<Stage::UiImage> m_controllerButtonIcon;
    Phase m_phase = Phase::Hidden;
    bool m_initialised = false;
};

}  // namespace Wendrake
