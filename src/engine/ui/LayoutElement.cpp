/*
 * Supplies hand-set sizes as one more source for MeasureLayout, and lets an object take on the
 * size that its sources together ask for.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/Object.h"

namespace Stage {

void LayoutElement::Describe(Type<LayoutElement>& type) {
    type.Field("minWidth", &LayoutElement::m_minWidth)
        .Field("minHeight", &LayoutElement::m_minHeight)
        .Field("preferredWidth", &LayoutElement::m_preferredWidth)
        .Field("preferredHeight", &LayoutElement::m_preferredHeight)
        .Field("flexibleWidth", &LayoutElement::m_flexibleWidth)
        .Field("flexibleHeight", &LayoutElement::m_flexibleHeight)
        .Field("ignoreLayout", &LayoutElement::m_ignoreLayout);
}

LayoutSize LayoutElement::Measure(Dimension dimension) {
    if (dimension == Horizontal) return {m_minWidth, m_preferredWidth, m_flexibleWidth};
    return {m_minHeight, m_preferredHeight, m_flexibleHeight};
}

void ContentSizeFitter::Describe(Type<ContentSizeFitter>& type) {
    type.Field("horizontalFit", &ContentSizeFitter::m_horizontalFit)
        .Field("verticalFit", &ContentSizeFitter::m_verticalFit);
}

void ContentSizeFitter::FitSelf(Dimension dimension) {
    const Fit fit = dimension == Horizontal ? m_horizontalFit : m_verticalFit;
    if (fit == Fit::None) return;
    // Measures all running sources of the object, so a LayoutElement beside a text has its say: a
    // preferred 200 at priority 1 beats the text's 120 at priority 0.
    const LayoutSize size = MeasureLayout(GetObject(), dimension);
    RectTransform::Of(GetObject()).SetSize(dimension, fit == Fit::Min ? size.min : size.preferred);
}

}  // namespace Stage
