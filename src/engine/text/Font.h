#pragma once

#include <optional>
#include <string_view>

#include "engine/assets/Resource.h"
#include "engine/core/Service.h"
#include "engine/text/FontFace.h"

namespace Stage {

struct LetterStyle;

// The faces that the game's texts are set in: "Fonts/Regular", "Fonts/Italic", and "Fonts/Fallback" for the letters
// that those lack. Each is read when a letter first needs it.
class Font : public Service<Font> {
public:
    // In ems. It is the same for all faces, so that a line keeps its height in any language.
    static constexpr float lineHeight = 1.2f;

    // False when the regular face is missing or damaged. All else needs it to be true.
    bool IsUsable() const { return m_regular.Get() != nullptr; }

    // From the top of a line down to its baseline, in ems.
    float BaselineDepth() const;
    // The face that draws a letter, and what has to be made of it; the glyph's index is left to shaping.
    GlyphKey LookOf(char32_t letter, const LetterStyle& style) const;

private:
    struct LazyFace {
        const FontFace* Get() const;
        bool Has(char32_t letter) const { return Get() && Get()->Has(letter); }

        std::string_view path;
        mutable std::optional<Resource<FontFace>> face;
    };

    LazyFace m_regular{"Fonts/Regular"};
    LazyFace m_italic{"Fonts/Italic"};
    LazyFace m_fallback{"Fonts/Fallback"};
};

}  // namespace Stage
