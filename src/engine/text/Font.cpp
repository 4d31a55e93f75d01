/*
 * Chooses the face for a letter and loads each face on first use, keeping whatever the load gave.
 */
#include "engine/text/Font.h"

#include "engine/assets/Resources.h"
#include "engine/text/Markup.h"

namespace Stage {

const FontFace* Font::LazyFace::Get() const {
    if (!face) face = Resources::Load<FontFace>(path);
    return face->get();
}

float Font::BaselineDepth() const {
    const FontFace& face = *m_regular.Get();
    // Centres the face in the line: ascent 0.9 and descent 0.2 leave 0.1 to share, so the baseline
    // is at 0.95.
    return (lineHeight + face.Ascent() - face.Descent()) / 2;
}

GlyphKey Font::LookOf(char32_t letter, const LetterStyle& style) const {
    if (style.italic && m_italic.Has(letter)) return {.face = m_italic.Get(), .embolden = style.bold};
    // A letter that no face has stays with the regular one.
    const LazyFace& upright = !m_regular.Has(letter) && m_fallback.Has(letter) ? m_fallback : m_regular;
    return {.face = upright.Get(), .embolden = style.bold, .slant = style.italic};
}

}  // namespace Stage
