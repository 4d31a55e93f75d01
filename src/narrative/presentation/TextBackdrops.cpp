/*
 * Fits shapes to text that has been laid out. Subline hears that a page has started, waits until
 * it can be measured, and then sets its own width. SetTextShadow builds a separate image once,
 * resizes it when its displayer begins a page or its button is shown, and takes its opacity from
 * the text in every late frame.
 */
#include "narrative/presentation/TextBackdrops.h"

#include "engine/Stage.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "narrative/presentation/ShownButton.h"
#include "narrative/presentation/TextDisplayer.h"
#include "toolkit/utilities/ComponentExtensions.h"

namespace RezazidEruraz::Engine {

void Subline::Describe(Stage::Type<Subline>& type) {
    type.Field("m_displayer", &Subline::m_displayer)
        .Field("m_toIgnore", &Subline::m_toIgnore)
        .Field("m_additionalWidth", &Subline::m_additionalWidth);
}

void Subline::OnAuthoringReset() {
    m_displayer = Wendrake::ComponentExtensions::GetNearestComponent<TextDisplayer>(*this);
}

void Subline::OnCreate() {
    // With an additional width of 10 and two ornaments of 20, this comes to 30, so a widest line
    // of 200 gives a width of 170. The ornaments are measured only here, so a later change in
    // their widths is not noticed.
    m_widthToSubstract = -m_additionalWidth;
    for (const auto& image : m_toIgnore) m_widthToSubstract += image->Rectangle().Width();
}

void Subline::OnEnable() {
    m_displayer->start.Join(this, &Subline::OnTextUpdated);
}

void Subline::OnDisable() {
    if (m_displayer) m_displayer->start.Leave(this, &Subline::OnTextUpdated);
}

void Subline::OnTextUpdated() {
    StartSequence(Resize());
}

// The page is in the text, and laid out, only once its first event has run.
Stage::Sequence Subline::Resize() {
    // Collapsed first, so the width of the previous page does not stand under the new one during
    // the wait.
    Stage::RectTransform::Of(GetObject()).SetWidth(0);
    co_await Stage::NextFrame();
    co_await Stage::EndOfFrame();
    const float widestLine = m_displayer->textComponent()->Layout().Extent().width;
    // A line narrower than the ornaments would give a negative width, so it stops at zero.
    Stage::RectTransform::Of(GetObject()).SetWidth(std::max(widestLine - m_widthToSubstract, 0.f));
}

}  // namespace RezazidEruraz::Engine

namespace Wendrake {

void SetTextShadow::Describe(Stage::Type<SetTextShadow>& type) {
    type.Field("targetUIText", &SetTextShadow::targetUIText)
        .Field("sprite", &SetTextShadow::sprite)
        .Field("expand", &SetTextShadow::expand)
        .Field("fixedExpandX", &SetTextShadow::fixedExpandX)
        .Field("fixedExpandY", &SetTextShadow::fixedExpandY)
        .Field("maxAlpha", &SetTextShadow::maxAlpha)
        .Field("scale", &SetTextShadow::scale)
        .Operation("CustomEnable", &SetTextShadow::CustomEnable)
        .Operation("RecalculateSize", &SetTextShadow::RecalculateSize);
}

const std::string& SetTextShadow::text() const {
    return targetUIText->Content();
}

Stage::Ref<Stage::CanvasScaler> SetTextShadow::canvas() const {
    return GetComponentInParents<Stage::CanvasScaler>();
}

void SetTextShadow::OnAuthoringReset() {
    targetUIText = GetComponent<Stage::Text>();
}

void SetTextShadow::SetUp() {
    // OnCreate, CustomEnable and RecalculateSize all come through here, and whichever is first
    // builds the image. A second run would add another backdrop and join the event twice.
    if (std::exchange(m_initialized, true)) return;
    MakeBackdrop();
    if (const auto displayer = GetComponent<RezazidEruraz::Engine::TextDisplayer>()) {
        displayer->OnBegin.Join(this, &SetTextShadow::RecalculateSize);
    } else if (const auto button = GetComponentInParents<ShownButton>()) {
        button->OnShow.Join(this, &SetTextShadow::RecalculateSize);
    }
}

void SetTextShadow::MakeBackdrop() {
    Stage::Object& shadow = *Stage::Object::Create("Shadow", GetTransform().Parent());
    shadow.GetTransform().SetSiblingIndex(0);
    // Keeps a layout group on the parent from moving the backdrop or making room for it.
    shadow.AddComponent<Stage::LayoutElement>()->SetIgnoreLayout(true);
    m_image = shadow.AddComponent<Stage::UiImage>();
    m_image->drawMode = Stage::UiImage::DrawMode::Sliced;
    m_image->SetSprite(sprite);
    // Invisible until OnLateFrame gives it the text's opacity.
    m_image->color = Stage::Colors::clear;
    // Lets clicks through to what lies around the text.
    m_image->raycastTarget = false;
    m_image->Rectangle().SetSize(targetUIText->Rectangle().Size());
    shadow.GetTransform().SetPosition(GetTransform().Position());
    shadow.GetTransform().SetLocalScale(Stage::Vec3(scale));
}

void SetTextShadow::CustomEnable(bool enabled) {
    // Has to come first, as m_image is null until then.
    SetUp();
    SetEnabled(enabled);
    m_image->SetEnabled(enabled);
}

// All in canvas units, so the backdrop fits on every screen, and also while the text's parent is scaled to nothing.
void SetTextShadow::RecalculateSize() {
    constexpr float percent = 100;
    SetUp();
    // The text may have been set just before, as TextDisplayer does ahead of OnBegin, so the
    // layout is brought up to date before it is measured.
    Stage::UpdateLayouts();
    const Stage::Rect extent = targetUIText->Layout().Extent();
    // An extent of 200 by 40 with an expand of 10 and no fixed part gives 220 by 44.
    const Stage::Vec2 size = extent.Size() * (1 + expand / percent) + Stage::Vec2(fixedExpandX, fixedExpandY);
    // Divided by the scale that is applied below: at 0.5, 220 by 44 becomes 440 by 88 and is drawn
    // at 220 by 44, with the border halved. A scale of zero gives no size instead of a division by
    // zero.
    m_image->Rectangle().SetSize(extent.width > 0 && scale > 0 ? size / scale : Stage::Vec2(0));

    const Stage::Transform& own = GetTransform();
    Stage::Transform& shadow = m_image->GetTransform();
    shadow.SetLocalScale(Stage::Vec3(scale));
    // Both objects have the same parent, so their local positions can be compared. The extent's
    // centre is in the text's own units and needs its scale.
    shadow.SetLocalPosition(own.LocalPosition() + own.LocalScale() * Stage::Vec3(extent.Center(), 0));
}

// Late, so that it follows what colour blenders have written in this frame.
void SetTextShadow::OnLateFrame() {
    const float alpha = targetUIText->color.a;
    // A text at 0.8 with a maxAlpha of 0.25 gives a backdrop at 0.2.
    if (alpha > 0) m_image->color = Stage::Colors::black.WithAlpha(alpha * maxAlpha);
}

void SetTextShadow::OnDestroy() {
    // The backdrop is a sibling and not a child, so it would outlive this object.
    if (m_image) Stage::Destroy(Stage::Ref(&m_image->GetObject()));
}

}  // namespace Wendrake
