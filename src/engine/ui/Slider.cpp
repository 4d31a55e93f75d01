/*
 * Maps a horizontal place on a track to a number and back. Pointer presses, drags and key moves
 * all end in SetValue, which limits the number, places the fill and the handle by their anchors
 * and then raises the event. The track is the parent of the moving part, because anchors are
 * fractions of the parent's rectangle.
 */
#include "engine/ui/Slider.h"

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Stage {

void Slider::Describe(Type<Slider>& type) {
    type.Base<Selectable>()
        .Field("fill", &Slider::fill)
        .Field("handle", &Slider::handle)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("value", &Slider::m_value)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Operation("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float value) {
    const float allowed = Allowed(value);
    // Compares the limited value, so dragging on past an end raises nothing more. The new value is
    // stored before the event, and a listener that sets the same value again stops here.
    if (std::exchange(m_value, allowed) == allowed) return;
    ShowValue();
    onValueChanged.Raise(m_value);
}

// Grabbing the handle leaves the value as it is; a press beside it moves the handle there.
void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (!Accepts(event)) return;
    const bool grabbed = handle && handle->ContainsScreenPoint(event.position);
    // With the handle's middle at 200 and a press at 206 the offset is 6, so a drag to 256 puts
    // the middle at 250 and the handle does not jump.
    m_grabOffset = grabbed ? event.position.x - handle->ScreenRect().Center().x : 0;
    if (!grabbed) OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!Accepts(event)) return;
    const std::optional<Vec2> point = Track().ScreenToLocal(event.position - Vec2(m_grabOffset, 0));
    const Rect track = Track().LocalRect();
    // On a track from -100 to 100 with values 0 to 10, a point at 50 is a share of 0.75 and gives
    // 7.5, or 8 in whole numbers.
    if (point) SetValue(Lerp(minValue, maxValue, InverseLerp(track.Min().x, track.Max().x, point->x)));
}

bool Slider::OnMove(Vec2 direction) {
    constexpr float stepsAcross = 10;
    // Whole numbers need a full step, as a tenth of a small range would be rounded away again.
    SetValue(m_value + direction.x * (wholeNumbers ? 1 : (maxValue - minValue) / stepsAcross));
    // A sideways move counts as used even at the end of the range, so the selection does not slip
    // off; an upright one is left to navigation.
    return direction.x != 0;
}

void Slider::OnCreate() {
    // Chosen before the base runs, so that the handle takes the tint and not the first graphic on
    // or below the object.
    if (!targetGraphic && handle) targetGraphic = handle->GetComponent<Graphic>();
    Selectable::OnCreate();
    ShowValue();
}

float Slider::Allowed(float value) const {
    return Clamp(wholeNumbers ? Round(value) : value, minValue, maxValue);
}

const RectTransform& Slider::Track() const {
    const Ref<RectTransform> moving = handle ? handle : fill;
    return RectTransform::Of(moving ? moving->GetTransform().Parent()->GetObject() : GetObject());
}

void Slider::ShowValue() {
    const float share = InverseLerp(minValue, maxValue, m_value);
    // Only the horizontal anchors change: for 3 in a range of 0 to 4 the fill spans 0 to 0.75, and
    // both handle anchors sit at 0.75.
    if (fill) fill->SetAnchors({0, fill->AnchorMin().y}, {share, fill->AnchorMax().y});
    if (handle) handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
}

}  // namespace Stage
