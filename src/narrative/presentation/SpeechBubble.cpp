/*
 * Plays a line page by page. Activate fills the queue, Continue hands its front page to the text
 * displayer, and an empty queue leads to Deactivate. The displayer's start and displayed events
 * keep m_textDisplayed current, which decides whether a forced continue completes the page or
 * moves on. OnCreate joins those events.
 */
#include "narrative/presentation/SpeechBubble.h"

#include "engine/Stage.h"
#include "engine/machines/StateMachine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "narrative/model/Punchline.h"
#include "narrative/presentation/FictionCharacter.h"
#include "narrative/presentation/Markup.h"
#include "narrative/presentation/Paging.h"
#include "narrative/presentation/TextBackdrops.h"
#include "narrative/presentation/TextDisplayer.h"
#include "toolkit/utilities/StringExtentions.h"
#include "world/states/GlobalColor.h"

namespace RezazidEruraz::Engine {
namespace {

constexpr int canvasOrder = 750;
constexpr float middleHeight = 150;

}  // namespace

void SpeechBubble::Describe(Stage::Type<SpeechBubble>& type) {
    type.Field("speakerName", &SpeechBubble::speakerName)
        .Field("speakerColor", &SpeechBubble::speakerColor)
        .Field("maxCharacters", &SpeechBubble::maxCharacters)
        .Field("fsm", &SpeechBubble::fsm)
        .Field("bubble", &SpeechBubble::bubble)
        .Field("Separator", &SpeechBubble::Separator)
        .Field("autoPlacement", &SpeechBubble::autoPlacement)
        .Field("screenRegionX", &SpeechBubble::screenRegionX)
        .Field("screenRegionY", &SpeechBubble::screenRegionY)
        .Operation("Continue", &SpeechBubble::Continue)
        .Operation("ForceContinue", &SpeechBubble::ForceContinue)
        .Operation("Deactivate", &SpeechBubble::Deactivate)
        .Operation("SetBlack", &SpeechBubble::SetBlack)
        .Operation("SetMiddle", &SpeechBubble::SetMiddle);
}

// Looked up each time, because the speaker asks for it before this component is created.
Stage::Ref<TextDisplayer> SpeechBubble::displayer() const {
    return GetComponentInChildren<TextDisplayer>(Stage::Inactive::Include);
}

Stage::RectTransform& SpeechBubble::rectTransform() const {
    return Stage::RectTransform::Of(GetObject());
}

Stage::RectTransform& SpeechBubble::canvasRectTransform() const {
    return GetComponentInParents<Stage::Canvas>()->Rectangle();
}

void SpeechBubble::OnCreate() {
    TextDisplayer& pages = *displayer();
    m_bubbleRectTransform = &Stage::RectTransform::Of(GetTransform().Child(0).GetObject());
    pages.start.Join(this, [this] { m_textDisplayed = false; });
    pages.displayed.Join(this, [this] { m_textDisplayed = true; });
    pages.bubble = this;
    pages.Init();
    m_textShadow = pages.GetComponent<Wendrake::SetTextShadow>();
    // Read once, before CheckScreenPos first moves the text; later the position may already be a
    // mirrored one.
    m_textPosXOffset = pages.textComponent()->Rectangle().AnchoredPosition().x;
    GetComponentInParents<Stage::Canvas>()->sortingOrder = canvasOrder;
    // Starts out hidden. This raises onDeactivation too, although no line was shown.
    Deactivate();
}

std::vector<std::string> SpeechBubble::SplitText(std::string_view text) const {
    return CutIntoPages(text, maxCharacters);
}

int SpeechBubble::GetLength(std::string_view input) {
    return Markup::VisibleLength(input);
}

void SpeechBubble::Activate(const CustomPunchline& punchline) {
    Activate(punchline.GetText(), !punchline.hideSpeaker);
}

// An empty page would end at once, so it is not shown at all.
void SpeechBubble::Activate(const std::string& text, bool showSpeakerName) {
    m_queue.clear();
    // If no page is left, the first Continue finds the queue empty and closes the bubble.
    std::ranges::remove_copy(SplitText(text), std::back_inserter(m_queue), std::string());
    m_active = true;
    m_showSpeakerName = showSpeakerName;
    CheckScreenPos();
    SetVisible(true);
    if (!fsm) Continue();
}

void SpeechBubble::Continue() {
    if (m_queue.empty()) return Deactivate();
    // Taken off the queue before it is shown, because a page without events finishes inside
    // SetText and may call Continue again from there.
    const std::string page = std::move(m_queue.front());
    m_queue.pop_front();
    ShowPage(page);
}

void SpeechBubble::ForceContinue() {
    if (!m_active) return;
    if (m_textDisplayed) {
        Continue();
    } else {
        // Raises displayed, so the next call goes on to the following page. The interrupted page
        // no longer continues by itself.
        displayer()->ForceTextDisplay();
    }
}

void SpeechBubble::FinishAlone() {
    // The flag covers the pages still to come. The one on screen was perhaps shown without a
    // callback, so it is given one here, which runs at once if that page has already been read.
    automaticContinue = true;
    if (m_active) displayer()->CallWhenRead({this, &SpeechBubble::Continue});
}

void SpeechBubble::Deactivate() {
    m_queue.clear();
    SetVisible(false);
    m_active = false;
    // Raised last, so that a listener can activate a new line without its queue or state being
    // cleared here.
    onDeactivation.Raise();
}

void SpeechBubble::SetVisible(bool visible) const {
    if (fsm) {
        fsm->SendEvent(visible ? "Enable" : "Disable");
    } else {
        bubble->SetActive(visible);
    }
}

void SpeechBubble::ShowPage(const std::string& page) {
    // Left empty without automatic continuing, so the page then stays until something calls for
    // the next.
    Stage::Callback<> whenRead;
    if (automaticContinue) whenRead = {this, &SpeechBubble::Continue};
    displayer()->SetText(page, TakePrefix(), std::move(whenRead));
    if (fsm) fsm->SendEvent("MoveNext");
}

std::string SpeechBubble::TakePrefix() {
    // The exchange uses the flag up, so only the first page of a line carries the name. The name
    // is added after paging and does not count towards maxCharacters.
    if (!std::exchange(m_showSpeakerName, false) || speakerName.empty()) return {};
    return Wendrake::StringExtentions::SetColor(speakerName, speakerColor) + " :\n";
}

void SpeechBubble::CheckScreenPos() const {
    // Without a bubble point or separator the layout stays as it is.
    if (!fictionCharacter || !fictionCharacter->HasBubblePoint() || !Separator) return;
    const bool isRight = screenRegionX == ScreenRegionX::Right;
    const bool isTop = screenRegionY == ScreenRegionY::Top;

    Stage::Transform& separator = Separator->GetTransform();
    // A scale of -1 mirrors the separator on that axis, for a speaker on the right or at the top.
    separator.SetLocalScale({isRight ? -1 : 1, isTop ? -1 : 1, separator.LocalScale().z});

    using enum Stage::TextAlignment;
    const Stage::Vec2 body = m_bubbleRectTransform->Size();
    Stage::Text& text = *displayer()->textComponent();
    text.SetAlignment(isTop ? (isRight ? LowerRight : LowerLeft) : (isRight ? UpperRight : UpperLeft));
    // With a body of 400 by 200 and an offset of 20, a speaker at the top right puts the text at
    // -420, -200, and one at the bottom left at 20, 0.
    text.Rectangle().SetAnchoredPosition(
        {isRight ? -body.x - m_textPosXOffset : m_textPosXOffset, isTop ? -body.y : 0});
}

void SpeechBubble::SetBlack(bool isBlack) {
    displayer()->globalColor()->startColor = isBlack ? Stage::Colors::black : Stage::Colors::white;
    // Only white text has the shadow, which is itself black.
    if (m_textShadow) m_textShadow->CustomEnable(!isBlack);
}

void SpeechBubble::SetMiddle(bool isMiddle) {
    if (Separator) Separator->SetEnabled(isMiddle);
    Stage::RectTransform& rectangle = rectTransform();
    rectangle.SetAnchoredPosition({rectangle.AnchoredPosition().x, isMiddle ? middleHeight : 0});
    using enum Stage::TextAlignment;
    // Replaces the alignment that CheckScreenPos chose; a later Activate sets it again where that
    // method applies.
    displayer()->textComponent()->SetAlignment(isMiddle ? MiddleCenter : LowerCenter);
}

}  // namespace RezazidEruraz::Engine
