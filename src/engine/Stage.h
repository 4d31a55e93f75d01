#pragma once

// The engine's core, for source files. A header includes only what it names, usually "engine/core/Component.h".
#include "engine/core/Copy.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/NameHash.h"
#include "engine/core/Object.h"
#include "engine/core/RunState.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/Scenes.h"
#include "engine/core/Search.h"
#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "engine/maths/Maths.h"
#include "engine/maths/Random.h"
