#pragma once

#include "narrative/model/IFictionObject.h"
#include "tools/stories/ScriptTerms.h"

namespace Wendrake::Tools {

// Turns a passage of a narration, one line or a list of them, into a story that ends when the last has been read.
RezazidEruraz::Engine::FictionObjects CompilePassage(const Stage::Node& passage, ScriptTerms& terms);

}  // namespace Wendrake::Tools
