/*
 * Reads an entry from the language source into a buffer and shows it whole or bit by bit.
 * `UpdateText` fills the buffer on creation, on a new index and on a language change. In
 * progressive mode it leaves the shown text alone: `LauchWriting` empties it, and `OnFrame` then
 * advances the reveal until the buffer's end.
 */
#include "toolkit/ui/MultilangText.h"

#include <cmath>

#include "engine/Stage.h"
#include "engine/core/Utf8.h"
#include "engine/text/LetterCase.h"
#include "toolkit/ui/LanguageSource.h"

namespace Helper::UI {
namespace {

Stage::RunState<Stage::Event<>> s_onLangChange;

}  // namespace

void MultilangText::Describe(Stage::Type<MultilangText>& type) {
    type.Base<Text>()
        .Field("writeProgressivly", &MultilangText::writeProgressivly)
        .Field("speed", &MultilangText::speed)
        .Field("isWriting", &MultilangText::isWriting)
        .Field("index", &MultilangText::index)
        .Field("onEndWrite", &MultilangText::onEndWrite)
        .Field("forceSize", &MultilangText::forceSize)
        .Operation("SetIndex", &MultilangText::SetIndex)
        .Operation("LauchWriting", &MultilangText::LauchWriting);
}

void MultilangText::ChangeLanguage(std::string_view) {
    // The name is not used here: the language source must already hold the new texts, since the
    // widgets read them during this call.
    s_onLangChange->Raise();
}

void MultilangText::OnCreate() {
    Text::OnCreate();
    s_onLangChange->Join(this, &MultilangText::UpdateText);
    UpdateText();
    // `UpdateText` leaves the content alone in this mode, so a text set in the scene would
    // otherwise show before the reveal.
    if (writeProgressivly) SetContent({});
}

void MultilangText::OnFrame() {
    // The index is a public field and may change without `SetIndex`, which is noticed here a frame
    // later at most.
    if (index != m_previousIndex) UpdateText();
    if (isWriting) AdvanceReveal();
}

void MultilangText::SetIndex(int newIndex) {
    index = newIndex;
    UpdateText();
}

void MultilangText::UpdateText() {
    m_previousIndex = index;
    m_textBuffer = LanguageSource::Current().TextAt(index);
    if (forceSize == ForceSize::ForceMaj) m_textBuffer = Stage::ToUpper(m_textBuffer);
    if (forceSize == ForceSize::ForceMin) m_textBuffer = Stage::ToLower(m_textBuffer);
    if (!writeProgressivly) SetContent(m_textBuffer);
    // A copy, since a handler may change the text.
    onLangChanged.Raise(std::string(Content()));
}

void MultilangText::LauchWriting() {
    SetContent({});
    isWriting = true;
    m_writingIndex = 0;
}

void MultilangText::AdvanceReveal() {
    m_timer += Stage::Time::Delta();
    const int steps = Stage::FloorToInt(m_timer * speed);
    if (steps < 1) return;
    // Only the time of whole steps is used up: at speed 10, 0.25 seconds give 2 characters and
    // leave 0.05. The limit catches rounding below zero.
    m_timer = std::max(m_timer - steps / speed, 0.f);
    m_writingIndex = std::min(m_writingIndex + steps, Stage::Utf8::Length(m_textBuffer));

    // The rest is there but unseen, so that lines wrap at their final places from the start.
    const std::string_view whole = m_textBuffer;
    const size_t shown = Stage::Utf8::OffsetOf(whole, m_writingIndex);
    SetContent(fmt::format("{}<color=#00000000>{}</color>", whole.substr(0, shown), whole.substr(shown)));
    if (shown == whole.size()) EndReveal();
}

bool MultilangText::writeOneCharacerOLD() {
    // The content's length is the place of the next character, so the content must be a plain
    // beginning of the buffer, without the colour tags of `AdvanceReveal`. From empty, "ab" takes
    // three calls, the last of which ends the reveal.
    const std::string_view next = Stage::Utf8::Slice(m_textBuffer, Stage::Utf8::Length(Content()), 1);
    if (next.empty()) {
        EndReveal();
        return true;
    }
    SetContent(Content() + std::string(next));
    return false;
}

void MultilangText::EndReveal() {
    // Cleared before the event, so that a handler can start the next reveal.
    isWriting = false;
    onEndWrite.Raise();
}

}  // namespace Helper::UI
