#pragma once

#include <span>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/core/Sequence.h"

namespace Stage {

enum class LoadMode { Single, Additive };

// A load or an unload under way. It takes effect at the start of a later frame, and a sequence that awaits it resumes
// in that frame, after the new components have started.
class SceneRequest {
public:
    struct Outcome {
        bool done = false;
        Ref<Scene> scene;
    };

    explicit SceneRequest(std::shared_ptr<const Outcome> outcome) : m_outcome(std::move(outcome)) {}

    bool IsDone() const { return m_outcome->done; }
    // The scene that was loaded; empty when the load failed.
    Ref<Scene> Result() const { return m_outcome->scene; }

    bool await_ready() const { return IsDone(); }
    void await_suspend(Sequence::Coroutine waiting) const;
    Ref<Scene> await_resume() const { return Result(); }

private:
    std::shared_ptr<const Outcome> m_outcome;
};

// The loaded scenes. A load that fails logs why, answers no scene and changes nothing.
namespace Scenes {

// The names that can be loaded, as the game's settings list them; the game starts with the first.
const std::vector<std::string>& InBuild();
bool IsInBuild(std::string_view name);

// Its components have been created when this returns.
Ref<Scene> Load(std::string_view name, LoadMode mode = LoadMode::Single);
Ref<Scene> LoadFromText(std::string_view name, std::string_view yaml, LoadMode mode = LoadMode::Single);
// The file is parsed in the background. Requests take effect in the order in which they were made.
SceneRequest LoadAsync(std::string_view name, LoadMode mode = LoadMode::Single);

void Unload(Ref<Scene> scene);
// A name that is not loaded by then is an error.
SceneRequest UnloadAsync(std::string_view name);

// In load order.
std::vector<Ref<Scene>> Loaded();
Ref<Scene> Find(std::string_view name);
// Holds the objects that are kept across loads. It is not among the loaded scenes.
Scene& Kept();

// Where new objects go. When it is unloaded the first loaded scene takes over; with none loaded it is `Kept`.
Scene& Active();
void SetActive(Scene& scene);

// Raised after a scene's components were created, before they start.
Event<Scene&>& OnLoaded();

}  // namespace Scenes
}  // namespace Stage
