/*
 * Forwards the public scene functions to the SceneList of the current run, so each of them needs a
 * Runtime to exist. Lists and lookups give out references, while the SceneList keeps ownership.
 */
#include "engine/core/Scenes.h"

#include "engine/core/RuntimeParts.h"

namespace Stage {

void SceneRequest::await_suspend(Sequence::Coroutine waiting) const {
    // The flag lives inside the outcome, so the outcome is handed over together with the address
    // of its flag.
    waiting.promise().run->WaitUntil({m_outcome, &m_outcome->done});
}

namespace Scenes {
namespace {

SceneList& List() {
    return RuntimeParts::Current().scenes;
}

}  // namespace

const std::vector<std::string>& InBuild() {
    return RuntimeParts::Current().settings.scenes;
}

bool IsInBuild(std::string_view name) {
    return std::ranges::find(InBuild(), name) != InBuild().end();
}

Ref<Scene> Load(std::string_view name, LoadMode mode) {
    return List().Load(name, mode, SceneList::FileReader(name));
}

Ref<Scene> LoadFromText(std::string_view name, std::string_view yaml, LoadMode mode) {
    // Captures by reference, which holds because Load calls it before returning.
    return List().Load(name, mode, [&] { return Node::Parse(yaml, name); });
}

SceneRequest LoadAsync(std::string_view name, LoadMode mode) {
    return List().RequestLoad(name, mode);
}

void Unload(Ref<Scene> scene) {
    List().Unload(scene);
}

SceneRequest UnloadAsync(std::string_view name) {
    return List().RequestUnload(name);
}

std::vector<Ref<Scene>> Loaded() {
    std::vector<Ref<Scene>> scenes;
    for (const auto& scene : List().Loaded()) scenes.emplace_back(scene.get());
    return scenes;
}

Ref<Scene> Find(std::string_view name) {
    for (const auto& scene : List().Loaded()) {
        // When two loaded scenes share a name, the one loaded first is found.
        if (scene->Name() == name) return scene.get();
    }
    return {};
}

Scene& Kept() {
    return List().Kept();
}

Scene& Active() {
    return List().Active();
}

void SetActive(Scene& scene) {
    List().SetActive(scene);
}

Event<Scene&>& OnLoaded() {
    return List().onLoaded;
}

}  // namespace Scenes
}  // namespace Stage
