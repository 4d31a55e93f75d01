#include "toolkit/ui/ClickableText.h"

#include "engine/Stage.h"
#include "engine/core/Utf8.h"
#include "engine/render/Aids.h"
#include "engine/render/Screen.h"
#include "engine/text/LetterCase.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "toolkit/ui/LanguageSource.h"
#include "toolkit/utilities/StringExtentions.h"

namespace Helper::UI {
namespace {

constexpr Stage::Color foundColor{0.8745f, 0.5568f, 0.0549f};

std::u32string LowerCharacters(std::string_view text) {
    return Stage::Utf8::Decode(Stage::ToLower(text));
}

}  // namespace

void ClickableText::Describe(Stage::Type<ClickableText>& type) {
    type.Field("targetUIText", &ClickableText::targetUIText)
        .Field("targetTextIndex", &ClickableText::targetTextIndex)
        .Field("HitBoxSizeMultiplier", &ClickableText::HitBoxSizeMultiplier)
        .Field("OnSuccess", &ClickableText::OnSuccess)
        .Field("OnFail", &ClickableText::OnFail)
        .Field("UIManager", &ClickableText::UIManager)
        .Field("m_padButton", &ClickableText::m_padButton)
        .Operation("OnPointerClickExternal", &ClickableText::OnPointerClickExternal)
        .Operation("OnSubmit", &ClickableText::OnSubmit)
        .Operation("OnFailMethod", &ClickableText::OnFailMethod)
        .Operation("Show", &ClickableText::Show)
        .Operation("Hide", &ClickableText::Hide);
}

Stage::Ref<Stage::Selectable> ClickableText::SelectFirstAvailable(const Stage::Object& root) {
    for (const auto& widget : root.GetComponentsInChildren<ClickableText>()) {
        if (!widget->m_padButton || !widget->m_padButton->interactable) continue;
        widget->m_padButton->Select();
        return widget->m_padButton;
    }
    return {};
}

Stage::Vec2 ClickableText::GetMainGameViewSize() {
    return Stage::Screen::Size();
}

const std::string& ClickableText::text() const {
    return targetUIText->Content();
}

bool ClickableText::IsInteractable() const {
    return Stage::GroupEffect::On(GetObject()).interactable;
}

float ClickableText::GetAlpha() const {
    return Stage::GroupEffect::On(GetObject()).alpha;
}

void ClickableText::OnCreate() {
    LanguageSource::Current().Changed().Join(this, &ClickableText::OnLanguageChange);
}

void ClickableText::OnStart() {
    ReadTarget();
    if (m_padButton) m_padButton->GetObject().SetActive(false);
}

// The pool takes all pairs back on the same event, before or after this. New ones are therefore taken a frame later.
void ClickableText::OnLanguageChange(int) {
    ReadTarget();
    m_particles.clear();
}

void ClickableText::ReadTarget() {
    m_targetText = LanguageSource::Current().TextAt(targetTextIndex);
    m_lowerTargetText = LowerCharacters(m_targetText);
}

void ClickableText::OnFrame() {
    if (Stage::Approximately(GetAlpha(), 0)) return;
    FindOccurrences();
    CheckParticles();
    PlaceParticles();
}

void ClickableText::FindOccurrences() {
    if (text() != m_searchedText) {
        m_searchedText = text();
        m_lowerText = LowerCharacters(m_searchedText);
    }
    m_rects.clear();
    const size_t length = m_lowerTargetText.size();
    if (length == 0) return;

    const Stage::TextLayout& layout = targetUIText->Layout();
    for (size_t at = 0; (at = m_lowerText.find(m_lowerTargetText, at)) != m_lowerText.npos; at += length) {
        for (const Stage::Rect& piece : layout.Cover(at, at + length)) {
            m_rects.push_back(targetUIText->Rectangle().LocalToScreen(piece));
        }
    }
}

void ClickableText::CheckParticles() {
    if (m_rects.empty()) return;
    while (m_particles.size() < m_rects.size()) m_particles.push_back(UIManager->GetParticule());
    for (; m_particles.size() > m_rects.size(); m_particles.pop_back()) m_particles.back()->Release();
}

void ClickableText::PlaceParticles() {
    const Stage::Vec2 halfScreen = GetMainGameViewSize() / 2.f;
    for (size_t i = 0; i < m_rects.size(); ++i) {
        m_particles[i]->SetLocalPosition({m_rects[i].Center() / halfScreen - 1.f, 1});
        m_particles[i]->SetScale({m_rects[i].Size() / halfScreen, 0});
    }
}

void ClickableText::OnPointerClick(const Stage::PointerEvent& event) {
    // An event trigger would still forward clicks to a widget that was closed.
    if (!IsEnabled()) return;
    DebugLastClick = {event.position, 0};
    if (std::ranges::any_of(m_rects, [&](const Stage::Rect& rect) { return rect.Contains(event.position); })) {
        OnSuccessMethod(true, false);
    } else {
        OnFailMethod();
    }
}

void ClickableText::OnSuccessMethod(bool clicked, bool DisableAfter) {
    if (clicked) {
        OnSuccess.Raise();
        OnScuccessParam.Raise(m_targetText);
    }
    targetUIText->SetContent(Wendrake::StringExtentions::SetColor(text(), m_targetText, foundColor));
    for (const auto& pair : m_particles) pair->OnEnd();
    if (DisableAfter) SetEnabled(false);
}

void ClickableText::OnFailMethod() {
    OnFail.Raise();
    OnFailParam.Raise(m_targetText);
}

void ClickableText::Show() {
    if (IsEnabled()) SetShown(true);
}

void ClickableText::Hide() {
    SetShown(false);
}

void ClickableText::SetShown(bool shown) {
    for (const auto& pair : m_particles) pair->transform->GetObject().SetActive(shown);
    GetObject().SetActive(shown);
}

void ClickableText::OnDrawAids(Stage::Aids& aids) {
    for (const Stage::Rect& rect : m_rects) {
        const Stage::Vec2 reach = rect.Size() * HitBoxSizeMultiplier / 2.f;
        aids.ScreenRect(Stage::Rect::FromCorners(rect.Center() - reach, rect.Center() + reach), foundColor);
    }
}

}  // namespace Helper::UI
