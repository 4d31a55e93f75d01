/*
 * Passes the scenes layer's component types to the engine's registry as template arguments,
 * several to a call. The arguments are the classes themselves, which is why the headers of the
 * agents, effects and levels are included here, while the function's own header gets by with a
 * forward declaration of the registry. The function keeps no state, and the registry is the
 * caller's. A new type needs its header above and its name in one of the rows.
 */
#include "scenes/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"
#include "scenes/agents/Crowd.h"
#include "scenes/agents/CrowdWaitPlayer.h"
#include "scenes/agents/CustomScareBird.h"
#include "scenes/agents/PushObjectCollider.h"
#include "scenes/agents/ScaryCharacter.h"
#include "scenes/agents/SimpleCrowd.h"
#include "scenes/agents/football/Ball.h"
#include "scenes/agents/football/FootColliders.h"
#include "scenes/agents/football/Footballers.h"
#include "scenes/agents/football/Goal.h"
#include "scenes/effects/Blur.h"
#include "scenes/effects/GlitchEffect.h"
#include "scenes/effects/MaterialEffects.h"
#include "scenes/effects/RandomEffects.h"
#include "scenes/effects/RevealGroup_WhiteLabo.h"
#include "scenes/effects/Solo_RevealAnimationManager.h"
#include "scenes/effects/WavySprite.h"
#include "scenes/effects/Wiggle.h"
#include "scenes/levels/BoatTravel.h"
#include "scenes/levels/End_QuennaGlitch.h"
#include "scenes/levels/Fliers.h"
#include "scenes/levels/MusicVoyage.h"
#include "scenes/levels/RabbitChase.h"
#include "scenes/levels/SceneMarkers.h"
#include "scenes/levels/StoneThrowing.h"
#include "scenes/levels/TeleportPlayerNearPath.h"
#include "scenes/levels/VillageEncounter.h"
#include "scenes/levels/carnival/ActiviteDanse.h"
#include "scenes/levels/carnival/Bystanders.h"
#include "scenes/levels/carnival/Kite.h"
#include "scenes/levels/laboratory/BodyConstructor.h"
#include "scenes/levels/laboratory/LaboNamesManager.h"
#include "scenes/levels/laboratory/LinkLaboText_Manager.h"
#include "scenes/levels/laboratory/head_whiteLabo.h"
#include "scenes/levels/piano/PianoTree.h"
#include "scenes/levels/piano/PianoWithGUI.h"

namespace Wendrake::ScenesLayer {

void RegisterTypes(Stage::TypeRegistry& types) {
    types.Add<Ball, BallShadow, Footballers, FootballerAgent, FootballerAgentAnimatorController>();
    types.Add<Goal, GoalAgentAnimatorController, FootColliders, SimpleCrowd, PushObjectCollider>();
    // The names are C++ identifiers and must match the classes exactly, small initials included,
    // as in stringKite; a renamed class stops the build here.
    types.Add<ActiviteDanse, Danseur, SetObstacle, TriggerFiction, Kite, KiteColliders, stringKite>();
    // The bases AgentsManager, AgentAnimatorController and MultipleAgentAnimatorController are
    // left out: they have pure virtual functions, so no object of them can exist. Crowd::Describe
    // refers to its base through Base<AgentsManager>() instead.
    types.Add<Crowd, CrowdAgent, CrowdAgentAnimatorController, CrowdWaitPlayer, CustomScareBird>();
    types
        .Add<ScaryCharacter, RabbitBehaviour, RabbitTerrier, VillageEncounter, ThrowStonesBehavior, PlayerThrowStone>();
    types.Add<PianoWithGUI, PianoTree, TeleportPlayerNearPath, End_QuennaGlitch, archeCollideFb, StoneBehaviour>();
    types.Add<RevealGroup, RevealGroup_WhiteLabo, Solo_RevealAnimationManager, FSM_RAM>();
    types.Add<WavySprite, Wiggle, WiggleUpdater, Shake, RandomMaterialColor, ParticulRandomEmit>();
    types.Add<ApplyPostProcessMaterial, PostprocessingBlur, WendrakeNoiseCam, GlitchEffect, Blur>();
    types.Add<BoatTravel, BirdScaler, VoyagePaperInclinator, MusicVoyage>();
    types.Add<LaboNamesManager, LinkLaboText_Manager, head_whiteLabo, BodyConstructor, BodyPart>();
}

}  // namespace Wendrake::ScenesLayer
