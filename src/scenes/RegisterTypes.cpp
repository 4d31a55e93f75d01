#include "scenes/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"
#include "scenes/agents/Crowd.h"
#include "scenes/agents/CrowdWaitPlayer.h"
#include "scenes/agents/CustomScareBird.h"
#include "scenes/agents/PushObjectCollider.h"
#include "scenes/agents/SimpleCrowd.h"
#include "scenes/agents/football/Ball.h"
#include "scenes/agents/football/FootColliders.h"
#include "scenes/agents/football/Footballers.h"
#include "scenes/agents/football/Goal.h"
#include "scenes/levels/carnival/ActiviteDanse.h"
#include "scenes/levels/carnival/Bystanders.h"
#include "scenes/levels/carnival/Kite.h"

namespace Wendrake::ScenesLayer {

void RegisterTypes(Stage::TypeRegistry& types) {
    types.Add<Ball, BallShadow, Footballers, FootballerAgent, FootballerAgentAnimatorController>();
    types.Add<Goal, GoalAgentAnimatorController, FootColliders, SimpleCrowd, PushObjectCollider>();
    types.Add<ActiviteDanse, Danseur, SetObstacle, TriggerFiction, Kite, KiteColliders, stringKite>();
    types.Add<Crowd, CrowdAgent, CrowdAgentAnimatorController, CrowdWaitPlayer, CustomScareBird>();
}

}  // namespace Wendrake::ScenesLayer
