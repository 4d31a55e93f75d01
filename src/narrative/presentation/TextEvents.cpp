/*
 * Plays the steps of a page: showing a run of text, changing the speed, holding the page for a
 * while. TextEvent::Init hands over the displayer and the parameters; Update then runs Start once,
 * ahead of the first SpecificUpdate, and goes on until Finish marks the event as done. The events
 * share state through the displayer: runs advance visibleTextIndex, and a speed event sets the
 * textSpeedLevel that later runs read as they start. Their order in the list therefore matters.
 */
#include "narrative/presentation/TextEvents.h"

#include <charconv>

#include "engine/Stage.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Text.h"
#include "narrative/files/EngineSettings.h"
#include "narrative/presentation/Markup.h"
#include "narrative/presentation/TextDisplayer.h"
#include "world/states/GlobalColor.h"

namespace RezazidEruraz::Engine {
namespace {

// These cost no time, so the character after one of them appears in the same frame as it does.
constexpr std::u32string_view timelessCharacters = U"\n '";
constexpr float fadeInTime = 1;
constexpr float fadeOutRate = 2;  // alpha a second

template <class Number>
Number ReadNumber(std::string_view text) {
    // The whole text has to be the number: "3x", an empty text and a value out of range throw. So
    // do "inf" and "nan", which from_chars accepts for a float.
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error == std::errc() && end == text.end() && std::isfinite(number)) return number;
    throw std::runtime_error(fmt::format("A text event cannot take '{}' as its number", text));
}

// How long a page that has faded in stands: longer for more text, but ever less so.
float StandingTime(std::size_t characters, float secondsPerCharacter) {
    constexpr float stretch = 1.5f;
    constexpr float weightOfCharacter = 1.2f / 100;
    if (!(secondsPerCharacter > 0)) return 0;
    // At 0.04 seconds a character, 100 characters stand for 1.5 * ln(1 + 30), about 5.2 seconds,
    // and 200 for about 6.2.
    return stretch * std::log1p(weightOfCharacter * static_cast<float>(characters) / secondsPerCharacter);
}

void SetAlpha(const TextDisplayer& displayer, float alpha) {
    if (const auto blender = displayer.globalColor()) blender->startAlpha = Stage::Clamp01(alpha);
}

// The parameters are copies, as the sequence runs on after the call that made it has returned.
// From full alpha it takes half a second; the last step may go below 0, which SetAlpha clamps.
Stage::Sequence FadeOut(Stage::Ref<TextDisplayer> displayer, float alpha) {
    while (alpha > 0) {
        alpha -= fadeOutRate * Stage::Time::Delta();
        SetAlpha(*displayer, alpha);
        co_await Stage::NextFrame();
    }
}

bool Fades(const TextDisplayer& displayer) {
    return displayer.appearMode == TextDisplayer::TextDisplayMode::Fade;
}

}  // namespace

void TextEvent::Init(TextDisplayer& displayer, std::span<const std::string> parameters) {
    m_displayer = &displayer;
    SpecificInit(parameters);
}

void TextEvent::Update() {
    // Start waits for the first update, so that it sees what earlier events have left in the
    // displayer.
    if (!std::exchange(m_init, true)) Start();
    SpecificUpdate();
}

void RevealTextEvent::SpecificInit(std::span<const std::string> parameters) {
    m_text = parameters.front();
    m_speeds = EngineSettings::Get(Settings::textScrollingSpeeds);
    if (m_speeds.empty()) throw std::runtime_error("The settings list no scrolling speed");
}

