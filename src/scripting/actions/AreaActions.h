#pragma once

#include "engine/machines/Action.h"

namespace Wendrake {
class AreaListener;
class AreaMarker;
}  // namespace Wendrake

namespace Wendrake::Loomwork::Actions {

// Grows or shrinks ambience markers.
class SetAudioAreasSizes : public Stage::Action {
public:
    static void Describe(Stage::Type<SetAudioAreasSizes>& type);

    std::vector<Stage::Ref<AreaMarker>> markers{nullptr};
    bool useActualSize = false;  // they start closed, and are opened to the first one's authored size
    Stage::Var<float> targetSize;
    Stage::Var<float> time;  // seconds

private:
    void OnPrepare() override;
    void OnEnter() override;
    Stage::Sequence CloseMarkers() const;

    float m_targetSize = 0;
};

// Sends an event when a listener steps onto, or off, a kind of ground. Never finishes.
class AreaEvent : public Stage::Action {
public:
    enum class AreaEventType { OnEnterArea, OnExitArea };

    static void Describe(Stage::Type<AreaEvent>& type);

    Stage::Ref<AreaListener> listener;
    AreaEventType eventType = AreaEventType::OnEnterArea;
    std::string area;  // a layer's name
    Stage::EventName sendEvent;

private:
    void OnAuthoringReset() override;
    void OnEnter() override;
    void OnExit() override;
    void OnAreaChanged(const std::string& areaName);

    std::string m_last;
};

}  // namespace Wendrake::Loomwork::Actions
