#pragma once

#include "engine/core/SceneEvent.h"
#include "toolkit/utilities/SceneSingleton.h"

namespace RezazidEruraz::Engine {

// The hub through which a story's named events reach the scene. It goes with the scene that was active when it was
// made.
class FictionEvents final : public Helper::Utilities::SceneSingleton<FictionEvents> {
public:
    static constexpr const char* objectName = "Fiction Events";

    static void Describe(Stage::Type<FictionEvents>& type);

    void FireEvent(const std::string& eventName) { onEventFired.Raise(eventName); }

    Stage::Event<const std::string&> onEventFired;
};

// Raises its scene event when a story fires its name.
class FictionEventListener : public Stage::Component {
public:
    static void Describe(Stage::Type<FictionEventListener>& type);

    std::string eventName;
    Stage::SceneEvent onEventFired;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnEvent(const std::string& name);

    Stage::Ref<FictionEvents> m_fictionEvents;
};

}  // namespace RezazidEruraz::Engine
