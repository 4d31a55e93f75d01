/*
 * Makes distance fields by stamping: each pixel on the outline lowers the distances in a 7 by 7
 * window around itself, and the smallest value wins. Two distances are kept for every pixel, one
 * for each side of the edge. ToDistanceField then chooses between them by the pixel's own coverage
 * and scales the result to a byte.
 */
#include "engine/text/DistanceField.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Stage {
namespace {

constexpr int reach = distanceFieldReach;
constexpr int window = 2 * reach + 1;
constexpr int full = 255;

using Lengths = std::array<std::array<float, window>, window>;

Lengths LengthsFromCentre() {
    Lengths lengths;
    for (int y = 0; y < window; ++y) {
        for (int x = 0; x < window; ++x) lengths[y][x] = glm::length(Vec2(x - reach, y - reach));
    }
    return lengths;
}

int CoverageAt(const GlyphBitmap& bitmap, int x, int y) {
    const bool inside = x >= 0 && y >= 0 && x < bitmap.size.x && y < bitmap.size.y;
    // Beyond the bitmap all is empty, so a glyph that touches its border still has an edge there.
    return inside ? bitmap.pixels[y * bitmap.size.x + x] : 0;
}

// Whether the outline runs through a pixel, or exactly along one of its sides.
bool IsOnEdge(const GlyphBitmap& bitmap, int x, int y) {
    const int coverage = CoverageAt(bitmap, x, y);
    if (coverage != full) return coverage != 0;
    // A full pixel counts only beside a wholly empty one; next to a partly covered pixel, the
    // outline runs through that neighbour instead.
    return std::min({CoverageAt(bitmap, x - 1, y), CoverageAt(bitmap, x + 1, y), CoverageAt(bitmap, x, y - 1),
                     CoverageAt(bitmap, x, y + 1)}) == 0;
}

// For each pixel of the field, the way to the edge if it lay outside the glyph, and if it lay inside.
struct Distances {
    std::vector<float> outside;
    std::vector<float> inside;
};

Distances MeasureFromEdges(const GlyphBitmap& coverage, glm::ivec2 size) {
    static const Lengths lengths = LengthsFromCentre();
    // Pixels that no window touches keep the full reach and end as 0 or 255.
    const std::vector<float> far(size.x * size.y, reach);
    Distances distances{far, far};
    for (int y = 0; y < coverage.size.y; ++y) {
        for (int x = 0; x < coverage.size.x; ++x) {
            if (!IsOnEdge(coverage, x, y)) continue;
            // Estimates how far the outline lies beyond the pixel's centre: full coverage gives
            // 0.5, half about 0. More coverage pushes the edge outwards, nearer to pixels outside
            // and farther from those inside.
            const float depth = static_cast<float>(CoverageAt(coverage, x, y)) / full - 0.5f;
            for (int row = 0; row < window; ++row) {
                // Coverage pixel (x, y) is field pixel (x + 3, y + 3), so its window starts at (x,
                // y) and stays within the larger field.
                float* outside = &distances.outside[(y + row) * size.x + x];
                float* inside = &distances.inside[(y + row) * size.x + x];
                for (int column = 0; column < window; ++column) {
                    outside[column] = std::min(outside[column], lengths[row][column] - depth);
                    inside[column] = std::min(inside[column], lengths[row][column] + depth);
                }
            }
        }
    }
    return distances;
}

}  // namespace

GlyphBitmap ToDistanceField(const GlyphBitmap& coverage) {
    // An empty glyph becomes a 6 by 6 field of zeros.
    GlyphBitmap field{.corner = coverage.corner - reach, .size = coverage.size + 2 * reach};
    const Distances distances = MeasureFromEdges(coverage, field.size);
    field.pixels.resize(distances.inside.size());
    for (int y = 0; y < field.size.y; ++y) {
        for (int x = 0; x < field.size.x; ++x) {
            const int at = y * field.size.x + x;
            const bool isInside = CoverageAt(coverage, x - reach, y - reach) > full / 2;
            const float depth = isInside ? distances.inside[at] : -distances.outside[at];
            // Maps depths from -3 to 3 onto 0 to 255, the last 0.5 rounding: 0 gives 128, 1.5
            // gives 191 and -3 gives 0.
            field.pixels[at] = static_cast<std::uint8_t>(full * (0.5f + 0.5f * depth / reach) + 0.5f);
        }
    }
    return field;
}

}  // namespace Stage
