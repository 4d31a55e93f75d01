/*
 * Enters the scripting actions and a few debugging helpers into the engine's type registry, in one
 * function and grouped by theme. Types are passed as template arguments, so a new action needs
 * both its header among the includes and its name in one of the calls.
 */
#include "scripting/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"
#include "scripting/actions/AreaActions.h"
#include "scripting/actions/CameraActions.h"
#include "scripting/actions/CharacterActions.h"
#include "scripting/actions/ControlActions.h"
#include "scripting/actions/DialogueActions.h"
#include "scripting/actions/EmotionActions.h"
#include "scripting/actions/FloatActions.h"
#include "scripting/actions/InteractionActions.h"
#include "scripting/actions/LookupActions.h"
#include "scripting/actions/MixerActions.h"
#include "scripting/actions/PlaySoundActions.h"
#include "scripting/actions/SaveActions.h"
#include "scripting/actions/SceneActions.h"
#include "scripting/actions/SetCinematicBars.h"
#include "scripting/actions/SpaceActions.h"
#include "scripting/actions/StopSoundActions.h"
#include "scripting/actions/TagActions.h"
#include "scripting/actions/TextActions.h"
#include "scripting/actions/TransformStoreActions.h"
#include "scripting/debug/AuthoringAids.h"
#include "scripting/debug/MenuDebug.h"
#include "scripting/debug/SpeedCheat.h"

namespace Wendrake::ScriptingLayer {

// The using directives apply to this function only. They let action names from two namespaces be
// written unqualified, so a name that exists in both has to be qualified where it is used.
void RegisterTypes(Stage::TypeRegistry& types) {
    using namespace Loomwork::Actions;
    using namespace Tamberlo::Loomwork::Actions;
    types.Add<DoNothing, EnableCollider, SetAnimatorTime, CheckDefineSymbol>();
    types.Add<FloatGetMinOrMax, FloatMove, FloatLerp, FloatRemap, FloatRound>();
    types.Add<GetComponentInChildren, GetComponentsInChildren, FindObjectOfType, FSMVariableIsNull, GameObjectList>();
    types.Add<CompareMultipleDistances, GetDistanceVector, IsLookingAt, IsInCamera, MoveTo, RandomVector3Area,
              Vector3Changed>();
    types.Add<PlayerPrefStoreTransform, PlayerPrefRestoreTransform>();
    types.Add<BlackFadeIn, BlackFadeOut, LoadScene, LoadSceneAdditive, IsInActiveScene>();
    types.Add<SetCheckpointID, HasSavedGame, LoadLastSave, EraseSave, SetAchievement>();
    types.Add<GetEmotionValue, SetEmotionValue, LaunchEmotionAnimation, GetStateValue, SetStateValue>();
    types.Add<PlaySound, PlaySounds, PlayFX, PlayFXRandom>();
    types.Add<StopSound, StopAllSoundsWithName, StopAllSound, SetSoundToGlobal, CheckSoundEnded, WaitForEndOfSound>();
    // AreaEvent is written with its namespace, which selects the one declared in AreaActions.h
    // whatever else the directives make visible.
    types.Add<SetMixerProperty, SnapshotSimpleTransition, SetAudioAreasSizes, Loomwork::Actions::AreaEvent>();
    types.Add<DisplayMessage, SetLanguage, GetUITextSize>();
    types.Add<ActivateGlobalCounter, ActivateGlobalTags, GlobalTagExists, ResetAllGlobalTags>();
    // Only actions that can be placed are named. Their shared base EasingCameraAction is not
    // listed: its fields are brought in by the Base call in the Describe of each action that
    // derives from it.
    types.Add<SetGameCameraMode, SetGameCameraSizeMode, EaseCameraAttenuation, CameraMoveTo>();
    types.Add<StopPlayer, TeleportActor, TurnBack, SetNavmeshMask>();
    types.Add<ActivateWaitForClickDelayerMode, SetNarrationTextSettings, SetSpeedTextMultiplicator>();
    types.Add<CompareHeldItemState, InteractorPropertiesTest, HideAllInteractionPanels, ShowAllInteractionPanels,
              ToggleInteractionsParticles>();
    // This group and the next are registered without any build condition, so the registry knows
    // them wherever this function runs.
    types.Add<MenuDebug, SceneDebugingActive, SpeedCheat>();
    types.Add<carnavalDebug, DebugStateMachine, KillOnAwakeInBuild, Commentaire>();
    types.Add<SetCinematicBars>();
}

}  // namespace Wendrake::ScriptingLayer
