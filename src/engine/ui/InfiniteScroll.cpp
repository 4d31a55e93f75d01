/*
 * Keeps two positions in rows, the turn that is shown and the whole number it settles on, and
 * eases the first towards the second late in each frame. Clicks, the wheel and ScrollTo move just
 * the target, while a drag sets the shown turn itself and the easing waits until it ends. Both
 * numbers may grow past the row count or below zero; they are brought into range only when an
 * index or a row's place is worked out.
 */
#include "engine/ui/InfiniteScroll.h"

#include "engine/Stage.h"
#include "engine/ui/RectTransform.h"

namespace Stage {

void InfiniteScroll::Describe(Type<InfiniteScroll>& type) {
    type.Field("content", &InfiniteScroll::content)
        .Field("rowHeight", &InfiniteScroll::rowHeight)
        .Field("settleSpeed", &InfiniteScroll::settleSpeed)
        .Field("onSelectionChanged", &InfiniteScroll::onSelectionChanged)
        .Operation("ScrollTo", &InfiniteScroll::ScrollTo);
}

void InfiniteScroll::Init() {
    m_rows.clear();
    for (const Transform* row : content->Children()) m_rows.emplace_back(&RectTransform::Of(row->GetObject()));
    PlaceRows();
}

int InfiniteScroll::SelectedIndex() const {
    const int count = static_cast<int>(m_rows.size());
    // In C++ the remainder of a negative number is negative, hence the second step: with 10 rows,
    // a target of -1 gives -1, then 9.
    return count == 0 ? -1 : (RoundToInt(m_target) % count + count) % count;
}

void InfiniteScroll::ScrollTo(int index) {
    AimAt(m_target + Wrapped(static_cast<float>(index) - m_target));
}

void InfiniteScroll::OnLateFrame() {
    constexpr float nearEnough = 1e-3f;
    if (m_grabbedRow || m_turn == m_target) return;
    // The distance left shrinks by the same factor per second at any frame rate. Without the snap,
    // the early return above might never see the two equal.
    m_turn = std::abs(m_target - m_turn) < nearEnough
                 ? m_target
                 : Lerp(m_target, m_turn, std::exp(-settleSpeed * Time::RealDelta()));
    PlaceRows();
}

void InfiniteScroll::OnBeginDrag(const PointerEvent& event) {
    m_grabbedRow = m_turn + RowsAt(event.pressPosition);
}

void InfiniteScroll::OnDrag(const PointerEvent& event) {
    if (!m_grabbedRow) return;
    m_turn = *m_grabbedRow - RowsAt(event.position);
    PlaceRows();
    AimAt(m_turn);
}

void InfiniteScroll::OnEndDrag(const PointerEvent&) {
    m_grabbedRow.reset();
}

void InfiniteScroll::OnPointerClick(const PointerEvent& event) {
    if (!event.dragging) AimAt(m_turn + RowsAt(event.position));
}

void InfiniteScroll::OnWheel(Vec2 notches) {
    AimAt(m_target - notches.y);
}

float InfiniteScroll::RowsAt(Vec2 screenPoint) const {
    const RectTransform& window = RectTransform::Of(GetObject());
    const Vec2 middle = window.LocalRect().Center();
    return (middle.y - window.ScreenToLocal(screenPoint).value_or(middle).y) / rowHeight;
}

float InfiniteScroll::Wrapped(float rows) const {
    const auto count = static_cast<float>(m_rows.size());
    // With 10 rows, 9 becomes Repeat(14, 10) - 5 = -1, so going from row 0 to row 9 is one step
    // back.
    return Repeat(rows + count / 2, count) - count / 2;
}

void InfiniteScroll::AimAt(float turn) {
    const int before = SelectedIndex();
    m_target = Round(turn);
    if (SelectedIndex() != before) onSelectionChanged.Raise(SelectedIndex());
}

void InfiniteScroll::PlaceRows() const {
    float index = 0;
    for (const Ref<RectTransform>& row : m_rows) {
        if (row) row->SetAnchoredPosition({0, -Wrapped(index - m_turn) * rowHeight});
        ++index;
    }
}

}  // namespace Stage
