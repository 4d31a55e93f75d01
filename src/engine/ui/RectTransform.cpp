/*
 * Turns anchors, pivot, anchored position and size delta into a local position for the transform,
 * and screen points back into local ones. Setters change the fields and end in PlaceAt, which
 * works out the position, remembers it in m_placed and, when the rectangle itself changed, places
 * the rectangles below it. Sizes are computed from the parent's rectangle on demand.
 * AnchoredPosition compares the transform with m_placed to pick up moves made elsewhere, so
 * setters that keep the anchored position read it first.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace Stage {
namespace {

struct AnchorPreset {
    std::string_view name;
    Anchors anchors;
};

constexpr AnchorPreset anchorPresets[] = {
    {"top-left", {{0, 1}, {0, 1}}},
    {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},
    {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},
    {"bottom-left", {{0, 0}, {0, 0}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},
    {"stretch", {{0, 0}, {1, 1}}},
    {"stretch-top", {{0, 1}, {1, 1}}},
    {"stretch-middle", {{0, 0.5f}, {1, 0.5f}}},
    {"stretch-bottom", {{0, 0}, {1, 0}}},
    {"stretch-left", {{0, 0}, {0, 1}}},
    {"stretch-center", {{0.5f, 0}, {0.5f, 1}}},
    {"stretch-right", {{1, 0}, {1, 1}}},
};

Anchors PresetNamedBy(const Node& node) {
    std::vector<std::string_view> known;
    for (const AnchorPreset& preset : anchorPresets) {
        if (preset.name == node.Text()) return preset.anchors;
        known.push_back(preset.name);
    }
    // No value is returned after this call, so it must not come back. The names gathered on the
    // way let it list the choices.
    node.FailUnknown("anchor", node.Text(), known);
}

Ref<Camera> CameraFor(const Component& element) {
    const Ref<Canvas> canvas = element.GetComponentInParents<Canvas>();
    return canvas ? canvas->ViewCamera() : nullptr;
}

}  // namespace

// A preset's name, one point, or {min, max}.
template <>
struct Codec<Anchors> {
    static void Read(const Node& node, Anchors& anchors, Reader& reader) {
        if (node.IsScalar()) {
            anchors = PresetNamedBy(node);
        } else if (node.IsList()) {
            anchors.min = anchors.max = reader.Read<Vec2>(node);
        } else {
            node.AllowOnly({"min", "max"});
            anchors = {reader.Read<Vec2>(node.At("min")), reader.Read<Vec2>(node.At("max"))};
        }
        // Runs while the anchors are read, so a pivot or size that is given as well comes later
        // and overrides these defaults.
        if (auto* rectangle = dynamic_cast<RectTransform*>(reader.Host())) rectangle->TakeDefaultsFromAnchors();
    }
};

void RectTransform::Describe(Type<RectTransform>& type) {
    // The anchors come first: they set the defaults of the pivot and the size.
    type.Field("anchor", &RectTransform::m_anchors)
        .AsShorthand()
        .Field("pivot", &RectTransform::m_pivot)
        .Field("position", &RectTransform::m_anchoredPosition)
        .Field("size", &RectTransform::m_sizeDelta)
        .Operation("SetAnchoredPosition", &RectTransform::SetAnchoredPosition)
        .Operation("SetSizeDelta", &RectTransform::SetSizeDelta);
}

RectTransform& RectTransform::Of(Object& object) {
    if (const auto existing = object.GetComponent<RectTransform>()) return *existing;
    // The new component first takes over the transform's local position as its anchored position.
    // Under a parent with a centred pivot the default anchor point is zero, so the object stays
    // where it was.
    return *object.AddComponent<RectTransform>([](RectTransform& added) {
        added.OnAuthoringReset();
        added.Place();
    });
}

Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    // The pivot is the origin: a 100 by 40 rectangle with a centred pivot starts at (-50, -20).
    return {-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
}

Vec2 RectTransform::Size() const {
    // With anchors at 0 and 1 in a parent 800 wide, a size delta of -20 gives a width of 780.
    return AnchorSpan() + m_sizeDelta;
}

void RectTransform::SetSize(Vec2 size) {
    SetSizeDelta(size - AnchorSpan());
}

void RectTransform::SetSize(Dimension dimension, float length) {
    m_sizeDelta[dimension] = length - AnchorSpan()[dimension];
    Place();
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    m_sizeDelta = sizeDelta;
    Place();
}

Vec2 RectTransform::AnchoredPosition() const {
    const Transform& transform = GetTransform();
    const Vec2 position = transform.LocalPosition();
    // While the transform is where it was put, the stored value is returned as it is, which avoids
    // rounding drift.
    if (!m_placed || position == m_placed->position) return m_anchoredPosition;
    // The transform was moved directly. Under the same parent the anchor point of the last
    // placement counts, as the parent may have changed size since. Placed at -390 from an anchor
    // point at -400 and then moved to -350, the anchored position goes from 10 to 50.
    return position - (transform.Parent() == m_placed->parent ? m_placed->anchorPoint : AnchorPoint());
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    PlaceAt(position);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    const Vec2 position = AnchoredPosition();
    m_anchors = {min, max};
    PlaceAt(position);
}

void RectTransform::SetPivot(Vec2 pivot) {
    const Vec2 position = AnchoredPosition();
    m_pivot = pivot;
    PlaceAt(position);
}

void RectTransform::SetSpan(Dimension dimension, float start, float length) {
    Vec2 position = AnchoredPosition();
    // Vertical positions count down from the top, so they are negative. With start 20, length 50
    // and a centred pivot, x becomes 45 and y becomes -45.
    position[dimension] = dimension == Horizontal ? start + length * m_pivot.x : -start - length * (1 - m_pivot.y);
    // Taken before the anchors come together, because Size depends on them. The other dimension
    // thus keeps its present length even if it was stretched.
    m_sizeDelta = Size();
    m_sizeDelta[dimension] = length;
    m_anchors = {{0, 1}, {0, 1}};
    PlaceAt(position);
}

void RectTransform::StretchOverParent() {
    m_anchors = {Vec2(0), Vec2(1)};
    m_sizeDelta = {};
    // With no size delta, the anchor point lies at the pivot's fraction of the parent, so a zero
    // offset makes the edges meet whatever the pivot is.
    PlaceAt({});
}

std::array<Vec3, 4> RectTransform::CornersInWorld(const Rect& rect) const {
    const Vec2 min = rect.Min();
    const Vec2 max = rect.Max();
    const auto world = [this](float x, float y) { return GetTransform().PointToWorld({x, y, 0}); };
    return {world(min.x, min.y), world(min.x, max.y), world(max.x, max.y), world(max.x, min.y)};
}

Rect RectTransform::LocalToScreen(const Rect& part) const {
    const Ref<Camera> camera = CameraFor(*this);
    // Starts inside out, so that the first corner sets both ends. All four corners count because a
    // rotated rectangle can have its extremes at any of them.
    Vec2 min(infinity);
    Vec2 max(-infinity);
    for (const Vec3& corner : CornersInWorld(part)) {
        const Vec2 point = camera ? camera->WorldToScreenPoint(corner) : corner;
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromCorners(min, max);
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    return RayToLocal(PointerRay(CameraFor(*this).Get(), screenPoint));
}

std::optional<Vec2> RectTransform::RayToLocal(const Ray& ray) const {
    const Transform& transform = GetTransform();
    // The normal needs no unit length, as it cancels out in the division below. For a plane 10
    // ahead, scaling both axes by 2 turns 10 / 1 into 40 / 4, the same distance. That distance may
    // be negative, which finds a point behind the ray's origin.
    const Vec3 normal = Cross(Vec3(transform.Matrix()[0]), Vec3(transform.Matrix()[1]));
    const float approach = Dot(normal, ray.direction);
    if (approach == 0) return std::nullopt;  // seen edge on, or scaled to nothing
    return transform.PointToLocal(ray.At(Dot(normal, transform.Position() - ray.origin) / approach));
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
    const std::optional<Vec2> point = ScreenToLocal(screenPoint);
    return point && LocalRect().Contains(*point);
}

void RectTransform::OnAuthoringReset() {
    m_anchoredPosition = GetTransform().LocalPosition();
}

void RectTransform::OnEnable() {
    Place();
    // Marked here as well, since PlaceAt does so only when the rectangle changed.
    MarkLayoutDirty(GetObject());
}

void RectTransform::OnDisable() {
    MarkLayoutDirty(GetObject());
}

void RectTransform::OnParentChanged() {
    // If the local position is still the one last set, the anchored position is kept and the
    // rectangle hangs the same way in its new parent. Otherwise it is worked out from where the
    // transform is now.
    Place();
}

// A rectangle anchored to an edge lies inside that edge, and a stretched one meets its anchors.
void RectTransform::TakeDefaultsFromAnchors() {
    for (const Dimension dimension : {Horizontal, Vertical}) {
        const float anchor = m_anchors.min[dimension];
        const bool stretches = anchor != m_anchors.max[dimension];
        // For "stretch-top", the width stretches, so the horizontal pivot is 0.5 and the size
        // delta 0. Vertically both anchors are 1, so the pivot is 1 and the height is left alone.
        m_pivot[dimension] = !stretches && (anchor == 0 || anchor == 1) ? anchor : 0.5f;
        if (stretches) m_sizeDelta[dimension] = 0;
    }
}

Rect RectTransform::ParentRect() const {
    const Ref<Transform> parent = GetTransform().Parent();
    const Ref<RectTransform> rectangle = parent ? parent->GetComponentInParents<RectTransform>() : nullptr;
    return rectangle ? rectangle->LocalRect() : Rect();
}

Vec2 RectTransform::AnchorSpan() const {
    // Anchors that coincide span nothing, which spares the search for the parent's rectangle.
    return m_anchors.min == m_anchors.max ? Vec2(0) : (m_anchors.max - m_anchors.min) * ParentRect().Size();
}

Vec2 RectTransform::AnchorPoint() const {
    const Rect parent = ParentRect();
    // The pivot picks the point between the anchors. In a parent from -400 to 400, anchors 0 and 1
    // with pivot 0.5 give 0, and two anchors at 1 give 400.
    return parent.Min() + parent.Size() * glm::mix(m_anchors.min, m_anchors.max, m_pivot);
}

void RectTransform::PlaceAt(Vec2 anchoredPosition) {
    Transform& transform = GetTransform();
    const Vec2 anchorPoint = AnchorPoint();
    const Placement placement{transform.Parent(), anchorPoint, anchorPoint + anchoredPosition, LocalRect()};
    // The recorded position must be exactly the one written to the transform, because
    // AnchoredPosition tests for equality to notice outside moves.
    const std::optional<Placement> before = std::exchange(m_placed, placement);
    m_anchoredPosition = anchoredPosition;
    transform.SetLocalPosition(Vec3(placement.position, transform.LocalPosition().z));
    // Children hang in this local rectangle and move along with the transform, so a mere shift
    // leaves their local positions right.
    if (before && before->rect == placement.rect) return;

    PlaceChildrenOf(transform);
    if (IsRunning()) MarkLayoutDirty(GetObject());
}

void RectTransform::PlaceChildrenOf(const Transform& parent) {
    for (const Transform* child : parent.Children()) {
        const Ref<RectTransform> rectangle = child->GetComponent<RectTransform>();
        // A child without a rectangle is passed through, as the rectangles below it hang in this
        // one.
        if (!rectangle) PlaceChildrenOf(*child);
        // One that was never placed is left to its own first placement.
        if (rectangle && rectangle->m_placed) rectangle->Place();
    }
}

}  // namespace Stage
