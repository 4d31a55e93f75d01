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
#include "world/camera/GameCamera.h"
#include "world/flow/PersistentSceneLoading.h"
#include "world/flow/SceneController.h"
#include "world/save/AchievementsPlatform.h"
#include "world/save/Checkpoint.h"
#include "world/save/GameDataManager.h"
#include "world/states/EmotionEventCollections.h"
#include "world/states/GlobalColorEvents.h"
#include "world/states/StateCollections.h"
#include "world/text/CreditsSplitter.h"
#include "world/text/Language.h"
#include "world/text/TextController.h"
#include "world/text/TextUI.h"

namespace Wendrake::WorldLayer {

void RegisterTypes(Stage::TypeRegistry& types) {
    types.Add<AreaListener, AreaManager, AreaMarker, FXManager, SnapshotsTransitions>();
    types.Add<SceneController, PersistentSceneLoading, GameDataManager, Checkpoint, AchievementsManager>();
    types.Add<Language, TextController, TextUI, CreditsSplitter, AnalyseScreenPixels>();
    types.Add<EmotionCollection, StateCollection, EmotionEventCollection, StateEventCollection>();
    types.Add<GlobalColor, GlobalColorEmotionEvent, GlobalAlphaEmotionEvent>();
    types.Add<AudioManager, AudioCaller, AudioSourceArrangement, MenuButtonsSounds, PersistentAudioListener,
              SnapshotReseter>();
    types.Add<GameCamera, CameraAttachment, CameraParallax, CameraFollow>();
}

}  // namespace Wendrake::WorldLayer
