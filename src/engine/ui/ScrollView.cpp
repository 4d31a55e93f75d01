/*
 * Moves the content by setting its anchored position, from drags, the wheel and a step late in
 * each frame. A drag is measured from a grab that one pointer holds, and meanwhile OnLateFrame
 * tracks the content's speed. Once the grab is gone, Glide carries that speed on and brings the
 * content back from past its ends. Overshoot is the shared measure of how far a position is out of
 * range.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace Stage {
namespace {

constexpr float unitsPerNotch = 60;
constexpr float pullPastEnd = 0.4f;  // the share of the pointer's way that the content follows there
constexpr float restingSpeed = 1;    // units a second
constexpr float restingOvershoot = 0.1f;

// Rates of exponential change, for each second.
constexpr float glideFriction = 2;
constexpr float overshootFriction = 30;
constexpr float springRate = 14;
constexpr float velocityTracking = 20;

float Remainder(float rate, float seconds) {
    // The share left after some time, independent of the frame rate: two steps of 0.01 seconds
    // multiply to the same as one of 0.02.
    return std::exp(-rate * seconds);
}

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Field("content", &ScrollView::content)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("vertical", &ScrollView::vertical)
        .Field("elastic", &ScrollView::elastic)
        .Field("inertia", &ScrollView::inertia)
        .Operation("StopMovement", &ScrollView::StopMovement);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    // The press position is used, not the present one, so the content also makes up the way that
    // the pointer went before the drag began.
    const std::optional<Vec2> point = Window().ScreenToLocal(event.pressPosition);
    // A second pointer cannot take over while one holds the content.
    if (!point || m_grab || event.button != PointerButton::Left) return;
    m_grab = {event.pointer, *point, content->AnchoredPosition()};
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const std::optional<Vec2> point = Window().ScreenToLocal(event.position);
    if (!point || !m_grab || m_grab->pointer != event.pointer) return;
    // Reckoned from the grab each time, so what is cut off at an end does not add up and the
    // content follows the pointer back.
    const Vec2 wanted = m_grab->contentPosition + (*point - m_grab->point) * FreeDirections();
    // At 50 units past an end, elastic content gives back 30 and shows 20, while rigid content
    // gives back all 50.
    content->SetAnchoredPosition(wanted - Overshoot(wanted) * (elastic ? 1 - pullPastEnd : 1));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (m_grab && m_grab->pointer == event.pointer) m_grab.reset();
}

void ScrollView::OnWheel(Vec2 notches) {
    // A view that scrolls only sideways lets the vertical wheel drive it too: notches of (0, -1)
    // move the content by -60 in x.
    const Vec2 step = vertical ? -notches : Vec2(notches.y - notches.x, 0);
    const Vec2 wanted = content->AnchoredPosition() + step * unitsPerNotch * FreeDirections();
    content->SetAnchoredPosition(wanted - Overshoot(wanted));
    StopMovement();
}

void ScrollView::OnDisable() {
    // A grab left behind would block every later drag.
    m_grab.reset();
    StopMovement();
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::RealDelta();
    if (!content || seconds <= 0) return;
    if (!m_grab) {
        Glide(seconds);
    } else if (inertia) {
        const Vec2 velocity = (content->AnchoredPosition() - m_lastPosition) / seconds;
        // The old velocity keeps about 73% of the weight in a frame of 0.016 seconds, which
        // smooths out uneven pointer input.
        m_velocity = Lerp(velocity, m_velocity, Remainder(velocityTracking, seconds));
    }
    m_lastPosition = content->AnchoredPosition();
}

RectTransform& ScrollView::Window() const {
    return RectTransform::Of(content->GetTransform().Parent()->GetObject());
}

// How far the content would be past its ends at an anchored position. Content smaller than the window rests where its
// pivot aligns it.
Vec2 ScrollView::Overshoot(Vec2 position) const {
    const Rect window = Window().LocalRect();
    const Transform& transform = content->GetTransform();
    // Raised to at least the window's size, or the limits below would cross for small content.
    const Vec2 size = glm::max(content->Size() * Vec2(transform.LocalScale()), window.Size());
    const Vec2 pivot = Vec2(transform.LocalPosition()) + (position - content->AnchoredPosition());
    const Vec2 corner = pivot - content->Pivot() * size;
    // The corner may lie from window.Max() - size to window.Min(). For a window from -50 to 50 and
    // content 300 long that is -250 to -50, so a corner at -30 is 20 past the end.
    return (corner - glm::min(glm::max(corner, window.Max() - size), window.Min())) * FreeDirections();
}

void ScrollView::Glide(float seconds) {
    const Vec2 position = content->AnchoredPosition() + m_velocity * seconds;
    const Vec2 overshoot = Overshoot(position);
    if (IsZero(m_velocity) && IsZero(overshoot)) return;

    for (const Dimension dimension : {Horizontal, Vertical}) {
        const bool pastEnd = std::abs(overshoot[dimension]) > restingOvershoot;
        m_velocity[dimension] *= Remainder(pastEnd ? overshootFriction : glideFriction, seconds);
        if (std::abs(m_velocity[dimension]) < restingSpeed) m_velocity[dimension] = 0;
    }
    const bool springs = elastic && Length(overshoot) > restingOvershoot;
    // In 0.016 seconds the spring takes back about 20% of the overshoot. A tiny one, or any in a
    // rigid view, is removed at once so that the content comes to rest.
    content->SetAnchoredPosition(position - overshoot * (springs ? 1 - Remainder(springRate, seconds) : 1));
}

}  // namespace Stage
