#pragma once

#include <span>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/maths/Vectors.h"
#include "interaction/items/Item.h"

namespace Stage {
class RectTransform;
}

namespace Wendrake {

class InteractionButton;
class InteractionPanels;
class Interactor;

// The buttons of one interactable, or of the held item, kept over a point of the world. It is in use from being
// displayed until the last of its buttons has gone.
class InteractionPanel : public Stage::Component {
public:
    using Buttons = std::vector<Stage::Ref<InteractionButton>>;

    static void Describe(Stage::Type<InteractionPanel>& type);

    // Only the first call counts.
    void Initialisation();

    // A button for each action that is offered now. The n-th of them takes the n-th button of its set.
    void DisplayInteractions(Interactable& interactable, Interactor& interactor, const Stage::Vec3& position);
    void DisplayDoubleInteraction(Interactable& interactable, Interactor& interactor, const Stage::Vec3& position);
    void DisplayInteraction(std::span<const Item::Action> actions, Interactor& interactor, const Stage::Vec3& position,
                            const Stage::Callback<int>& choice);

    // Takes that action of the interactable, after walking there if it is out of reach.
    void Interact(int interactionIndex);

    void Hide();
    void DeactivateButton(InteractionButton& button);
    void SetPanelPosition(const Stage::Vec3& position);

    bool IsInUse() const { return m_active; }
    // In use, and not on its way out.
    bool IsUp() const { return m_active && !m_hiding; }
    bool IsShowing(Stage::Ref<Interactable> interactable) const;
    bool ClosesOnMove() const { return m_active && m_closeOnMove; }
    Stage::Ref<Interactor> interactor() const { return m_interactor; }

    Stage::Ref<InteractionPanels> interactionPanels;
    Buttons interactionButtons;
    Buttons interactionImagesButtons;
    Buttons doubleTextButtons;  // for exactly two actions without pictures

private:
    void OnLateFrame() override;

    void Open(Stage::Ref<Interactable> interactable, Interactor& interactor, const Stage::Vec3& position);
    Stage::Ref<InteractionButton> ButtonAt(const Buttons& buttons, int slot) const;
    void BindToAction(InteractionButton& button, int actionIndex);
    void WalkToInteract(int interactionIndex);
    bool HasLostItsSubject() const;
    void Release();

    Buttons m_allButtons;
    Stage::Ref<Stage::RectTransform> m_rectTransform;
    Stage::Ref<Interactable> m_currentInteractable;
    Stage::Ref<Interactor> m_interactor;
    Stage::Vec3 m_lastObjectPosition;
    bool m_initialised = false;
    bool m_closeOnMove = false;  // it is the held item's
    bool m_active = false;
    bool m_hiding = false;
};

}  // namespace Wendrake
