#include "interaction/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"
#include "interaction/player/CharacterMotor.h"
#include "interaction/player/CharacterSpeedEmotionEvent.h"
#include "interaction/player/Footsteps.h"
#include "interaction/player/PlayerController.h"
#include "interaction/player/PlayerManager.h"
#include "interaction/player/QueueLeuLeu.h"
#include "interaction/player/SimpleNavMeshAgentController.h"
#include "interaction/player/SkeletonAim.h"
#include "interaction/player/StayInNavmesh.h"
#include "interaction/player/TouchRing.h"
#include "interaction/player/WaitForInput.h"
#include "interaction/triggers/CameraTriggerEvents.h"
#include "interaction/triggers/TriggerEvents.h"
#include "interaction/triggers/Triggers.h"

namespace Wendrake::InteractionLayer {

void RegisterTypes(Stage::TypeRegistry& types) {
    types.Add<CharacterMotor, Footsteps, CharacterSpeedEmotionEvent, PlayerController, TouchRing, PlayerManager>();
    types.Add<QueueLeuLeu, StayInNavmesh, SimpleNavMeshAgentController, SkeletonAim, WaitForInput>();
    types.Add<Trigger, PlayerTrigger, SetTriggerOnCollision, GameCameraTriggerEvent, GameCameraSizeTriggerEvent>();
    types.Add<StoryTriggerEvent, FSMTriggerEvent, LoadSceneAdditiveTriggerEvent, RoofTriggerEvent>();
}

}  // namespace Wendrake::InteractionLayer
