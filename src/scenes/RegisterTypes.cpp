#include "scenes/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"
#include "scenes/agents/Crowd.h"
#include "scenes/agents/CrowdWaitPlayer.h"
#include "scenes/agents/CustomScareBird.h"

namespace Wendrake::ScenesLayer {

void RegisterTypes(Stage::TypeRegistry& types) {
    types.Add<Crowd, CrowdAgent, CrowdAgentAnimatorController, CrowdWaitPlayer, CustomScareBird>();
}

}  // namespace Wendrake::ScenesLayer
