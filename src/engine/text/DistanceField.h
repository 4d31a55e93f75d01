#pragma once

#include "engine/text/FontFace.h"

namespace Stage {

// How far from a glyph's edge, in pixels, its distance field runs out.
constexpr int distanceFieldReach = 3;

// Turns coverage into distance from the edge: 0 far outside, one half on it, 1 far inside. The result is larger by
// the reach on every side. FreeType's own fields take milliseconds a glyph, which would stall a line of Chinese.
GlyphBitmap ToDistanceField(const GlyphBitmap& coverage);

}  // namespace Stage
