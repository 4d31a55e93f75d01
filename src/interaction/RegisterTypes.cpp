/*
 * Hands the types of the interaction layer to the engine's type registry, in one function that the
 * program calls with the registry to fill. The types travel as template arguments, which is why
 * the headers that declare them are included here. No objects are made and nothing is kept in this
 * layer: all that results is what the registry records.
 */
#include "interaction/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"
#include "interaction/animation/AnimationController.h"
#include "interaction/animation/AnimationEvents.h"
#include "interaction/animation/AnimationFloat.h"
#include "interaction/animation/AnimationLogic.h"
#include "interaction/animation/AnimatorCallParameters.h"
#include "interaction/animation/PropsManager.h"
#include "interaction/animation/RandomBehaviours.h"
#include "interaction/animation/SetAnimatorParameters.h"
#include "interaction/animation/StateBehavior.h"
#include "interaction/animation/TorchSound.h"
#include "interaction/interactables/ConditionCollection.h"
#include "interaction/interactables/GetNearInteractables.h"
#include "interaction/interactables/Interactable.h"
#include "interaction/interactables/InteractableReferences.h"
#include "interaction/interactables/Interactor.h"
#include "interaction/interactables/ReactionCollection.h"
#include "interaction/interactables/conditions/ItemConditions.h"
#include "interaction/interactables/conditions/SceneConditions.h"
#include "interaction/interactables/conditions/StateConditions.h"
#include "interaction/interactables/panels/InteractionButton.h"
#include "interaction/interactables/panels/InteractionPanel.h"
#include "interaction/interactables/panels/InteractionPanels.h"
#include "interaction/interactables/reactions/AnimationReactions.h"
#include "interaction/interactables/reactions/FeedbackReactions.h"
#include "interaction/interactables/reactions/ItemReactions.h"
#include "interaction/interactables/reactions/SceneReactions.h"
#include "interaction/interactables/reactions/StateReactions.h"
#include "interaction/items/Inventory.h"
#include "interaction/items/InventoryUI.h"
#include "interaction/items/Item.h"
#include "interaction/items/ItemHandler.h"
#include "interaction/player/CharacterMotor.h"
#include "interaction/player/CharacterSpeedEmotionEvent.h"
#include "interaction/player/Footsteps.h"
#include "interaction/player/PlayerController.h"
#include "interaction/player/PlayerManager.h"
#include "interaction/player/QueueLeuLeu.h"
#include "interaction/player/SimpleNavMeshAgentController.h"
#include "interaction/player/SkeletonAim.h"
#include "interaction/player/StayInNavmesh.h"
#include "interaction/player/WaitForInput.h"
#include "interaction/screens/CinematicBars.h"
#include "interaction/screens/Click.h"
#include "interaction/screens/NarratorUIBarScaler.h"
#include "interaction/screens/OptionsManager.h"
#include "interaction/screens/PagesManager.h"
#include "interaction/screens/ScreenActions.h"
#include "interaction/screens/ScreenFitting.h"
#include "interaction/triggers/CameraTriggerEvents.h"
#include "interaction/triggers/TriggerEvents.h"
#include "interaction/triggers/Triggers.h"

namespace Wendrake::InteractionLayer {

// A name that no included header declares stops the build, but a type left out of the lists still
// compiles and is simply not added here. A new component therefore needs its entry below, and an
// include if its header is not there yet. The function does not note that it has run, so a second
// call passes every type again.
void RegisterTypes(Stage::TypeRegistry& types) {
    types.Add<CharacterMotor, Footsteps, CharacterSpeedEmotionEvent, PlayerController, PlayerManager>();
    types.Add<QueueLeuLeu, StayInNavmesh, SimpleNavMeshAgentController, SkeletonAim, WaitForInput>();
    // Several of these share a header, so the include list is no guide to whether a type has been
    // added; look for its name in the calls.
    types.Add<Trigger, PlayerTrigger, SetTriggerOnCollision, GameCameraTriggerEvent, GameCameraSizeTriggerEvent>();
    types.Add<StoryTriggerEvent, FSMTriggerEvent, LoadSceneAdditiveTriggerEvent, RoofTriggerEvent>();
    types.Add<Interactable, Interactor, GetNearInteractables, InteractableReferences>();
    types.Add<InteractionPanels, InteractionPanel, InteractionButton, Item, Inventory, ItemHandler, InventoryUI>();
    // The collection is listed along with the conditions, whose headers lie in the conditions
    // folder. The calls pass nothing on to each other but the registry, so a group can be spread
    // over as many as its length asks for.
    types.Add<ConditionCollection, AnimatorStateCondition, ExecutionNumberCondition, HasChildrenCondition>();
    types.Add<EmotionCondition, InteractorStateCondition, GlobalTagCondition>();
    types.Add<InteractorItemStateCondition, InteractorPropertiesCondition>();
    // The reactions follow the same pattern as the conditions and run on to the
    // FictionGlobalTagReaction entry.
    types.Add<ReactionCollection, AnimationReaction, InteractorAnimationReaction, SkeletonAlphaReaction>();
    types.Add<TextReaction, FXReaction, ShowInteractionPanelReaction, SetCheckpointIDReaction>();
    // InteractorItemStateReaction, ItemStateReaction and the later InteractorStateReaction are
    // three separate types, each with its own entry. The conditions have a similar pair, so
    // compare the full name before taking one for a duplicate.
    types.Add<InteractorPickUpReaction, InteractorDropReaction, InteractorItemStateReaction, ItemStateReaction>();
    types.Add<SendMethodReaction, SendFsmEventReaction, SetActiveReaction, MoveObjectReaction>();
    types.Add<LoadSceneAdditiveReaction, EmotionReaction, InteractorStateReaction, LoomworkGlobalVariableReaction>();
    types.Add<FictionGlobalCounterReaction, FictionGlobalTagReaction>();
    // FadeInOut and CustomLoadSceneAction have no header of their own name; they arrive through
    // one of the grouped headers.
    types.Add<PagesManager, OptionsManager, CinematicBars, FadeInOut, CustomLoadSceneAction>();
    types.Add<ResolutionScaler, SetDefaultResolution, TextMaxWidth, Click, NarratorUIBarScaler>();
    types.Add<StateBehavior, OffsetCycleOnStart, RandomiseIntParameter, RandomizeStateStart, CallParameterRandom>();
    types.Add<TorchSound, EquipProp, PropsManager, AnimatorCallParameters, SetAnimatorParameters>();
    // AnimationEventReceiver and AnimationEvents are likewise two types, and leaving out either
    // one would not show at compile time.
    types.Add<PathAnimationController, LegacyAnimationLogic, AnimationFloat, AnimationEventReceiver, AnimationEvents>();
}

}  // namespace Wendrake::InteractionLayer
