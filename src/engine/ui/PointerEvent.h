#pragma once

#include "engine/assets/Reader.h"
#include "engine/core/Ref.h"
#include "engine/input/InputEvent.h"

namespace Stage {

class Object;

// What lies under a pointer: a graphic of a canvas, or a collider in the world.
struct PointerHit {
    Ref<Object> object;  // empty over nothing
    Vec3 worldPosition;  // zero over nothing, and over an overlay
    bool isUi = false;
};

// A pointer at the moment of an event. Positions are screen pixels, from the bottom left.
struct PointerEvent {
    int pointer = mousePointer;
    PointerButton button = PointerButton::Left;
    Vec2 position;
    Vec2 delta;  // since the pointer's last event
    Vec2 pressPosition;
    PointerHit hit;
    Ref<Object> pressed;  // the object that took the press
    bool dragging = false;
};

// Lets an operation take the event that a trigger passes on. Data cannot give one.
template <>
struct Codec<PointerEvent> {
    static void Read(const Node& node, PointerEvent& event, Reader& reader);
};

// A run delivers pointer events from the moment that something listens for them.
class PointerListener {
protected:
    PointerListener();
};

// The interfaces below are inherited beside Component. An event goes to the running components of the nearest object,
// from the one hit upwards, that has a handler for it.

// Unlike the other events, these reach every object from the one hit up to its root. A finger leaves as it lifts.
class PointerHoverHandler : PointerListener {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~PointerHoverHandler() = default;
};

// The object that got the down gets the up, wherever the pointer is then, and the click if it is still over it.
class PointerPressHandler : PointerListener {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PointerPressHandler() = default;
};

// A drag begins once a pressed pointer has moved a little. When the press went to another object, as to a button in a
// scroll view, that press ends there without a click.
class DragHandler : PointerListener {
public:
    // False leaves the drag to an object further up.
    virtual bool TakesDrags() const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler : PointerListener {
public:
    virtual void OnWheel(Vec2 notches) = 0;

protected:
    ~WheelHandler() = default;
};

}  // namespace Stage
