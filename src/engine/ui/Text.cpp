/*
 * Lays out a string and draws it as one textured quad for each visible glyph. The setters and
 * field edits that can alter the text's size mark the surrounding layout dirty, while the glyph
 * layout itself is brought up to date on request in Layout. Measuring and drawing both go through
 * that method, so they work from the same lines.
 */
#include "engine/ui/Text.h"

#include <array>

#include "engine/core/Object.h"
#include "engine/core/Type.h"
#include "engine/render/Batch.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/RectTransform.h"

namespace Stage {
namespace {

std::array<Vertex, 4> QuadOf(const PlacedGlyph& glyph, const GlyphAtlas::Entry& picture, const Color& color) {
    // The picture's quad is in units of the font size: a corner at (0.1, -0.2) with size 20 lies
    // (2, -4) from the glyph's origin.
    const Vec2 min = glyph.origin + picture.quad.Min() * glyph.size;
    const Vec2 max = glyph.origin + picture.quad.Max() * glyph.size;
    const Vec2 uvMin = picture.uv.Min();
    const Vec2 uvMax = picture.uv.Max();
    return {{{{min, 0}, uvMin, color},
             {{min.x, max.y, 0}, {uvMin.x, uvMax.y}, color},
             {{max, 0}, uvMax, color},
             {{max.x, min.y, 0}, {uvMax.x, uvMin.y}, color}}};
}

}  // namespace

void Text::Describe(Type<Text>& type) {
    // TextFormat is a private base, so its member pointers have to be turned into pointers to
    // members of Text in here, where the base is accessible.
    const auto own = []<class Value>(Value TextFormat::*field) -> Value Text::* { return field; };
    type.Base<Graphic>()
        .Field("text", &Text::m_content)
        .AsShorthand()
        .Field("fontSize", own(&TextFormat::fontSize))
        .Field("fontStyle", own(&TextFormat::fontStyle))
        .Field("alignment", own(&TextFormat::alignment))
        .Field("lineSpacing", own(&TextFormat::lineSpacing))
        .Field("richText", own(&TextFormat::richText))
        .Field("wrap", own(&TextFormat::wrap))
        .Field("truncate", own(&TextFormat::truncate))
        .Field("bestFit", own(&TextFormat::bestFit))
        .Field("minSize", own(&TextFormat::minSize))
        .Field("maxSize", own(&TextFormat::maxSize))
        .Operation("SetText", &Text::SetContent)
        .Operation("SetAlignment", &Text::SetAlignment)
        .Operation("SetFontSize", &Text::SetFontSize);
}

void Text::SetContent(std::string content) {
    // Setting the same text again, as code that runs each frame may do, costs no new layout.
    if (content == m_content) return;
    m_content = std::move(content);
    MarkLayoutDirty(GetObject());
}

void Text::SetFormat(const TextFormat& format) {
    if (format == Format()) return;
    static_cast<TextFormat&>(*this) = format;
    MarkLayoutDirty(GetObject());
}

void Text::SetFontSize(float value) {
    // Works on a copy, so that SetFormat can still compare it with the old format and mark the
    // layout dirty.
    TextFormat format = Format();
    format.fontSize = value;
    SetFormat(format);
}

void Text::OnFieldsChanged() {
    Graphic::OnFieldsChanged();
    // Edited fields bypass the setters, so the size may have changed without any of them noticing.
    MarkLayoutDirty(GetObject());
}

const TextLayout& Text::Layout() const {
    // Everything the lines depend on is handed over at each call, so no setter has to invalidate
    // the cached layout. The caller gets a reference to that one object, which a later call may
    // rewrite.
    m_layout.Update(Font::Get(), m_content, Format(), Rectangle().LocalRect());
    return m_layout;
}

float Text::PreferredWidth() const {
    return Layout().PreferredWidth();
}

float Text::PreferredHeight() const {
    // Wrapping makes the height depend on the width, so the width must be settled before the
    // height is measured.
    return Layout().PreferredHeight(Rectangle().Width());
}

LayoutSize Text::Measure(Dimension dimension) {
    return {.min = 0, .preferred = dimension == Horizontal ? PreferredWidth() : PreferredHeight()};
}

void Text::Draw(Batch& batch, const Color& tint) {
    // The text's own alpha rules the whole: at zero nothing is drawn, whatever colour the markup
    // gives a part.
    if (color.a * tint.a <= 0) return;
    const TextLayout& layout = Layout();
    GlyphAtlas& atlas = GlyphAtlas::Get();
    const float pixelsPerUnit = batch.PixelsPerUnit();
    for (const PlacedGlyph& glyph : layout.Glyphs()) {
        const Color glyphColor = layout.ColorOf(glyph, color);
        if (glyphColor.a <= 0) continue;
        // The atlas is asked for the size on screen: 20 units at 1.5 pixels per unit ask for 30
        // pixels.
        const GlyphAtlas::Entry& picture = atlas.Find(glyph.key, glyph.size * pixelsPerUnit);
        // A glyph without a page has no picture to draw. The tint goes along separately, as the
        // glyph colour does not contain it yet.
        if (picture.page)
            batch.AddQuads({picture.page, Shading::DistanceField}, QuadOf(glyph, picture, glyphColor), tint);
    }
}

}  // namespace Stage
