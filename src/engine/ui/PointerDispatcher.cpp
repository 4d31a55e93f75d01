/*
 * Turns the frame's raw pointer and wheel input into hover, press, click and drag calls on the
 * objects under each pointer. Every move refreshes the hit and the hover chain first, so the
 * presses, drags and releases that follow work from what is under the pointer now. A press
 * remembers, per button, which object took it and which one would take a drag; these are found
 * separately and may differ. Later moves and the release go to those remembered objects, wherever
 * the pointer is by then.
 */
#include "engine/ui/PointerDispatcher.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/PointerHits.h"
#include "engine/ui/RunningComponents.h"
#include "engine/ui/Selection.h"

namespace Stage {
namespace {

// A finger wobbles by more pixels on a denser screen.
float DragThreshold() {
    constexpr float leastPixels = 10;
    constexpr float shareOfScreenHeight = 0.0125f;
    // A screen 1080 pixels high gives 13.5; one of 720 would give 9 and is held at 10.
    return std::max(leastPixels, shareOfScreenHeight * Screen::Size().y);
}

template <class Handler>
Ref<Object> HandlerAbove(const PointerHit& hit) {
    return FindUpwards(hit.object.Get(), FindRunning<Handler>);
}

bool TakesDrags(const Object& object) {
    bool takes = false;
    // An object can have several drag handlers, and one that accepts is enough.
    NotifyRunning<DragHandler>(&object.GetObject(), [&](DragHandler& handler) { takes |= handler.TakesDrags(); });
    return takes;
}

template <class Handler>
void Send(Ref<Object> target, void (Handler::*callback)(const PointerEvent&), const PointerEvent& event) {
    NotifyRunning<Handler>(target, [&](Handler& handler) { (handler.*callback)(event); });
}

std::vector<Ref<Object>> ChainAbove(const PointerHit& hit) {
    std::vector<Ref<Object>> chain;
    for (Ref<Transform> at = hit.object ? &hit.object->GetTransform() : nullptr; at; at = at->Parent()) {
        chain.emplace_back(&at->GetObject());
    }
    return chain;
}

std::size_t IndexOf(PointerButton button) {
    return static_cast<std::size_t>(button);
}

}  // namespace

PointerListener::PointerListener() {
    PointerDispatcher::Get();
}

PointerDispatcher::PointerDispatcher() {
    Join(Phase::Pointer, &PointerDispatcher::Dispatch);
}

void PointerDispatcher::Dispatch() {
    for (const InputEvent& event : Input::Events()) {
        if (const auto* input = std::get_if<PointerInput>(&event)) Handle(*input);
        if (const auto* wheel = std::get_if<WheelInput>(&event)) TurnWheel(wheel->notches);
    }
    // Things also move under a pointer that rests.
    for (auto& [id, pointer] : m_pointers) {
        // The frame's movement has been handed out by now, so a hover caused by something else
        // moving reports none.
        pointer.delta = {};
        if (pointer.onScreen) Hover(pointer);
    }
}

void PointerDispatcher::Handle(const PointerInput& input) {
    using Action = PointerInput::Action;
    Pointer& pointer = m_pointers[input.pointer];
    pointer.id = input.pointer;
    if (input.action != Action::Leave) {
        // A pointer that has just appeared has no earlier place to measure from; a finger put down
        // elsewhere would otherwise seem to leap there.
        pointer.delta = pointer.onScreen ? input.position - pointer.position : Vec2(0);
        pointer.position = input.position;
        pointer.onScreen = true;
        Hover(pointer);
        for (int button = 0; button < pointerButtonCount; ++button) Drag(pointer, static_cast<PointerButton>(button));
    }
    if (input.action == Action::Press) BeginPress(pointer, input.button);
    if (input.action == Action::Release) EndPress(pointer, input.button);
    // A lifted finger is gone, while a mouse goes on hovering after its release. This must follow
    // EndPress, which needs the hit that Hover clears here.
    if (input.action == Action::Leave || (input.action == Action::Release && input.pointer != mousePointer)) {
        pointer.onScreen = false;
        Hover(pointer);
    }
}

void PointerDispatcher::TurnWheel(Vec2 notches) {
    const Ref<Object> target = HandlerAbove<WheelHandler>(m_pointers[mousePointer].hit);
    NotifyRunning<WheelHandler>(target, [&](WheelHandler& handler) { handler.OnWheel(notches); });
}

PointerEvent PointerDispatcher::EventOf(const Pointer& pointer, PointerButton button) {
    const Press press = pointer.presses[IndexOf(button)].value_or(Press());
    return {pointer.id,     button,      pointer.position, pointer.delta,
            press.position, pointer.hit, press.pressed,    press.dragging};
}

void PointerDispatcher::Hover(Pointer& pointer) {
    pointer.hit = pointer.onScreen ? HitAt(pointer.position) : PointerHit();
    // The chain holds the hit object and all its ancestors, and only the difference from the last
    // one is told. Going from an icon to the button around it sends an exit to the icon and
    // nothing to the button, which was in both chains.
    const std::vector<Ref<Object>> before = std::exchange(pointer.hovered, ChainAbove(pointer.hit));
    const auto lacks = [](const auto& chain, const Ref<Object>& object) {
        return std::ranges::find(chain, object) == chain.end();
    };
    const PointerEvent event = EventOf(pointer);
    for (const Ref<Object>& object : before) {
        if (lacks(pointer.hovered, object)) Send(object, &PointerHoverHandler::OnPointerExit, event);
    }
    for (const Ref<Object>& object : pointer.hovered) {
        if (lacks(before, object)) Send(object, &PointerHoverHandler::OnPointerEnter, event);
    }
}

void PointerDispatcher::BeginPress(Pointer& pointer, PointerButton button) {
    const Ref<Object> pressed = HandlerAbove<PointerPressHandler>(pointer.hit);
    // For a button inside a scrolling list these can be two objects, the button for the press and
    // the list for the drag.
    pointer.presses[IndexOf(button)] = {pointer.position, pressed, FindUpwards(pointer.hit.object.Get(), TakesDrags)};
    if (button == PointerButton::Left) Selection::Get().FollowPress(pressed);
    Send(pressed, &PointerPressHandler::OnPointerDown, EventOf(pointer, button));
}

void PointerDispatcher::Drag(Pointer& pointer, PointerButton button) {
    std::optional<Press>& press = pointer.presses[IndexOf(button)];
    if (!press || !press->dragged || IsZero(pointer.delta)) return;
    if (!press->dragging) {
        // Measured from where the press began and not from the last move, so a slow drag adds up
        // to the threshold too.
        if (Distance(pointer.position, press->position) < DragThreshold()) return;
        press->dragging = true;
        // When another object takes over the drag, the pressed one is let go with OnPointerUp and
        // forgotten, so it gets no click on release. If both are the same object it stays pressed,
        // and can get a click whose event says `dragging`, as InfiniteScroll checks.
        if (press->pressed != press->dragged) {
            Send(press->pressed, &PointerPressHandler::OnPointerUp, EventOf(pointer, button));
            press->pressed = nullptr;
        }
        Send(press->dragged, &DragHandler::OnBeginDrag, EventOf(pointer, button));
    }
    Send(press->dragged, &DragHandler::OnDrag, EventOf(pointer, button));
}

void PointerDispatcher::EndPress(Pointer& pointer, PointerButton button) {
    // Built before the press is cleared, as EventOf would otherwise fill in an empty press.
    const PointerEvent event = EventOf(pointer, button);
    const std::optional<Press> press = std::exchange(pointer.presses[IndexOf(button)], std::nullopt);
    if (!press) return;
    // Compares the objects that handle the press, not those hit, so pressing a button's label and
    // releasing over its icon is still a click. Decided before OnPointerUp, whose handler may
    // change the objects.
    const bool isClick = HandlerAbove<PointerPressHandler>(pointer.hit) == press->pressed;
    Send(press->pressed, &PointerPressHandler::OnPointerUp, event);
    if (isClick) Send(press->pressed, &PointerPressHandler::OnPointerClick, event);
    if (press->dragging) Send(press->dragged, &DragHandler::OnEndDrag, event);
}

}  // namespace Stage
