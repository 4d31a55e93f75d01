#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <future>
#include <optional>

#include "engine/assets/Node.h"
#include "engine/core/Scenes.h"
#include "engine/core/Worker.h"

namespace Stage {

class Lifecycle;

// Owns the run's scenes; the functions of `Scenes` are its public face.
class SceneList {
public:
    explicit SceneList(Lifecycle& lifecycle);

    using Clock = std::chrono::steady_clock;

    // `readFile` gives the scene's parsed file, or throws. `asked` is when the load was asked for.
    Ref<Scene> Load(std::string_view name, LoadMode mode, const std::function<Node()>& readFile,
                    Clock::time_point asked = Clock::now());
    SceneRequest RequestLoad(std::string_view name, LoadMode mode);
    void Unload(Ref<Scene> scene);
    SceneRequest RequestUnload(std::string_view name);
    void ServeRequests();
    // Once the scenes loaded since the last call have run their first frame, drawing included: logs how long each took
    // from the request.
    void ReportDrawn();
    void DestroyEverything();

    // A task, for any thread, that reads and parses the file of a scene of the build.
    static std::function<Node()> FileReader(std::string_view name);

    const std::vector<std::unique_ptr<Scene>>& Loaded() const { return m_loaded; }
    Scene& Kept() const { return *m_kept; }
    Scene& Active() const;
    void SetActive(Scene& scene) { m_active = &scene; }

    Event<Scene&> onLoaded;

private:
    struct Request {
        std::string name;
        LoadMode mode{};
        std::future<Node> file;  // none for an unload
        std::shared_ptr<SceneRequest::Outcome> outcome = std::make_shared<SceneRequest::Outcome>();
        Clock::time_point asked = Clock::now();
    };
    struct Starting {
        Ref<Scene> scene;
        Clock::time_point asked;
    };

    void Serve(Request& request);
    void UnloadAll();

    std::vector<std::unique_ptr<Scene>> m_loaded;
    std::unique_ptr<Scene> m_kept;
    Ref<Scene> m_active;
    std::deque<Request> m_requests;
    std::vector<Starting> m_starting;
    std::optional<Worker> m_parser;
};

}  // namespace Stage
