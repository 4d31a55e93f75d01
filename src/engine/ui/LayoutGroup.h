#pragma once

#include <vector>

#include "engine/text/TextFormat.h"
#include "engine/ui/Layout.h"

namespace Stage {

struct Padding {
    static void Describe(Type<Padding>& type);

    bool operator==(const Padding&) const = default;

    float left = 0, right = 0, top = 0, bottom = 0;
};

// Lines up the active children of its object, from the left or from the top. Short of room, children shrink from their
// preferred size towards their least; room left over goes to the flexible ones.
class LayoutGroup : public LayoutComponent, public LayoutSource, public LayoutController {
public:
    static void Describe(Type<LayoutGroup>& type);

    LayoutSize Measure(Dimension dimension) override;
    void ArrangeChildren(Dimension dimension) override;

protected:
    explicit LayoutGroup(Dimension direction) : m_direction(direction) {}

private:
    struct Cell {
        RectTransform* rectangle;
        LayoutSize size;
    };

    void OnChildrenChanged() override { MarkDirty(); }

    std::vector<Cell> MeasureCells(Dimension dimension) const;
    LayoutSize Total(std::span<const Cell> cells, Dimension dimension) const;
    void ArrangeAlong(std::span<const Cell> cells, Dimension dimension, float room) const;
    void Seat(const Cell& cell, Dimension dimension, float start, float room) const;

    bool Controls(Dimension dimension) const { return dimension == Horizontal ? m_controlWidth : m_controlHeight; }
    bool Expands(Dimension dimension) const { return dimension == Horizontal ? m_expandWidth : m_expandHeight; }
    float PaddingBefore(Dimension dimension) const;
    float PaddingAround(Dimension dimension) const;
    float Alignment(Dimension dimension) const;

    Dimension m_direction;
    Padding m_padding;
    float m_spacing = 0;
    TextAlignment m_childAlignment = TextAlignment::UpperLeft;
    bool m_controlWidth = true;  // whether children get the size they ask for, or keep their own
    bool m_controlHeight = true;
    bool m_expandWidth = false;  // whether all children count as flexible
    bool m_expandHeight = false;
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(Horizontal) {}
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(Vertical) {}
};

}  // namespace Stage
