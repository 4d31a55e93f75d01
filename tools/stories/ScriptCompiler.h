#pragma once

#include "narrative/model/IFictionObject.h"
#include "tools/stories/ScriptTerms.h"

namespace Wendrake::Tools {

// Turns a script, which reads from top to bottom, into the graph of objects that a story runs on. The objects and their
// places are the same in every language.
RezazidEruraz::Engine::FictionObjects CompileScript(std::string_view name, const Stage::Node& source,
                                                    ScriptTerms& terms);

}  // namespace Wendrake::Tools
