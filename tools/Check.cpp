/*
 * Starts a runtime on a cooked folder and loads its scenes, then its stories, to bring mistakes to
 * light. A scene that throws is logged and does not stop the next one. The answer comes from the
 * log's error count before and after, so an error that a loader logs without throwing counts as
 * well.
 */
#include "tools/Check.h"

#include <ostream>

#include "app/GameTypes.h"
#include "engine/assets/ObjectLoader.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scenes.h"
#include "tools/stories/StoryCheck.h"

namespace Wendrake::Tools {
namespace {

constexpr std::string_view sceneFolder = "Scenes/";

// The scene is read in full, but never comes alive.
void CheckScene(const std::string& name, std::ostream& report) {
    try {
        const std::string file = fmt::format("{}{}.yaml", sceneFolder, name);
        const std::optional<Stage::Node> node = Stage::Resources::ReadYaml(file);
        if (!node) throw Stage::ContentError(file + ": the scene's file is missing");
        Stage::Scene scene(name);
        Stage::ObjectLoader(scene).LoadScene(*node);
        report << name << ": " << scene.ObjectCount() << " objects\n";
    } catch (...) {
        Stage::LogCurrentException(nullptr);
    }
}

void CheckScenes(std::ostream& report) {
    for (const std::string& name : Stage::Scenes::InBuild()) CheckScene(name, report);
    // Adds the scenes that lie in the folder but are not in the build. This relies on each path
    // starting with the folder, which is cut off here, and lacking the suffix, which CheckScene
    // puts back.
    for (const std::string& path : Stage::Resources::List(sceneFolder, ".yaml")) {
        const std::string name = path.substr(sceneFolder.size());
        if (!Stage::Scenes::IsInBuild(name)) CheckScene(name, report);
    }
}

}  // namespace

bool Check(const std::filesystem::path& folder, std::ostream& report) {
    if (!std::filesystem::is_directory(folder)) throw std::runtime_error("'" + folder.string() + "' is not a folder");
    const int errorsBefore = Stage::Log::ErrorCount();
    // Declared before the runtime and so destroyed after it: the folder must last as long as the
    // runtime that is given its path.
    const Stage::Files::TemporaryFolder data;
    const Stage::Runtime runtime({.contentFolders = {folder}, .dataFolder = data.Path()}, GameTypes());
    CheckScenes(report);
    CheckStories(report);
    return Stage::Log::ErrorCount() == errorsBefore;
}

}  // namespace Wendrake::Tools
