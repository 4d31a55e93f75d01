/*
 * Hands the component and data classes of this layer to the registry in one function, as template
 * arguments grouped into several calls. The classes come from the headers above, so a new one
 * needs both its header and a place in one of these lists.
 */
#include "world/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"
#include "world/audio/AreaListener.h"
#include "world/audio/AreaManager.h"
#include "world/audio/AreaMarker.h"
#include "world/audio/AudioCallers.h"
#include "world/audio/AudioManager.h"
#include "world/audio/FXManager.h"
#include "world/audio/MenuButtonsSounds.h"
#include "world/audio/PersistentAudioListener.h"
#include "world/audio/SnapshotReseter.h"
#include "world/audio/SnapshotsTransitions.h"
#include "world/camera/AnalyseScreenPixels.h"
#include "world/camera/CameraAttachments.h"
#include "world/camera/CameraEffectEvents.h"
#include "world/camera/CameraSetGamaLocal.h"
#include "world/camera/GameCamera.h"
#include "world/flow/PersistentSceneLoading.h"
#include "world/flow/SceneController.h"
#include "world/save/AchievementsPlatform.h"
#include "world/save/Checkpoint.h"
#include "world/save/GameDataManager.h"
#include "world/states/AmountEvents.h"
#include "world/states/AnimatorEvents.h"
#include "world/states/ColorEvents.h"
#include "world/states/EmotionEventCollections.h"
#include "world/states/GlobalColorEvents.h"
#include "world/states/MessageEvents.h"
#include "world/states/PositionSwapGroup.h"
#include "world/states/StateCollections.h"
#include "world/states/SwitchEvents.h"
#include "world/text/CreditsSplitter.h"
#include "world/text/Language.h"
#include "world/text/TextController.h"
#include "world/text/TextUI.h"

namespace Wendrake::WorldLayer {

void RegisterTypes(Stage::TypeRegistry& types) {
    // Each class is named as a type, with no object made here, so its header has to be included
    // for the name to be known.
    types.Add<AreaListener, AreaManager, AreaMarker, FXManager, SnapshotsTransitions>();
    types.Add<SceneController, PersistentSceneLoading, GameDataManager, Checkpoint, AchievementsManager>();
    types.Add<Language, TextController, TextUI, CreditsSplitter, AnalyseScreenPixels>();
    // These classes have no header of their own name above; related ones share a header, so look
    // for the group and not for the class.
    types.Add<EmotionCollection, StateCollection, EmotionEventCollection, StateEventCollection>();
    types.Add<GlobalColor, GlobalColorEmotionEvent, GlobalAlphaEmotionEvent>();
    // The lists follow subjects only loosely: audio classes stand both here and in the first call.
    types.Add<AudioManager, AudioCaller, AudioSourceArrangement, MenuButtonsSounds, PersistentAudioListener,
              SnapshotReseter>();
    types.Add<GameCamera, CameraAttachment, CameraParallax, CameraFollow>();
    // Variants for different targets are separate classes, and each is listed by itself; naming
    // one does not name its relatives.
    types.Add<SpriteColorEmotionEvent, ColorEmotionEvent, SkeletonColorEmotionEvent>();
    types.Add<SpriteAlphaEmotionEvent, SkeletonAlphaEmotionEvent>();
    types.Add<AnimatorSpeedProgressiveEmotionEvent, AnimatorWeightEmotionEvent>();
    types.Add<AnimationEmotionEvent, AnimatorSpeedEmotionEvent>();
    types.Add<ScaleEmotionEvent, PostProcessVolumeEmotionEvent, ProgressiveBehaviourEmotionEvent>();
    types.Add<EnableEmotionEvent, EnableMultipleEmotionEvent, HideEmotionEvent, ParticlesEmotionEvent>();
    types.Add<ActionEmotionEvent, FSMEmotionEvent, TextEmotionEvent>();
    // The levels class is listed beside the events, since it is a type in its own right.
    types.Add<PositionSwapGroup, SaturationLevels, SaturationEmotionEvent, LevelsEmotionEvent>();
    types.Add<CameraSetGamaLocal>();
}

}  // namespace Wendrake::WorldLayer
