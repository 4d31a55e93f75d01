/*
 * Carries the program from the command line to its exit code. The parsed options become runtime
 * options, then the first scene is loaded and the frame loop runs until it ends or reaches the
 * frame limit. The runtime is built before display, scenes or graphics are used, and the
 * screenshot is taken while it still exists.
 */
#include <cstdlib>
#include <fstream>
#include <random>

#include "app/GameTypes.h"
#include "app/Options.h"
#include "engine/assets/GameSettings.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scenes.h"
#include "engine/render/Display.h"
#include "engine/render/FrameLoop.h"
#include "engine/render/Graphics.h"
#include "world/text/Language.h"

namespace Wendrake {
namespace {

namespace fs = std::filesystem;

// Follows the XDG rule: the variable first, then its usual default below HOME. An empty variable
// counts as unset.
fs::path PlayersDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "wendrake";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/wendrake";
    return Stage::Files::ProgramFolder() / "data";
}

// Without --seed, a headless run takes the fixed seed 0 and a windowed one draws a new seed. A
// given seed of 0 is kept in both.
Stage::RuntimeOptions RuntimeOptionsFor(const Options& options) {
    return {
        .contentFolders = {options.content.empty() ? Stage::Files::ProgramFolder() / "content" : options.content},
        .dataFolder = options.dataFolder.empty() ? PlayersDataFolder() : options.dataFolder,
        .seed = options.seed.value_or(options.headless ? 0 : std::random_device()()),
        .headless = options.headless,
        .aids = options.aids,
    };
}

bool LoadFirstScene(const Options& options) {
    if (!options.scene.empty()) return bool(Stage::Scenes::Load(options.scene));
    if (Stage::Scenes::InBuild().empty()) throw std::runtime_error("The content folder's Game.yaml lists no scene");
    return bool(Stage::Scenes::Load(Stage::Scenes::InBuild().front()));
}

void WriteScreenshot(const fs::path& path) {
    const std::string png = Stage::Graphics::Get().Capture().ToPng();
    std::ofstream file(path, std::ios::binary);
    // Flushing before the test also catches a write that fails only when the buffer is emptied, as
    // on a full disk.
    if (!(file << png << std::flush)) throw std::runtime_error(fmt::format("Cannot write '{}'", path.string()));
}

// Answers whether the game started.
bool Play(Options options) {
    // Declared before the runtime and so destroyed after it: the folder outlasts whatever the
    // runtime does while shutting down.
    std::optional<Stage::Files::TemporaryFolder> passingData;
    if (options.headless && options.dataFolder.empty()) options.dataFolder = passingData.emplace().Path();

    Stage::Runtime runtime(RuntimeOptionsFor(options), GameTypes());
    if (options.size) Stage::Display::Get().SetSize({options.size->first, options.size->second});
    if (!options.headless) Stage::Display::Get().OpenWindow(runtime.Settings().title);
    if (!LoadFirstScene(options)) return false;
    Language::Initialise();

    Stage::FrameLoop(runtime).Run(options.frames);
    if (!options.screenshot.empty()) WriteScreenshot(options.screenshot);
    return true;
}

}  // namespace
}  // namespace Wendrake

int main(int argc, char** argv) {
    const auto parsed = Wendrake::ParseOptions(argc, argv);
    if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
    const auto& options = std::get<Wendrake::Options>(parsed);
    try {
        const bool started = Wendrake::Play(options);
        // Errors logged in a headless run make it fail even if it reached its end. A windowed run
        // is judged only by whether it started.
        return started && !(options.headless && Stage::Log::ErrorCount() > 0) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (...) {
        Stage::LogCurrentException(nullptr);
        return EXIT_FAILURE;
    }
}
