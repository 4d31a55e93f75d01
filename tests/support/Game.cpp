/*
 * Runs the whole game for a test without a window, on folders that belong to that test. The log is
 * redirected into a list before the runtime starts, and the `Take` calls remove from it what a
 * test expected. Time passes only through `Step`, which `Run` and `RunUntil` build on. A restart
 * replaces the runtime but keeps the folders, the types and the added scenes.
 */
#include "support/Game.h"

#include <fstream>

#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "engine/assets/GameSettings.h"
#include "engine/services/DesktopDevice.h"
#include "engine/services/Phone.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;

// The list begins on the file's first line, so that the lines in errors are those of the test's raw string.
std::string SceneText(std::string_view objects) {
    // A list of dashes cannot follow "objects:" on the same line in YAML, but "[name: Floor]" can.
    return fmt::format("objects:{}{}", objects.starts_with('-') ? "\n" : " ", objects);
}

}  // namespace

Game::Game(std::uint64_t seed)
    : m_seed(seed), m_types(Wendrake::GameTypes()), m_redirection([this](const Stage::Log::Entry& entry) {
          // Entries may be logged on other threads while a test takes some.
          const std::scoped_lock lock(m_logMutex);
          m_log.push_back(entry);
      }) {
    fs::create_directories(DataFolder());
    Restart();
}

Game::~Game() {
    // Ended first, so that errors logged while the game shuts down count as well.
    m_runtime.reset();
    for (const std::string& error : TakeErrors()) ADD_FAILURE() << "Logged: " << error;
}

void Game::Restart() {
    m_runtime.reset();
    const fs::path sample = Stage::Files::ProgramFolder() / "content";
    m_runtime.emplace(Stage::RuntimeOptions{{ContentFolder(), sample}, DataFolder(), m_seed}, m_types);
    // The new runtime has settings of its own, which do not know the scenes that the test added
    // earlier.
    std::ranges::copy(m_addedScenes, std::back_inserter(m_runtime->Settings().scenes));
    Stage::Phone::Get().Desktop<Stage::DesktopDevice>().language = "English";  // whatever this computer speaks
}

Stage::Ref<Stage::Scene> Game::Load(std::string_view objects, std::string_view name) {
    const auto scene = Stage::Scenes::LoadFromText(name, SceneText(objects), Stage::LoadMode::Additive);
    // Taking the errors moves them into the exception, so the destructor does not report them a
    // second time.
    if (!scene) throw std::runtime_error(fmt::format("{}", fmt::join(TakeErrors(), "\n")));
    return scene;
}

void Game::AddScene(const std::string& name, std::string_view objects) {
    WriteContent("Scenes/" + name + ".yaml", SceneText(objects));
    // For a name that is already in the build, just the text is replaced; a second entry would be
    // a duplicate.
    if (Stage::Scenes::IsInBuild(name)) return;
    m_addedScenes.push_back(name);
    m_runtime->Settings().scenes.push_back(name);
}

void Game::WriteContent(const std::string& file, std::string_view bytes) const {
    const fs::path path = ContentFolder() / file;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

void Game::Step(int frames, float seconds) {
    for (int i = 0; i < frames; ++i) m_runtime->Step(seconds);
}

void Game::Run(float seconds) {
    // Rounds to whole frames: 1.5 seconds are 90, and less than half a frame is none.
    Step(Stage::RoundToInt(seconds / frameTime));
}

bool Game::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is asked before each step and once more after the last, so 10 seconds allow
    // 600 steps. If it holds already, no frame passes.
    for (int framesLeft = Stage::RoundToInt(seconds / frameTime); !condition(); --framesLeft) {
        if (framesLeft == 0) return false;
        Step();
    }
    return true;
}

Stage::Object& Game::Find(std::string_view path) const {
    const Stage::Ref<Stage::Object> object = Stage::FindObject(path, Stage::Inactive::Include);
    if (!object) throw std::runtime_error(fmt::format("There is no object '{}'", path));
    return *object;
}

std::vector<std::string> Game::Take(Stage::Log::Level level) {
    const std::scoped_lock lock(m_logMutex);
    std::vector<std::string> lines;
    for (const Stage::Log::Entry& entry : m_log) {
        if (entry.level != level) continue;
        const bool showsContext = level == Stage::Log::Level::Error && !entry.context.empty();
        lines.push_back(showsContext ? fmt::format("{} [{}]", entry.text, entry.context) : entry.text);
    }
    // Entries of other levels stay in the list for their own calls.
    std::erase_if(m_log, [level](const Stage::Log::Entry& entry) { return entry.level == level; });
    return lines;
}

fs::path FixturePath(std::string_view name) {
    return Stage::Files::ProgramFolder() / "fixtures" / name;
}

std::string ReadFixture(std::string_view name) {
    return Stage::Files::Read(FixturePath(name)).value();
}

}  // namespace Testing
