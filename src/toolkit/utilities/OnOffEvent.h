/*
 * Declares a scene component that keeps one boolean and raises events when it is set or toggled.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"

namespace Helper::Utilities {

// A two-state switch for scene events.
class OnOffEvent : public Stage::Component {
public:
    static void Describe(Stage::Type<OnOffEvent>& type);

    // Goes through the other overload, so toggling raises the same events as setting.
    void Execute() { Execute(!on); }
    void Execute(bool value);

    bool on = true;
    Stage::SceneEventOf<bool> onExecute;
    Stage::SceneEvent onOn;
    Stage::SceneEvent onOff;
};

}  // namespace Helper::Utilities
