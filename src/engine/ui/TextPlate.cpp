/*
 * Fits a plate round the lines of a text each late frame, then, if asked, shifts the parent of
 * both so that the plate stays on the canvas. The size must be set before the shift, which is
 * measured from the plate's corners.
 */
#include "engine/ui/TextPlate.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace Stage {

void TextPlate::Describe(Type<TextPlate>& type) {
    type.Field("text", &TextPlate::text)
        .Field("padding", &TextPlate::padding)
        .Field("staysOnCanvas", &TextPlate::staysOnCanvas);
}

void TextPlate::OnEnable() {
    // Hides the plate until there is a first text to fit.
    RectTransform::Of(GetObject()).SetSize(Vec2(0));
}

// While the text is empty the plate keeps its size, so that it does not blink between two texts.
void TextPlate::OnLateFrame() {
    if (!text->Content().empty()) {
        // Brings the rectangles up to date first, since the lines depend on the text's own.
        UpdateLayouts();
        const Rect extent = text->Layout().Extent();
        RectTransform::Of(GetObject()).SetSize(extent.Size() + 2.f * padding);
        // The extent is in the text's space; adding it to the text's position works because both
        // share a parent. The centre fits the plate's middle pivot.
        GetTransform().SetLocalPosition(text->GetTransform().LocalPosition() + Vec3(extent.Center(), 0));
    }
    if (staysOnCanvas) PushOntoCanvas();
}

void TextPlate::PushOntoCanvas() const {
    RectTransform& parent = RectTransform::Of(GetTransform().Parent()->GetObject());
    // Measures from the anchors. With the last push left in, the plate would seem to fit, the push
    // would be dropped and the plate would jump to and fro.
    parent.SetAnchoredPosition(Vec2(0));

    const RectTransform& canvas = GetComponentInParents<Canvas>()->Rectangle();
    const auto [bottomLeft, topLeft, topRight, bottomRight] = RectTransform::Of(GetObject()).WorldCorners();
    const Vec2 roomBelow = Vec2(canvas.GetTransform().PointToLocal(bottomLeft)) - canvas.LocalRect().Min();
    const Vec2 roomAbove = canvas.LocalRect().Max() - Vec2(canvas.GetTransform().PointToLocal(topRight));
    // Negative room is overhang. Sticking out 30 on the right gives -30 and moves it left; 20 on
    // the left gives +20 and moves it right. Positive room counts as zero.
    parent.SetAnchoredPosition(glm::min(roomAbove, 0.f) - glm::min(roomBelow, 0.f));
}

}  // namespace Stage