void RevealTextEvent::Start() {
    TextDisplayer& displayer = Displayer();
    // A fade-out still running would go on lowering the alpha under the new run.
    displayer.StopAllSequences();
    // Levels count from 1 and come unchecked from the speed event: with three speeds, level 0
    // picks the first and level 9 the third.
    const int level = Stage::Clamp(displayer.textSpeedLevel, 1, static_cast<int>(m_speeds.size()));
    m_speed = m_speeds[level - 1] * TextDisplayer::speedMultiplicator();

    // The index counts characters, not bytes, and m_before must be cut before it moves. With the
    // full text "Hello world", index 6 and the run "world", m_before is "Hello ", the index
    // becomes 11 and m_after is empty.
    m_before = Stage::Utf8::Slice(displayer.fullText(), 0, displayer.visibleTextIndex);
    displayer.visibleTextIndex += static_cast<int>(Stage::Utf8::Length(m_text));
    m_after = Stage::Utf8::Slice(displayer.fullText(), displayer.visibleTextIndex);
    // Every page begins clear, and only a fade would bring it back.
    if (!Fades(displayer)) SetAlpha(displayer, 1);
}

void RevealTextEvent::SpecificUpdate() {
    m_timer += Stage::Time::Delta();
    if (Fades(Displayer())) {
        FadeIn();
    } else {
        RevealLetters();
    }
}

float RevealTextEvent::GetCharTime(char32_t character) const {
    return timelessCharacters.find(character) == timelessCharacters.npos ? m_speed : 0;
}

// A character is shown once those before it have had their time. Tags take none.
std::size_t RevealTextEvent::BytesShown() const {
    std::size_t pieceStart = 0;
    float dueAt = 0;
    for (const Markup::Piece& piece : Markup::Split(m_text)) {
        for (std::size_t offset = 0; !piece.isTag && offset < piece.text.size();) {
            // At 0.1 seconds a character, the letters of "abc" are due at 0, 0.1 and 0.2, so a
            // timer of 0.15 stops at the offset of 'c' and shows "ab".
            if (m_timer < dueAt) return pieceStart + offset;
            dueAt += GetCharTime(Stage::Utf8::Next(piece.text, offset));
        }
        pieceStart += piece.text.size();
    }
    return m_text.size();
}

// What is still to come is there too, clear, so that words do not jump to the next line as they grow.
void RevealTextEvent::RevealLetters() {
    const std::size_t shown = BytesShown();
    Displayer().textComponent()->SetContent(m_before + m_text.substr(0, shown) + Markup::Hidden(m_text.substr(shown)) +
                                            Markup::Hidden(m_after));
    if (shown == m_text.size()) Finish();
}

void RevealTextEvent::FadeIn() {
    SetAlpha(Displayer(), m_timer / fadeInTime);
    // The standing time counts the full text, prefix included, and not just this run.
    if (m_timer >= fadeInTime + StandingTime(Stage::Utf8::Length(Displayer().fullText()), m_speed)) Finish();
}

void RevealTextEvent::OnRemove() {
    TextDisplayer& displayer = Displayer();
    if (!Fades(displayer) || !displayer.IsOnLastEvent()) return;
    displayer.StopAllSequences();
    // The timer has also counted the standing time. Unclamped, a timer of 6 would keep the text at
    // full alpha for 2.5 seconds before it began to fade.
    displayer.StartSequence(FadeOut(&displayer, Stage::Clamp01(m_timer / fadeInTime)));
}

void SpeedTextEvent::SpecificInit(std::span<const std::string> parameters) {
    m_level = ReadNumber<int>(parameters.front());
}

void SpeedTextEvent::Start() {
    Displayer().textSpeedLevel = m_level;
    Finish();
}

void WaitTextEvent::SpecificInit(std::span<const std::string> parameters) {
    std::string seconds = parameters.front();
    // from_chars takes a point as the decimal mark, whatever the locale, and would stop at a
    // comma.
    std::ranges::replace(seconds, ',', '.');
    m_time = ReadNumber<float>(seconds);
}

void WaitTextEvent::Start() {
    // SpecificUpdate lifts this pause before it finishes; a wait of 0 does both within its first
    // update.
    Displayer().Pause(true);
}

void WaitTextEvent::SpecificUpdate() {
    m_timer += Stage::Time::Delta();
    if (m_timer < m_time) return;
    Displayer().Pause(false);
    Finish();
}

}  // namespace RezazidEruraz::Engine
