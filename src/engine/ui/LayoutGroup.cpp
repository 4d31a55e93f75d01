/*
 * Measures the participating children into cells, then either sums them up as the group's own
 * request or places them in the room it was given. Along the group's direction the cells share the
 * room one after another, while across it each gets the full width or height inside the padding.
 * Both ways end in Seat, which writes the child's span. Nested groups work because a child group's
 * request is the Total of its own cells.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/LayoutElement.h"
#include "engine/ui/RunningComponents.h"

namespace Stage {
namespace {

bool TakesPart(const Object& child) {
    const LayoutElement* element = FindRunning<LayoutElement>(child);
    return child.IsActive() && !(element && element->IgnoresLayout());
}

}  // namespace

void Padding::Describe(Type<Padding>& type) {
    type.Field("left", &Padding::left)
        .Field("right", &Padding::right)
        .Field("top", &Padding::top)
        .Field("bottom", &Padding::bottom);
}

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Field("padding", &LayoutGroup::m_padding)
        .Field("spacing", &LayoutGroup::m_spacing)
        .Field("childAlignment", &LayoutGroup::m_childAlignment)
        .Field("controlWidth", &LayoutGroup::m_controlWidth)
        .Field("controlHeight", &LayoutGroup::m_controlHeight)
        .Field("expandWidth", &LayoutGroup::m_expandWidth)
        .Field("expandHeight", &LayoutGroup::m_expandHeight);
}

LayoutSize LayoutGroup::Measure(Dimension dimension) {
    return Total(MeasureCells(dimension), dimension);
}

void LayoutGroup::ArrangeChildren(Dimension dimension) {
    const std::vector<Cell> cells = MeasureCells(dimension);
    const float room = RectTransform::Of(GetObject()).Size()[dimension];
    if (dimension == m_direction) return ArrangeAlong(cells, dimension, room);
    for (const Cell& cell : cells) Seat(cell, dimension, PaddingBefore(dimension), room - PaddingAround(dimension));
}

std::vector<LayoutGroup::Cell> LayoutGroup::MeasureCells(Dimension dimension) const {
    std::vector<Cell> cells;
    for (const Transform* child : GetTransform().Children()) {
        const Ref<RectTransform> rectangle = child->GetComponent<RectTransform>();
        if (!rectangle || !TakesPart(child->GetObject())) continue;
        const float own = rectangle->Size()[dimension];
        // A child whose size is not controlled has equal minimum and preferred sizes, so a lack of
        // room does not shrink it.
        LayoutSize size = Controls(dimension) ? MeasureLayout(child->GetObject(), dimension) : LayoutSize{own, own, 0};
        if (Expands(dimension)) size.flexible = std::max(size.flexible, 1.f);
        cells.push_back({rectangle.Get(), size});
    }
    return cells;
}

LayoutSize LayoutGroup::Total(std::span<const Cell> cells, Dimension dimension) const {
    const bool along = dimension == m_direction;
    const auto join = [along](float a, float b) { return along ? a + b : std::max(a, b); };
    LayoutSize total{0, 0, 0};
    for (const Cell& cell : cells) {
        total = {join(total.min, cell.size.min), join(total.preferred, cell.size.preferred),
                 join(total.flexible, cell.size.flexible)};
    }
    // Three cells with a spacing of 5 have gaps of 10. The check for none matters, as size() - 1
    // is unsigned and would wrap round.
    const float gaps = along && !cells.empty() ? m_spacing * static_cast<float>(cells.size() - 1) : 0;
    const float extra = gaps + PaddingAround(dimension);
    return {total.min + extra, total.preferred + extra, total.flexible};
}

void LayoutGroup::ArrangeAlong(std::span<const Cell> cells, Dimension dimension, float room) const {
    const LayoutSize total = Total(cells, dimension);
    // How far the room lies between the two totals. Two cells of minimum 20 and preferred 60 in a
    // room of 80, without padding or spacing, give (80 - 40) / (120 - 40) = 0.5, so each is 40
    // long.
    const float comfort = InverseLerp(total.min, total.preferred, room);
    const float surplus = std::max(room - total.preferred, 0.f);
    // A surplus of 40 over flexible values of 1 and 3 makes 10 per share, adding 10 and 30.
    const float surplusPerShare = total.flexible > 0 ? surplus / total.flexible : 0;

    // Flexible cells use up the surplus themselves. Without them the whole row is shifted instead:
    // a surplus of 40 with centred alignment starts it 20 further on.
    float start = PaddingBefore(dimension) + (total.flexible > 0 ? 0 : surplus * Alignment(dimension));
    for (const Cell& cell : cells) {
        const float length = Lerp(cell.size.min, cell.size.preferred, comfort) + cell.size.flexible * surplusPerShare;
        Seat(cell, dimension, start, length);
        start += length + m_spacing;
    }
}

// Gives a child as much of a stretch of room as it wants, and aligns it there.
void LayoutGroup::Seat(const Cell& cell, Dimension dimension, float start, float room) const {
    // An uncontrolled child can still count as flexible through the expand setting. It then gets a
    // longer stretch but keeps its own size within it.
    const bool fills = Controls(dimension) && cell.size.flexible > 0;
    const float length = std::max(cell.size.min, fills ? room : std::min(room, cell.size.preferred));
    // A child of 60 in a stretch of 100, centred, starts 20 in. One whose minimum is 120 keeps
    // that and starts at -10, overhanging both ends equally.
    cell.rectangle->SetSpan(dimension, start + (room - length) * Alignment(dimension), length);
}

float LayoutGroup::PaddingBefore(Dimension dimension) const {
    return dimension == Horizontal ? m_padding.left : m_padding.top;
}

float LayoutGroup::PaddingAround(Dimension dimension) const {
    return dimension == Horizontal ? m_padding.left + m_padding.right : m_padding.top + m_padding.bottom;
}

// 0 at the left or the top, 1 at the right or the bottom.
float LayoutGroup::Alignment(Dimension dimension) const {
    constexpr int columns = 3;
    const int place = static_cast<int>(m_childAlignment);
    // The alignments are read as a grid of three columns, row by row, by integer division: place 5
    // is column 2 and row 1, giving 1 across and 0.5 down.
    return static_cast<float>(dimension == Horizontal ? place % columns : place / columns) / (columns - 1);
}

}  // namespace Stage
