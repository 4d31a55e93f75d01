#pragma once

#include <utility>

#include "engine/ui/RectTransform.h"

namespace Stage {

// What something asks of a layout in one dimension. A negative value says nothing.
struct LayoutSize {
    float min = -1;
    float preferred = -1;
    float flexible = -1;  // its share of the room that is left over
};

// Inherited beside Component by what has a size of its own: a text, an image, a layout group.
class LayoutSource {
public:
    // Widths are settled before any height is asked for.
    virtual LayoutSize Measure(Dimension dimension) = 0;

    // Among the sources of one object the highest priority decides, and among equals the largest value.
    virtual int LayoutPriority() const { return 0; }

protected:
    ~LayoutSource() = default;
};

// Inherited beside Component by what sizes its own rectangle or places its children. Widths come before heights.
class LayoutController {
public:
    virtual void FitSelf(Dimension) {}
    virtual void ArrangeChildren(Dimension) {}

protected:
    ~LayoutController() = default;
};

// The base of the components that exist only to take part in layout. Their object is given a RectTransform.
class LayoutComponent : public Component {
public:
    void OnFieldsChanged() override { MarkDirty(); }

protected:
    void OnCreate() override;
    void OnEnable() override { MarkDirty(); }
    void OnDisable() override { MarkDirty(); }

    void MarkDirty();

    template <class Value>
    void Change(Value& field, const Value& value) {
        if (std::exchange(field, value) != value) MarkDirty();
    }
};

// What the enabled sources on an object ask for together; never negative.
LayoutSize MeasureLayout(Object& object, Dimension dimension);

// Says that what the object asks for has changed. The layouts that this touches are redone before the next drawing.
void MarkLayoutDirty(Object& object);

// Lays out at once all that is waiting for it.
void UpdateLayouts();

}  // namespace Stage
