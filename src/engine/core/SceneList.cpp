/*
 * Owns the scenes, and loads and unloads them at once or by queued requests. RequestLoad gives the
 * file to a worker to parse and keeps the future; ServeRequests later takes the queue in order and
 * goes through the same Load and Unload as direct calls. Load builds the scene apart, lists it,
 * awakens it and then raises onLoaded. ReportDrawn must follow the frame's drawing, as it times
 * the scenes that Load noted.
 */
#include "engine/core/SceneList.h"

#include "engine/assets/ObjectLoader.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/RuntimeParts.h"
#include "engine/core/Time.h"

namespace Stage {
namespace {

Lifecycle& TheLifecycle() {
    return RuntimeParts::Current().lifecycle;
}

}  // namespace

// The lifecycle is passed in because the list is made while the Runtime is still being built,
// before TheLifecycle can find it.
SceneList::SceneList(Lifecycle& lifecycle) : m_kept(std::make_unique<Scene>("Kept across loads")) {
    lifecycle.Awaken(*m_kept);
}

std::function<Node()> SceneList::FileReader(std::string_view name) {
    const std::string file = fmt::format("Scenes/{}.yaml", name);
    const std::optional<std::filesystem::path> location = Resources::Locate(file);
    std::string problem;
    if (!Scenes::IsInBuild(name)) {
        const std::vector<std::string_view> known(Scenes::InBuild().begin(), Scenes::InBuild().end());
        problem = fmt::format("Scene '{}' is not in the build{}", name, SuggestionFor(name, known));
    } else if (!location) {
        problem = fmt::format("{}: the scene's file is missing", file);
    }
    // Holds copies of what was looked up above, so it can run on another thread. A problem is
    // thrown only when it runs, which lets Load log it like a parse error.
    return [=] {
        if (!problem.empty()) throw ContentError(problem);
        return Node::Parse(Files::Read(*location).value_or(""), file);
    };
}

Ref<Scene> SceneList::Load(std::string_view name, LoadMode mode, const std::function<Node()>& readFile,
                           Clock::time_point asked) {
    auto built = std::make_unique<Scene>(std::string(name));
    try {
        ObjectLoader(*built).LoadScene(readFile());
    } catch (...) {
        LogCurrentException(nullptr);
        TheLifecycle().DestroyNow(std::move(built));
        return {};
    }

    // The old scenes stay until the new one is built, so a load that fails leaves them as they
    // were.
    if (mode == LoadMode::Single) UnloadAll();
    const Ref<Scene> scene = m_loaded.emplace_back(std::move(built)).get();
    TheLifecycle().Awaken(*scene);
    if (!scene) return {};  // one of its own components unloaded it

    Log::Info("Loaded scene '{}'", scene->Name());
    m_starting.push_back({scene, asked});
    onLoaded.Raise(*scene);
    return scene;
}

SceneRequest SceneList::RequestLoad(std::string_view name, LoadMode mode) {
    // A packaged_task can only be moved; the shared pointer lets a copyable lambda carry it. What
    // parsing throws is stored in the future, and comes out inside Load.
    const auto parse = std::make_shared<std::packaged_task<Node()>>(FileReader(name));
    const Request& request = m_requests.emplace_back(Request{std::string(name), mode, parse->get_future()});
    if (!m_parser) m_parser.emplace();
    m_parser->Post([parse] { (*parse)(); });
    return SceneRequest(request.outcome);
}

void SceneList::Unload(Ref<Scene> scene) {
    const auto place = std::ranges::find(m_loaded, scene.Get(), &std::unique_ptr<Scene>::get);
    // An empty reference ends here too, and so does the kept scene, which is not on the list.
    if (place == m_loaded.end()) return;
    std::unique_ptr<Scene> unloaded = std::move(*place);
    m_loaded.erase(place);
    if (m_active == scene) m_active = {};
    TheLifecycle().DestroyNow(std::move(unloaded));
}

SceneRequest SceneList::RequestUnload(std::string_view name) {
    return SceneRequest(m_requests.emplace_back(Request{std::string(name)}).outcome);
}

void SceneList::ServeRequests() {
    // Requests made while these are served wait for the next frame.
    for (std::size_t count = m_requests.size(); count > 0; --count) {
        const std::future<Node>& file = m_requests.front().file;
        // A load still being parsed holds up those behind it, even an unload that needs no file,
        // which keeps requests in order.
        if (file.valid() && file.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        Request request = std::move(m_requests.front());
        m_requests.pop_front();
        Serve(request);
    }
}

void SceneList::Serve(Request& request) {
    if (request.file.valid()) {
        request.outcome->scene = Load(
            request.name, request.mode, [&] { return request.file.get(); }, request.asked);
    } else if (const Ref<Scene> scene = Scenes::Find(request.name)) {
        Unload(scene);
    } else {
        Log::Error("Scene '{}' cannot be unloaded: it is not loaded", request.name);
    }
    // Set for failures too, or a sequence awaiting the request would wait for good.
    request.outcome->done = true;
}

void SceneList::ReportDrawn() {
    for (const auto& [scene, asked] : std::exchange(m_starting, {})) {
        if (!scene) continue;
        const std::chrono::duration<double, std::milli> took = Clock::now() - asked;
        Log::Info("Scene '{}' drawn {:.0f} ms after its load was asked for, {:.2f} s after the program started",
                  scene->Name(), took.count(), Time::SinceProcessStart());
    }
}

void SceneList::UnloadAll() {
    while (!m_loaded.empty()) Unload(m_loaded.back().get());
}

void SceneList::DestroyEverything() {
    // What is being destroyed may still make objects, which go to the kept scene.
    while (!m_loaded.empty() || m_kept->ObjectCount() > 0) {
        UnloadAll();
        // One root at a time, with the list read afresh, as destroying may add or remove roots.
        if (!m_kept->Roots().empty()) TheLifecycle().DestroyNow(m_kept->Roots().back()->GetObject());
    }
}

Scene& SceneList::Active() const {
    if (m_active) return *m_active;
    return m_loaded.empty() ? *m_kept : *m_loaded.front();
}

}  // namespace Stage
