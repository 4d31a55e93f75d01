#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"
#include "engine/ui/PointerEvent.h"

namespace Stage {

class RectTransform;

// A column of rows that has no end, like the dial of a lock. It is turned by dragging, by the wheel or by a tap on a
// row, and comes to rest with one row, the selected one, in its middle.
class InfiniteScroll : public Component, public DragHandler, public PointerPressHandler, public WheelHandler {
public:
    static void Describe(Type<InfiniteScroll>& type);

    // Takes the children of `content` as its rows; to be called when those have changed. The selection keeps its place.
    void Init();
    // -1 without rows.
    int SelectedIndex() const;
    // By the shorter way round.
    void ScrollTo(int index);

    Ref<Transform> content;
    float rowHeight = 64;
    float settleSpeed = 14;  // per second
    SceneEventOf<int> onSelectionChanged;

private:
    void OnAuthoringEdit() override { rowHeight = std::max(rowHeight, 1.f); }
    void OnCreate() override { Init(); }
    void OnLateFrame() override;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnWheel(Vec2 notches) override;

    // From its middle, downwards.
    float RowsAt(Vec2 screenPoint) const;
    // The same turn, taken into half the dial either way.
    float Wrapped(float rows) const;
    void AimAt(float turn);
    void PlaceRows() const;

    std::vector<Ref<RectTransform>> m_rows;
    // In rows: how far it is turned, and the whole number that it settles on.
    float m_turn = 0;
    float m_target = 0;
    std::optional<float> m_grabbedRow;
};

}  // namespace Stage
