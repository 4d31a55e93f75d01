#pragma once

#include "engine/ui/Layout.h"

namespace Stage {

// Overrules what the other components of its object ask of a layout. A negative value leaves theirs as it is.
class LayoutElement : public LayoutComponent, public LayoutSource {
public:
    static void Describe(Type<LayoutElement>& type);

    float PreferredWidth() const { return m_preferredWidth; }
    float PreferredHeight() const { return m_preferredHeight; }
    void SetPreferredWidth(float width) { Change(m_preferredWidth, width); }
    void SetPreferredHeight(float height) { Change(m_preferredHeight, height); }

    // Whether the group above passes the object over.
    bool IgnoresLayout() const { return m_ignoreLayout; }
    void SetIgnoreLayout(bool ignore) { Change(m_ignoreLayout, ignore); }

    LayoutSize Measure(Dimension dimension) override;
    int LayoutPriority() const override { return 1; }

private:
    float m_minWidth = -1;
    float m_minHeight = -1;
    float m_preferredWidth = -1;
    float m_preferredHeight = -1;
    float m_flexibleWidth = -1;
    float m_flexibleHeight = -1;
    bool m_ignoreLayout = false;
};

// Sizes its own rectangle to what its object asks for, round the pivot.
class ContentSizeFitter : public LayoutComponent, public LayoutController {
public:
    enum class Fit { None, Min, Preferred };

    static void Describe(Type<ContentSizeFitter>& type);

    void FitSelf(Dimension dimension) override;

private:
    Fit m_horizontalFit = Fit::None;
    Fit m_verticalFit = Fit::None;
};

}  // namespace Stage
