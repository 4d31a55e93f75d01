/*
 * Builds one registry by handing it in turn to the engine and to each layer of the game, and
 * returns it filled.
 */
#include "app/GameTypes.h"

#include "engine/RegisterTypes.h"
#include "interaction/RegisterTypes.h"
#include "narrative/RegisterTypes.h"
#include "publisher/RegisterTypes.h"
#include "scenes/RegisterTypes.h"
#include "scripting/RegisterTypes.h"
#include "toolkit/RegisterTypes.h"
#include "world/RegisterTypes.h"

namespace Wendrake {

Stage::TypeRegistry GameTypes() {
    Stage::TypeRegistry types;
    Stage::RegisterTypes(types);
    // A layer without a call here stays unknown to the registry, even when its code is linked in.
    ToolkitLayer::RegisterTypes(types);
    PublisherLayer::RegisterTypes(types);
    WorldLayer::RegisterTypes(types);
    NarrativeLayer::RegisterTypes(types);
    InteractionLayer::RegisterTypes(types);
    ScenesLayer::RegisterTypes(types);
    ScriptingLayer::RegisterTypes(types);
    return types;
}

}  // namespace Wendrake
