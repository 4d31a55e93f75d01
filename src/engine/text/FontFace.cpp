/*
 * Opens a font from memory with FreeType for outlines and HarfBuzz for shaping, and answers for it
 * in ems or in pixels. Shape turns letters into glyph indices and distances; Rasterise turns one
 * such index into a coverage bitmap. Both rest on the handles that the constructor fills, and
 * these read the font's bytes where they lie. A glyph that cannot be drawn comes back as an empty
 * bitmap, whereas a font that cannot be opened throws.
 */
#include "engine/text/FontFace.h"

#include <algorithm>
#include <stdexcept>

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include "engine/assets/Resources.h"

namespace Stage {
namespace {

// The release function is part of the type, so the deleter stores nothing, and a null handle is
// never passed to it by unique_ptr.
template <auto Release>
struct ReleaseWith {
    void operator()(auto* handle) const { Release(handle); }
};

template <class T, auto Release>
using Handle = std::unique_ptr<T, ReleaseWith<Release>>;

// FreeType gives outline coordinates in 1/64 pixel and matrix entries in 16.16 fixed point.
constexpr int subPixels = 64;
constexpr FT_Fixed fixedOne = 0x10000;
// The second entry adds a fifth of y to x: a point 10 pixels above the baseline moves 2 to the
// right, one on the baseline stays.
constexpr FT_Matrix slant = {fixedOne, fixedOne / 5, 0, fixedOne};
// An old-style 1 reads as an I in a score or a counter.
constexpr hb_feature_t liningFigures = {HB_TAG('l', 'n', 'u', 'm'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
// A damaged outline can claim any extent.
constexpr int largestGlyphInEms = 4;

// The control box also encloses the off-curve points, so it is cheap and never too small. At 24
// pixels an em the limit is 4 * 24 * 64 = 6144 units, which is 96 pixels.
bool HasSaneExtent(const FT_Outline& outline, int pixelsPerEm) {
    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    return std::max(box.xMax - box.xMin, box.yMax - box.yMin) <= largestGlyphInEms * pixelsPerEm * subPixels;
}

// The slot is overwritten by the next glyph loaded, so the pixels are copied out. FreeType's rows
// run from the top, hence the backward loop, and lie `pitch` bytes apart, which need not equal the
// width. With a top of 18 and 20 rows, the bottom corner is at -2.
GlyphBitmap CopyBitmap(const FT_GlyphSlotRec& slot) {
    const FT_Bitmap& source = slot.bitmap;
    GlyphBitmap bitmap;
    bitmap.size = {source.width, source.rows};
    bitmap.corner = {slot.bitmap_left, slot.bitmap_top - bitmap.size.y};
    for (int row = bitmap.size.y - 1; row >= 0; --row) {
        const unsigned char* first = source.buffer + row * source.pitch;
        bitmap.pixels.insert(bitmap.pixels.end(), first, first + source.width);
    }
    return bitmap;
}

}  // namespace

// Members are destroyed in reverse order, and that order matters: the face must go before the
// library that made it, and the bytes must outlast everything that reads them.
struct FontFace::Handles {
    std::string bytes;  // both libraries read these in place
    Handle<FT_LibraryRec_, FT_Done_FreeType> library;
    Handle<FT_FaceRec, FT_Done_Face> outlines;
    Handle<hb_font_t, hb_font_destroy> shaper;

    float ToEms(int fontUnits) const { return static_cast<float>(fontUnits) / outlines->units_per_EM; }
};

Resource<FontFace> FontFace::Load(const ResourceFile& file) {
    return std::make_shared<FontFace>(file.bytes);
}

FontFace::FontFace(std::string bytes) : m_handles(std::make_unique<Handles>(std::move(bytes))) {
    // The pointer is taken from the stored string, not the parameter, because a move may change
    // where short contents lie.
    const char* data = m_handles->bytes.data();
    const auto size = static_cast<unsigned>(m_handles->bytes.size());

    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("the font library did not start");
    m_handles->library.reset(library);

    FT_Face outlines = nullptr;
    const bool opened = FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(data), size, 0, &outlines) == 0;
    // Owned before the checks, so that a throw below still releases it.
    m_handles->outlines.reset(outlines);
    if (!opened || !FT_IS_SCALABLE(outlines) || !FT_IS_SFNT(outlines) || outlines->units_per_EM == 0) {
        throw std::runtime_error("not an OpenType or TrueType font");
    }

    // HarfBuzz counts references: the font keeps the face and the face keeps the blob, so these
    // two local handles may let go at the end. The blob itself does not own the bytes.
    const Handle<hb_blob_t, hb_blob_destroy> blob(
        hb_blob_create(data, size, HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    const Handle<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), 0));
    m_handles->shaper.reset(hb_font_create(face.get()));
}

FontFace::~FontFace() = default;

float FontFace::Ascent() const {
    return m_handles->ToEms(m_handles->outlines->ascender);
}

float FontFace::Descent() const {
    // FreeType's descender is negative below the baseline; the sign is turned to give a depth.
    return m_handles->ToEms(-m_handles->outlines->descender);
}

bool FontFace::Has(char32_t letter) const {
    hb_codepoint_t index = 0;
    return hb_font_get_nominal_glyph(m_handles->shaper.get(), letter, &index);
}

std::vector<FontFace::Glyph> FontFace::Shape(std::u32string_view letters, size_t first, size_t end) const {
    const Handle<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    // Since the whole text is passed, clusters count from its start and not from `first`.
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(letters.data()),
                        static_cast<int>(letters.size()), static_cast<unsigned>(first), static_cast<int>(end - first));
    // Direction and language must be set before the guess, which fills in only what is still
    // unset, here the script.
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    // Left unset, the language would be the process's locale.
    hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(m_handles->shaper.get(), buffer.get(), &liningFigures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    std::vector<Glyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        glyphs[i] = {.index = infos[i].codepoint,
                     .letter = infos[i].cluster,
                     .advance = m_handles->ToEms(positions[i].x_advance),
                     .offset = {m_handles->ToEms(positions[i].x_offset), m_handles->ToEms(positions[i].y_offset)}};
    }
    return glyphs;
}

GlyphBitmap FontFace::Rasterise(const GlyphKey& glyph, int pixelsPerEm) const {
    FT_Face face = m_handles->outlines.get();
    // Size and glyph slot belong to the shared face, so calls on one face must not overlap, const
    // or not.
    if (FT_Set_Pixel_Sizes(face, 0, pixelsPerEm) != 0) return {};
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};

    FT_Outline& outline = face->glyph->outline;
    if (glyph.embolden) {
        // As in a drawn bold, stems gain more than hairlines do.
        const auto growth = static_cast<FT_Pos>(boldGrowth * pixelsPerEm * subPixels);
        FT_Outline_EmboldenXY(&outline, growth, growth / 2);
    }
    if (glyph.slant) FT_Outline_Transform(&outline, &slant);
    // The extent is checked after both changes and before rendering, which is what allocates the
    // bitmap.
    if (!HasSaneExtent(outline, pixelsPerEm) || FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};
    return CopyBitmap(*face->glyph);
}

}  // namespace Stage
