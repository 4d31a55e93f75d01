/*
 * Actions that show a message, switch the language and measure a text. Measuring takes two steps:
 * ContentSize() adds up the laid-out lines in the text's own units, and ForReferenceResolution()
 * scales the sum by the text's canvas scaler before width and height are stored.
 */
#include "scripting/actions/TextActions.h"

#include "engine/Stage.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "world/text/Language.h"
#include "world/text/TextManager.h"
#include "world/text/TextUI.h"

namespace Wendrake::Loomwork::Actions {
namespace {

// In the text's own units. A line's last character, its break or the space before it, does not count.
Stage::Vec2 ContentSize(const Stage::Text& text) {
    const Stage::TextLayout& layout = text.Layout();
    const std::span<const Stage::TextLine> lines = layout.Lines();
    Stage::Vec2 size;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        size.x = std::max(size.x, lines[i].width);
        // Line spacing scales each line but the first: three lines of height 20 with a spacing of
        // 1.5 give 20 + 30 + 30 = 80.
        size.y += lines[i].height * (i == 0 ? 1 : text.Format().lineSpacing);
    }
    return size;
}

// Goes to screen pixels and then back by the ratio of reference to screen. With a reference of 800
// x 600 on a 1600 x 1200 screen both ratios are 0.5, so if ScaleFor() gives 2, a size of 100 x 40
// becomes 200 x 80 and then 100 x 40 again.
Stage::Vec2 ForReferenceResolution(Stage::Vec2 size, const Stage::CanvasScaler& scaler) {
    const Stage::Vec2 screen = Stage::Screen::Size();
    const Stage::Vec2 ratios = scaler.referenceResolution / screen;
    // A reference width of zero would make this a division by zero, so the factor is then 1.
    const float aspectRatio = ratios.x > 0 ? ratios.y / ratios.x : 1;
    const bool followsScreen = scaler.mode == Stage::CanvasScaler::Mode::ScaleWithScreenSize;
    const float shrink = followsScreen ? Stage::Lerp(ratios.x, ratios.y, scaler.matchWidthOrHeight) : 1;
    const Stage::Vec2 pixels = size * scaler.ScaleFor(screen);
    return Stage::Vec2(pixels.x * aspectRatio, pixels.y) * shrink;
}

}  // namespace

void DisplayMessage::Describe(Stage::Type<DisplayMessage>& type) {
    type.Field("messageID", &DisplayMessage::messageID)
        .AsShorthand()
        .Field("textColor", &DisplayMessage::textColor)
        .Field("delay", &DisplayMessage::delay);
}

void DisplayMessage::OnEnter() {
    if (!m_display) m_display = Stage::FindComponent<TextUI>();
    // Without a display the message is dropped, the action still finishes, and the next entry
    // searches again.
    if (m_display) {
        const Stage::Color color = textColor.IsNone() ? m_display->defaultColor : *textColor;
        m_display->DisplayMessage(TextManager::GetLine(Stage::NameHash(*messageID)), color, *delay);
    }
    Finish();
}

void SetLanguage::Describe(Stage::Type<SetLanguage>& type) {
    type.Field("lang", &SetLanguage::lang).AsShorthand().Field("useSystemLanguage", &SetLanguage::useSystemLanguage);
}

void SetLanguage::OnEnter() {
    Language::SetLanguage(useSystemLanguage ? Language::GetSystemLanguage() : *lang);
}

void GetUITextSize::Describe(Stage::Type<GetUITextSize>& type) {
    type.Field("targetUIText", &GetUITextSize::targetUIText)
        .Field("storeWidth", &GetUITextSize::storeWidth)
        .Field("storeHeight", &GetUITextSize::storeHeight);
}

void GetUITextSize::OnEnter() {
    const Stage::Text& text = **targetUIText;
    // The text must be set and have a canvas scaler among its parents, as both are dereferenced
    // here.
    const Stage::Vec2 size =
        ForReferenceResolution(ContentSize(text), *text.GetComponentInParents<Stage::CanvasScaler>());
    storeHeight.Set(size.y);
    storeWidth.Set(size.x);
    Finish();
}

}  // namespace Wendrake::Loomwork::Actions
