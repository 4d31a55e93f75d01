#include "app/GameTypes.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scenes.h"

int main() {
    Stage::Runtime runtime({.contentFolders = {Stage::Files::ProgramFolder() / "content"}}, Wendrake::GameTypes());
    Stage::Scenes::Load(Stage::Scenes::InBuild().front());
    runtime.Step(0);
    return Stage::Log::ErrorCount() > 0;
}
