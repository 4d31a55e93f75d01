#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/assets/Resource.h"
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/maths/Vectors.h"
#include "interaction/items/Item.h"

namespace Stage {
class AudioClip;
class RectTransform;
class Sprite;
}  // namespace Stage

namespace Wendrake {

class ConditionCollection;
class InteractionPanel;
class Interactor;

// The one service, on a canvas of the persistent scene, that floats panels of actions over points of the world.
// Panels are copies of a template, made when none is free and then kept.
class InteractionPanels : public Stage::Component {
public:
    using Sound = Stage::Resource<Stage::AudioClip>;

    static void Describe(Stage::Type<InteractionPanels>& type);

    // Empty when no loaded scene has one.
    static Stage::Ref<InteractionPanels> instance();

    // Does nothing while that interactable's panel is up.
    void DisplayInteractions(Interactable& interactable, Interactor& interactor, const Stage::Vec3& position);
    // The held item's panel; `choice` gets the index of the action. Does nothing while such a panel is open.
    void DisplayInteraction(std::span<const Item::Action> actions, Interactor& interactor, const Stage::Vec3& position,
                            const Stage::Callback<int>& choice);

    void Hide(Stage::Ref<Interactable> interactable);
    // With `keepHidden` no panel is displayed until `ShowAll`, the next scene, or a call without it.
    void HideAll(bool cleanList, bool keepHidden);
    void ShowAll();
    // The player touches the ground: closes the held item's panel.
    void OnMove();
    void OnSceneChange(const std::string& sceneName);

    InteractionPanel& CreatePanel();

    Stage::Ref<Stage::RectTransform> canvasTransform() const { return m_canvasTransform; }
    // What a tap on that action's button sounds like.
    const Sound& SoundOf(const ConditionCollection& action) const;

    Stage::Ref<Stage::Object> panelTemplate;
    float positionOffsetDistance = 100;  // these two are for the buttons' own animation
    float positionOffsetSpeed = 100;
    Sound clickSound;
    Sound eyeSound;
    Sound pickupSound;
    Sound dropSound;
    Stage::Resource<Stage::Sprite> eyeSprite;  // the picture that marks an action as looking

private:
    void OnCreate() override;

    InteractionPanel& FreePanel();

    Stage::Ref<Stage::RectTransform> m_canvasTransform;
    std::vector<Stage::Ref<InteractionPanel>> m_panels;
    bool m_hidden = false;
};

}  // namespace Wendrake
