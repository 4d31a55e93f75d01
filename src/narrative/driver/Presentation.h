#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"

namespace Stage {
class Object;
}

// What a story's effects ask of the components that present it. Each is found in the loaded scenes when a file is
// installed; an effect does nothing without the one it needs.
namespace RezazidEruraz::Engine {

class StoryAnimators {
public:
    // `id` is the hash of the trigger's name.
    virtual void SetTrigger(const std::string& VPID, float delay, int id) = 0;

protected:
    ~StoryAnimators() = default;
};

class DisruptionButtons {
public:
    virtual void AddDisruptionButton(const std::string& text, int tag) = 0;
    virtual void RemoveDisruptionButton(int tag) = 0;

protected:
    ~DisruptionButtons() = default;
};

class LinePacing {
public:
    // Makes the call once, the next time that a spoken line ends.
    virtual void WhenCurrentLineEnds(std::function<void()> call) = 0;

protected:
    ~LinePacing() = default;
};

// The button that clicks a line through; empty when the loaded scenes lack it.
Stage::Ref<Stage::Object> FindForceButton();

}  // namespace RezazidEruraz::Engine
