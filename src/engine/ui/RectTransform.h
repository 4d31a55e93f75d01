#pragma once

#include <array>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/CopyListener.h"
#include "engine/maths/Maths.h"

namespace Stage {

// Indexes a Vec2.
enum Dimension : int { Horizontal = 0, Vertical = 1 };

// Two points in a parent's rectangle, as fractions from its bottom left.
struct Anchors {
    Vec2 min{0.5f};
    Vec2 max{0.5f};
};

// A rectangle hung in its parent's rectangle by two anchors. It keeps the transform's local position at its pivot.
// Moving the transform directly is as good as setting the anchored position. An object without a rectangle passes that
// of its parent on to its children.
class RectTransform : public Component, public CopyListener {
public:
    static void Describe(Type<RectTransform>& type);

    // The object's rectangle, added if it has none.
    static RectTransform& Of(Object& object);

    // In the object's own space, round the pivot.
    Rect LocalRect() const;
    Vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    // These keep the anchors, and the pivot's place.
    void SetSize(Vec2 size);
    void SetSize(Dimension dimension, float length);
    void SetWidth(float width) { SetSize(Horizontal, width); }
    void SetHeight(float height) { SetSize(Vertical, height); }

    // The size beyond the span between the anchors: the size itself while the anchors are together.
    void SetSizeDelta(Vec2 sizeDelta);

    // From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    // Setting them keeps anchored position and size delta.
    Vec2 AnchorMin() const { return m_anchors.min; }
    Vec2 AnchorMax() const { return m_anchors.max; }
    void SetAnchors(Vec2 min, Vec2 max);

    // A fraction of the own rectangle. Setting it keeps the anchored position, so the rectangle shifts.
    Vec2 Pivot() const { return m_pivot; }
    void SetPivot(Vec2 pivot);

    // Hangs it from the parent's top left corner, and gives it a start (from the left, or down from the top) and a
    // length in one dimension: how a layout group places its children.
    void SetSpan(Dimension dimension, float start, float length);
    void StretchOverParent();

    // Bottom left, top left, top right, bottom right. On an overlay canvas, the world is the screen's pixels.
    std::array<Vec3, 4> WorldCorners() const { return CornersInWorld(LocalRect()); }

    // The box round it on the screen, and a screen point in its own space; both through its canvas's camera.
    Rect ScreenRect() const { return LocalToScreen(LocalRect()); }
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint) const;
    bool ContainsScreenPoint(Vec2 screenPoint) const;
    // The box on the screen round a part of its own space.
    Rect LocalToScreen(const Rect& part) const;
    // Where the line of a ray meets its plane; nothing when it is seen edge on or scaled to nothing.
    std::optional<Vec2> RayToLocal(const Ray& ray) const;

    void OnFieldsChanged() override { Place(); }

private:
    template <class>
    friend struct Codec;

    // Where the transform was put last, by which a move made behind this component's back is noticed.
    struct Placement {
        Ref<Transform> parent;
        Vec2 anchorPoint;
        Vec2 position;
        Rect rect;
    };

    std::array<Vec3, 4> CornersInWorld(const Rect& rect) const;

    void OnAuthoringReset() override;
    void OnAuthoringEdit() override { Place(); }
    void OnBeforeCopy() override { m_anchoredPosition = AnchoredPosition(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    void TakeDefaultsFromAnchors();
    Rect ParentRect() const;
    Vec2 AnchorSpan() const;
    Vec2 AnchorPoint() const;
    void Place() { PlaceAt(AnchoredPosition()); }
    void PlaceAt(Vec2 anchoredPosition);
    static void PlaceChildrenOf(const Transform& parent);

    Anchors m_anchors;
    Vec2 m_pivot{0.5f};
    Vec2 m_anchoredPosition;
    Vec2 m_sizeDelta{100};
    std::optional<Placement> m_placed;
};

}  // namespace Stage
