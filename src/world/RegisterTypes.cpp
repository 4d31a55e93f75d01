#include "world/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"
#include "world/audio/AreaListener.h"
#include "world/audio/AreaManager.h"
#include "world/audio/AreaMarker.h"
#include "world/audio/FXManager.h"
#include "world/audio/SnapshotsTransitions.h"

namespace Wendrake::WorldLayer {

void RegisterTypes([[maybe_unused]] Stage::TypeRegistry& types) {
    types.Add<AreaListener, AreaManager, AreaMarker, FXManager, SnapshotsTransitions>();
}

}  // namespace Wendrake::WorldLayer
