#pragma once

#include <mutex>
#include <optional>

#include "engine/Stage.h"
#include "engine/core/Files.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"

namespace Testing {

constexpr float frameTime = 1.f / 60;

// A headless run with all of the game's types, the cooked sample content, and fresh folders for data and for content of
// the test's own, which hides the sample's. An error that is logged and not taken fails the test.
class Game {
public:
    explicit Game(std::uint64_t seed = 1);
    ~Game();

    // Makes a test's own components and actions known to its scenes.
    template <class... T>
    void Register() {
        m_types.Add<T...>();
        m_runtime->Types().Add<T...>();
    }

    // Loads a scene "Test", beside those that are there, from a list of objects. Throws when the text is wrong.
    Stage::Ref<Stage::Scene> Load(std::string_view objects, std::string_view name = "Test");
    // Adds a scene to the build from a list of objects, without loading it.
    void AddScene(const std::string& name, std::string_view objects);
    // YAML may be indented as a whole, as it is in a raw string.
    void WriteContent(const std::string& file, std::string_view bytes) const;

    void Step(int frames = 1, float seconds = frameTime);
    void Run(float seconds);
    // Answers whether the condition came to hold within the time.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 10);
    // Ends the run and begins another on the same folders.
    void Restart();

    // Inactive objects are found too. Both throw when there is none.
    Stage::Object& Find(std::string_view path) const;
    template <class T>
    T& Find(std::string_view path) const {
        return *Find(path).GetComponent<T>();
    }
    // The first of its type.
    template <class T>
    T& Find() const {
        return *Stage::FindComponent<T>(Stage::Inactive::Include);
    }

    // What was logged since the last call, as "text", or "text [context]" for errors.
    std::vector<std::string> TakeErrors() { return Take(Stage::Log::Level::Error); }
    std::vector<std::string> TakeWarnings() { return Take(Stage::Log::Level::Warning); }
    std::vector<std::string> TakeInfos() { return Take(Stage::Log::Level::Info); }

    std::filesystem::path DataFolder() const { return m_folder.Path() / "data"; }
    std::filesystem::path ContentFolder() const { return m_folder.Path() / "content"; }

private:
    std::vector<std::string> Take(Stage::Log::Level level);

    std::uint64_t m_seed;
    Stage::TypeRegistry m_types;
    std::vector<std::string> m_addedScenes;
    Stage::Files::TemporaryFolder m_folder;
    std::mutex m_logMutex;
    std::vector<Stage::Log::Entry> m_log;
    Stage::Log::Redirection m_redirection;
    std::optional<Stage::Runtime> m_runtime;
};

// A file of tests/fixtures/.
std::filesystem::path FixturePath(std::string_view name);
std::string ReadFixture(std::string_view name);

}  // namespace Testing
