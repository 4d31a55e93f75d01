#pragma once

#include "engine/machines/Action.h"

namespace Wendrake {
class InteractableReferences;
class Interactor;
}  // namespace Wendrake

// Actions that test what a character holds, and hide or show what the player is offered.
namespace Wendrake::Loomwork::Actions {

// Whether the player holds an item that is in a certain state.
class CompareHeldItemState : public Stage::Action {
public:
    static void Describe(Stage::Type<CompareHeldItemState>& type);

    Stage::Var<std::string> compareTo;
    Stage::EventName isTrue;
    Stage::EventName isFalse;

private:
    void OnPrepare() override;
    void OnEnter() override;

    int m_hash = 0;
};

// Whether a character holds an item that has any of some properties.
class InteractorPropertiesTest : public Stage::Action {
public:
    static void Describe(Stage::Type<InteractorPropertiesTest>& type);

    Stage::Var<Stage::Ref<Interactor>> interactor;
    Stage::Var<int> properties;  // a mask
    Stage::EventName trueEvent;
    Stage::EventName falseEvent;

private:
    void OnEnter() override;
};

class HideAllInteractionPanels : public Stage::Action {
public:
    static void Describe(Stage::Type<HideAllInteractionPanels>& type);

    bool cleanList = false;
    bool keepHidded = false;
    bool hideDialogus = false;  // the choice buttons too

private:
    void OnEnter() override;
};

// The choice buttons too.
class ShowAllInteractionPanels : public Stage::Action {
    void OnEnter() override;
};

}  // namespace Wendrake::Loomwork::Actions

namespace Tamberlo::Loomwork::Actions {

// Switches the signs over all interactables on or off.
class ToggleInteractionsParticles : public Stage::Action {
public:
    static void Describe(Stage::Type<ToggleInteractionsParticles>& type);

    Stage::Var<bool> activate;
    Stage::Ref<Wendrake::InteractableReferences> references;  // found, or made, when the machine starts

private:
    void OnPrepare() override;
    void OnEnter() override;
};

}  // namespace Tamberlo::Loomwork::Actions
