#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/core/Service.h"
#include "engine/ui/PointerEvent.h"

namespace Stage {

// Turns what the mouse and each finger did into pointer events. It goes through the frame's input in order, so a tap
// that is over within one frame is still a down, an up and a click.
class PointerDispatcher : public Service<PointerDispatcher> {
public:
    PointerDispatcher();

private:
    struct Press {
        Vec2 position;
        Ref<Object> pressed;
        Ref<Object> dragged;
        bool dragging = false;
    };

    struct Pointer {
        int id = mousePointer;
        Vec2 position;
        Vec2 delta;
        PointerHit hit;
        std::vector<Ref<Object>> hovered;  // innermost first
        std::array<std::optional<Press>, pointerButtonCount> presses;
        bool onScreen = false;
    };

    void Dispatch();
    void Handle(const PointerInput& input);
    void TurnWheel(Vec2 notches);

    static PointerEvent EventOf(const Pointer& pointer, PointerButton button = PointerButton::Left);
    static void Hover(Pointer& pointer);
    static void BeginPress(Pointer& pointer, PointerButton button);
    static void Drag(Pointer& pointer, PointerButton button);
    static void EndPress(Pointer& pointer, PointerButton button);

    std::map<int, Pointer> m_pointers;
};

}  // namespace Stage
