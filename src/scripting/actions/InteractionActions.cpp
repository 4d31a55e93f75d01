/*
 * Tests what a character holds and controls which interaction prompts the player sees. The two
 * tests end by choosing one of two events, so the machine branches on them. The others pass a
 * command on to the shared InteractionPanels, to the choice buttons if there are any, or to each
 * listed interactable. ToggleInteractionsParticles needs OnPrepare to have run first, since its
 * OnEnter uses the reference set there.
 */
#include "scripting/actions/InteractionActions.h"

#include "engine/Stage.h"
#include "interaction/interactables/Interactable.h"
#include "interaction/interactables/InteractableReferences.h"
#include "interaction/interactables/Interactor.h"
#include "interaction/interactables/panels/InteractionPanels.h"
#include "interaction/items/Inventory.h"
#include "interaction/items/Item.h"
#include "narrative/presentation/FictionButtonsManager.h"

namespace Wendrake::Loomwork::Actions {

using RezazidEruraz::Engine::FictionButtonsManager;

void CompareHeldItemState::Describe(Stage::Type<CompareHeldItemState>& type) {
    type.Field("compareTo", &CompareHeldItemState::compareTo)
        .Field("isTrue", &CompareHeldItemState::isTrue)
        .Field("isFalse", &CompareHeldItemState::isFalse);
}

void CompareHeldItemState::OnPrepare() {
    // The name is hashed once, so changing compareTo later does not alter the test.
    m_hash = Stage::NameHash(*compareTo);
}

void CompareHeldItemState::OnEnter() {
    // The item is fetched on each entry because it can change between visits. This needs an object
    // tagged Player that has an Inventory.
    const Stage::Ref<Item> item = Stage::FindTagged("Player")->GetComponent<Inventory>()->GetItem();
    // Empty hands count as false, and the check for an item must come first because its state is
    // read next.
    FinishWith(item && item->currentState().hash() == m_hash ? isTrue : isFalse);
}

void InteractorPropertiesTest::Describe(Stage::Type<InteractorPropertiesTest>& type) {
    type.Field("interactor", &InteractorPropertiesTest::interactor)
        .Field("properties", &InteractorPropertiesTest::properties)
        .Field("trueEvent", &InteractorPropertiesTest::trueEvent)
        .Field("falseEvent", &InteractorPropertiesTest::falseEvent);
}

void InteractorPropertiesTest::OnEnter() {
    FinishWith(interactor->HoldsAnyOf(*properties) ? trueEvent : falseEvent);
}

void HideAllInteractionPanels::Describe(Stage::Type<HideAllInteractionPanels>& type) {
    type.Field("cleanList", &HideAllInteractionPanels::cleanList)
        .Field("keepHidded", &HideAllInteractionPanels::keepHidded)
        .Field("hideDialogus", &HideAllInteractionPanels::hideDialogus);
}

void HideAllInteractionPanels::OnEnter() {
    InteractionPanels::instance()->HideAll(cleanList, keepHidded);
    // The choice buttons stay visible unless hideDialogus is set, and a scene without them is
    // fine.
    if (const auto choices = Stage::FindComponent<FictionButtonsManager>(); choices && hideDialogus) choices->Hide();
    Finish();
}

void ShowAllInteractionPanels::OnEnter() {
    InteractionPanels::instance()->ShowAll();
    // There is no flag here: the buttons are shown even if the matching hide left them alone.
    if (const auto choices = Stage::FindComponent<FictionButtonsManager>()) choices->Show();
    Finish();
}

}  // namespace Wendrake::Loomwork::Actions

namespace Tamberlo::Loomwork::Actions {

void ToggleInteractionsParticles::Describe(Stage::Type<ToggleInteractionsParticles>& type) {
    type.Field("activate", &ToggleInteractionsParticles::activate)
        .AsShorthand()
        .Field("references", &ToggleInteractionsParticles::references);
}

void ToggleInteractionsParticles::OnPrepare() {
    // The search result replaces whatever the field held before.
    references = Stage::FindComponent<Wendrake::InteractableReferences>();
    if (references) return;
    references = Stage::Object::Create("InteractableRefs")->AddComponent<Wendrake::InteractableReferences>();
    // Only a newly made component is initialised here; one that was found is used as it is.
    references->Init();
}

void ToggleInteractionsParticles::OnEnter() {
    for (const Stage::Ref<Wendrake::Interactable>& interactable : references->interactables) {
        // The list can hold empty references, which are skipped so that the rest are still
        // switched.
        if (!interactable) continue;
        // The flag is set along with the immediate show or hide, so the interactable's own setting
        // agrees with what was just asked of it.
        interactable->ParticleShow = *activate;
        *activate ? interactable->ShowInteractionParticle() : interactable->HideInteractionParticle();
    }
    Stage::Log::Info("{}", *activate ? "Activate Particles" : "Disable Particles");
    Finish();
}

}  // namespace Tamberlo::Loomwork::Actions
