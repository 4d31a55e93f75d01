#pragma once

#include "narrative/model/IFictionObject.h"
#include "tools/stories/ScriptTerms.h"

namespace Wendrake::Tools {

// The effects under an entry's `do`.
RezazidEruraz::Engine::EffectList CompileEffects(const Stage::Node& entry, ScriptTerms& terms);

}  // namespace Wendrake::Tools
