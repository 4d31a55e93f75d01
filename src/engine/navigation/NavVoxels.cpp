/*
 * Turns terrain into Detour tiles in two stages. The constructor does the costly one once: for
 * each tile a `TileBaker` rasterises the pieces into a heightfield, marks zones, erodes by the
 * agent's radius and splits the result into storeys that do not overlap themselves. `Polygonise`
 * does the cheap one whenever holes change: a `StoreyMesher` copies a storey's areas, cuts the
 * holes and builds polygons. The baked storeys stay untouched, so ground returns when a hole goes
 * away.
 */
#include "engine/navigation/NavVoxels.h"

#include <stdexcept>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>

namespace Stage {
namespace {

// With the default cell size of 0.2, a tile is 64 * 0.2 = 12.8 units wide.
constexpr int tileCells = 64;
constexpr int mostTiles = 4096;
// A power of two, so that ground at a whole height comes out at exactly that height.
constexpr float cellHeight = 1.f / 16;
constexpr float contourError = 1;  // cells
// Where two merged spans have tops this close together, the higher area id wins, so walkable beats
// unwalkable.
constexpr int mergedFlagsGap = 1;  // cells

// Recast keeps 0 for what cannot be walked on.
unsigned char AreaId(int area) {
    // So area 0 is stored as 1 and area 15 as 16. `StoreyMesher::Finish` takes the shift out again
    // when it sets the polygon flags.
    return static_cast<unsigned char>(area + 1);
}

// Recast and Detour report failure through return values; this turns it into an exception that
// abandons the build.
void Require(bool done) {
    if (!done) throw std::runtime_error("The nav mesh cannot be built: its ground is too intricate");
}

// Rounds up: a step height of 0.4 is 6.4 cells of 1/16 and counts as 7.
int Cells(float length, float cell) {
    return CeilToInt(length / cell);
}

// Inside out, so the first vertex included sets both ends. If nothing is included, min stays above
// max, which the `NavVoxels` constructor tests for.
constexpr Bounds nothing{Vec3(infinity), Vec3(-infinity)};

Bounds Including(Bounds bounds, const MeshShape& mesh) {
    for (const Vec3& vertex : mesh.vertices) bounds.Include(vertex);
    return bounds;
}

// One tile on its way from triangles to storeys of walkable cells.
class TileBaker {
public:
    // The field is wider than the tile by the border on all four sides. With the default settings
    // the radius is 2 cells and the border 4, so the field is 64 + 2 * 4 = 72 cells wide.
    TileBaker(const NavSettings& settings, Vec3 min, Vec3 max)
        : m_settings(settings),
          m_radius(Cells(settings.agentRadius, settings.cellSize)),
          // Erosion must see past the tile's edge.
          m_border(m_radius + 2) {
        const Vec3 margin = Vec3(1, 0, 1) * (m_border * settings.cellSize);
        Create(m_field, glm::ivec2(tileCells + 2 * m_border), min - margin, max + margin);
    }

    void Add(const NavTerrain::Piece& piece) {
        const Bounds extent = Including(nothing, piece.surface);
        // `last` is one past the final cell. A piece wholly to the left gets -1 and 0, one wholly
        // to the right gets width and width + 1; both ranges are empty once limited to the field,
        // and the piece is skipped.
        const glm::ivec2 first = CellAt(extent.min), last = CellAt(extent.max) + 1;
        const glm::ivec2 from = glm::max(first, 0), to = glm::min(last, m_field.width);
        if (from.x >= to.x || from.y >= to.y) return;

        // A lower solid needs no filling: the space inside it lacks headroom, so the filter in
        // `Finish` clears its floor.
        const bool hasRoomInside = piece.convex && extent.max.y - extent.min.y >= m_settings.agentHeight;
        if (hasRoomInside) return AddFilled(piece, from, to);
        Rasterise(piece, m_field);
    }

    std::unique_ptr<rcHeightfieldLayerSet> Finish(std::span<const NavTerrain::Zone> zones) {
        const int headroom = Cells(m_settings.agentHeight, cellHeight);
        // The order matters from here on. Ground without headroom must be ruled out before
        // erosion, so that walkers also keep their radius away from its edge.
        rcFilterWalkableLowHeightSpans(&m_context, headroom, m_field);
        const std::unique_ptr<rcCompactHeightfield, FreeWith<rcFreeCompactHeightfield>> ground(
            rcAllocCompactHeightfield());
        Require(rcBuildCompactHeightfield(&m_context, headroom, Cells(m_settings.stepHeight, cellHeight), m_field,
                                          *ground));
        // Marked before erosion, so an unwalkable zone is kept at a radius's distance just like a
        // wall. Where zones overlap the later one wins, except that ground already unwalkable
        // stays so.
        for (const NavTerrain::Zone& zone : zones) Mark(zone, *ground);
        Require(rcErodeWalkableArea(&m_context, m_radius, *ground));

        auto storeys = std::make_unique<rcHeightfieldLayerSet>();
        // Drops the border again, leaving storeys that cover just the tile's own cells.
        Require(rcBuildHeightfieldLayers(&m_context, *ground, m_border, headroom, *storeys));
        return storeys;
    }

private:
    void Create(rcHeightfield& field, glm::ivec2 cells, Vec3 min, Vec3 max) {
        Require(
            rcCreateHeightfield(&m_context, field, cells.x, cells.y, &min.x, &max.x, m_settings.cellSize, cellHeight));
    }

    // Anything beyond the tile is answered as the cell just outside it.
    glm::ivec2 CellAt(Vec3 point) const {
        // Clamped while still a float, so that a very distant point cannot overflow the conversion
        // to whole numbers.
        const Vec2 cell = Vec2(point.x - m_field.bmin[0], point.z - m_field.bmin[2]) / m_settings.cellSize;
        return glm::floor(glm::clamp(cell, -1.f, static_cast<float>(m_field.width)));
    }

    Vec3 CornerOf(glm::ivec2 cell, float y) const {
        return {m_field.bmin[0] + cell.x * m_settings.cellSize, y, m_field.bmin[2] + cell.y * m_settings.cellSize};
    }

    void Rasterise(const NavTerrain::Piece& piece, rcHeightfield& field) {
        // Recast rounds heights up; sunk by half a cell, they are rounded to the nearest.
        const Vec3 sink(0, cellHeight / 2, 0);
        const float flatEnough = std::cos(glm::radians(m_settings.maxSlope));
        const auto& [vertices, triangles] = piece.surface;
        for (size_t i = 0; i < triangles.size(); i += 3) {
            const Vec3 a = vertices[triangles[i]] - sink, b = vertices[triangles[i + 1]] - sink,
                       c = vertices[triangles[i + 2]] - sink;
            const Vec3 normal = glm::cross(b - a, c - a);
            // Compares the normal's slope without normalising it: |y| / length must exceed the
            // cosine of the steepest slope, about 0.707 for 45 degrees. The absolute value makes
            // the winding irrelevant, and a triangle without area fails because 0 > 0 is false.
            const bool walkable = piece.walkable && std::abs(normal.y) > flatEnough * glm::length(normal);
            Require(rcRasterizeTriangle(&m_context, &a.x, &b.x, &c.x, walkable ? AreaId(0) : RC_NULL_AREA, field,
                                        mergedFlagsGap));
        }
    }

    // Triangles alone would leave a walkable floor inside a tall rock.
    void AddFilled(const NavTerrain::Piece& piece, glm::ivec2 from, glm::ivec2 to) {
        // Covers only the piece's cells, but shares the tile's grid, floor and cell height. That
        // is why its span heights can be copied over unchanged.
        rcHeightfield shell;
        Create(shell, to - from, CornerOf(from, m_field.bmin[1]), CornerOf(to, m_field.bmax[1]));
        Rasterise(piece, shell);
        for (int cell = 0; cell < shell.width * shell.height; ++cell) {
            const rcSpan* bottom = shell.spans[cell];
            if (!bottom) continue;
            const rcSpan* top = bottom;
            while (top->next) top = top->next;
            // One solid span from the lowest bottom to the highest top replaces the shell's
            // separate floor and roof. Only the top's area matters, since nothing inside can be
            // stood on. The index is unfolded row by row, then offset to the piece's place in the
            // tile.
            Require(rcAddSpan(&m_context, m_field, from.x + cell % shell.width, from.y + cell / shell.width,
                              bottom->smin, top->smax, top->area, mergedFlagsGap));
        }
    }

    void Mark(const NavTerrain::Zone& zone, rcCompactHeightfield& ground) {
        const auto& [center, half, right] = zone.box;
        // The second axis is `right` turned by a quarter on the ground: (1, 0) gives (0, 1).
        const Vec3 x = Vec3(right.x, 0, right.y) * half.x, z = Vec3(-right.y, 0, right.x) * half.z;
        const std::array corners{center - x - z, center + x - z, center + x + z, center - x + z};
        // Reaches one cell lower than the box, to catch ground that rounding has put just beneath
        // its floor.
        rcMarkConvexPolyArea(&m_context, &corners[0].x, corners.size(), center.y - half.y - cellHeight,
                             center.y + half.y, zone.area ? AreaId(*zone.area) : RC_NULL_AREA, ground);
    }

    NavSettings m_settings;
    int m_radius;
    int m_border;
    // `false` switches off Recast's logging and timers.
    rcContext m_context{false};
    rcHeightfield m_field;
};

// One storey of a tile on its way from cells to polygons. Holes are cut in a copy of its areas.
class StoreyMesher {
public:
    // `m_layer` points into this object's own header, areas and regions, which must therefore be
    // declared before it, and the object must not be copied. Heights and connections are borrowed
    // from `storey`, which has to outlive the mesher.
    StoreyMesher(const NavSettings& settings, const rcHeightfieldLayer& storey)
        : m_settings(settings),
          m_areas(storey.areas, storey.areas + storey.width * storey.height),
          m_regions(m_areas.size()),
          m_layer{&m_header, 0, storey.heights, m_areas.data(), storey.cons, m_regions.data()} {
        rcVcopy(m_header.bmin, storey.bmin);
        rcVcopy(m_header.bmax, storey.bmax);
        m_header.width = storey.width;
        m_header.height = storey.height;
    }

    ~StoreyMesher() {
        dtFreeTileCacheContourSet(&m_memory, m_contours);
        dtFreeTileCachePolyMesh(&m_memory, m_polygons);
    }

    // Erosion ran before any hole was known, so the agent's radius is added here. Vertically the
    // hole grows downwards only: with an agent height of 2, a hole from 1 to 3 has its centre
    // moved from 2 to 1 and its half height raised from 1 to 2, and so blocks -1 to 3.
    void Cut(const NavHole& hole) {
        // It also blocks the ground that lies less than a walker's height beneath it.
        const Vec3 center = hole.box.center - Vec3(0, m_settings.agentHeight / 2, 0);
        const Vec3 half =
            hole.box.halfExtents + Vec3(m_settings.agentRadius, m_settings.agentHeight / 2, m_settings.agentRadius);
        if (hole.round) {
            const Vec3 foot = center - Vec3(0, half.y, 0);
            // Detour takes the cylinder by its foot and full height, whereas the box below is
            // given by centre and half extents.
            dtMarkCylinderArea(m_layer, m_header.bmin, m_settings.cellSize, cellHeight, &foot.x, half.x, 2 * half.y,
                               RC_NULL_AREA);
        } else {
            // Detour wants the rotation as half its negated sine and half its cosine.
            const Vec2 turn = Vec2(hole.box.right.y, hole.box.right.x) / 2.f;
            // It tests a cell's lowest corner against a box, not the cell's middle.
            const Vec3 shifted = center - Vec3(1, 0, 1) * (m_settings.cellSize / 2);
            dtMarkBoxArea(m_layer, m_header.bmin, m_settings.cellSize, cellHeight, &shifted.x, &half.x, &turn.x,
                          RC_NULL_AREA);
        }
    }

    // Call after the last `Cut`. Regions are grown from the areas, contours follow the regions and
    // polygons fill the contours, so each step needs the one before.
    NavTileData Finish(glm::ivec2 tile, int storey) {
        const int climb = Cells(m_settings.stepHeight, cellHeight);
        Require(dtStatusSucceed(dtBuildTileCacheRegions(&m_memory, m_layer, climb)));
        Require(dtStatusSucceed(dtBuildTileCacheContours(&m_memory, m_layer, climb, contourError, *m_contours)));
        Require(dtStatusSucceed(dtBuildTileCachePolyMesh(&m_memory, *m_contours, *m_polygons)));
        // No ground is left on this storey; the empty result makes `Polygonise` leave it out.
        if (m_polygons->npolys == 0) return {};
        // Gives area n the flag bit n, to match `AreaMask`: area 3 has id 4, and (1 << 4) >> 1 =
        // 8, which is bit 3. An id of 0 would yield no flag.
        for (int i = 0; i < m_polygons->npolys; ++i) m_polygons->flags[i] = (1 << m_polygons->areas[i]) >> 1;

        dtNavMeshCreateParams description = Describe(tile, storey);
        unsigned char* bytes = nullptr;
        NavTileData data;
        Require(dtCreateNavMeshData(&description, &bytes, &data.size));
        // Detour allocated the bytes, so they must be released with `dtFree`, which the pointer's
        // deleter does.
        data.bytes.reset(bytes);
        return data;
    }

private:
    dtNavMeshCreateParams Describe(glm::ivec2 tile, int storey) const {
        dtNavMeshCreateParams description{};
        description.verts = m_polygons->verts;
        description.vertCount = m_polygons->nverts;
        description.polys = m_polygons->polys;
        description.polyAreas = m_polygons->areas;
        description.polyFlags = m_polygons->flags;
        description.polyCount = m_polygons->npolys;
        description.nvp = DT_VERTS_PER_POLYGON;
        description.walkableHeight = m_settings.agentHeight;
        description.walkableRadius = m_settings.agentRadius;
        // These three are in world units, unlike the cell counts used for baking.
        description.walkableClimb = m_settings.stepHeight;
        description.tileX = tile.x;
        description.tileY = tile.y;
        // Tells apart the storeys that share one tile position.
        description.tileLayer = storey;
        description.cs = m_settings.cellSize;
        description.ch = cellHeight;
        rcVcopy(description.bmin, m_header.bmin);
        rcVcopy(description.bmax, m_header.bmax);
        return description;
    }

    NavSettings m_settings;
    std::vector<unsigned char> m_areas;
    std::vector<unsigned char> m_regions;
    dtTileCacheLayerHeader m_header{};
    dtTileCacheLayer m_layer;
    // Declared before the two sets below because their initialisers allocate from it. The
    // destructor's body frees them while it still exists.
    dtTileCacheAlloc m_memory;
    dtTileCacheContourSet* m_contours = dtAllocTileCacheContourSet(&m_memory);
    dtTileCachePolyMesh* m_polygons = dtAllocTileCachePolyMesh(&m_memory);
};

}  // namespace

// Only walkable pieces set the extent, so distant walls do not widen the grid. Without any, no
// tiles are made and `TileCount` is 0.
NavVoxels::NavVoxels(const NavTerrain& terrain) : m_settings(terrain.settings) {
    Bounds extent = nothing;
    for (const NavTerrain::Piece& piece : terrain.pieces) {
        if (piece.walkable) extent = Including(extent, piece.surface);
    }
    if (extent.min.x > extent.max.x) return;
    // A whole number, so that cell boundaries fall on whole heights, and at least one unit below
    // the lowest ground: 0.3 gives -1. The top is raised by an agent's height to take in whatever
    // hangs low over the highest ground.
    m_min = Vec3(extent.min.x, std::floor(extent.min.y) - 1, extent.min.z);
    m_max = extent.max + Vec3(0, m_settings.agentHeight, 0);

    // At least one tile each way, even for ground without width.
    const Vec3 tiles = glm::max(glm::ceil((m_max - m_min) / TileWidth()), 1.f);
    // Tested as floats before the conversion to int, which could overflow. The negated form also
    // refuses NaN.
    if (!(tiles.x * tiles.z <= mostTiles)) {
        throw std::runtime_error("The nav mesh cannot be built: its ground is too wide for its cellSize");
    }
    m_columns = static_cast<int>(tiles.x);
    for (int tile = 0; tile < m_columns * static_cast<int>(tiles.z); ++tile) {
        const Vec3 min = m_min + Vec3(Coordinates(tile).x, 0, Coordinates(tile).y) * TileWidth();
        TileBaker baker(m_settings, min, Vec3(min.x + TileWidth(), m_max.y, min.z + TileWidth()));
        for (const NavTerrain::Piece& piece : terrain.pieces) baker.Add(piece);
        m_tiles.push_back(baker.Finish(terrain.zones));
    }
}

// Defined here because deleting a `rcHeightfieldLayerSet` needs its full type, which the header
// only declares.
NavVoxels::~NavVoxels() = default;

float NavVoxels::TileWidth() const {
    return tileCells * m_settings.cellSize;
}

int NavVoxels::StoreyCount() const {
    int count = 0;
    for (const auto& storeys : m_tiles) count += storeys->nlayers;
    return count;
}

// Errs towards yes, since a needless cut is harmless. `gap` is the distance from the tile's edge,
// negative inside, and half the hole's diagonal covers any heading. With default settings a 1 by 1
// box has halves of 0.5 + 0.4 = 0.9, so it counts up to about 1.27 + 0.2 = 1.47 away.
bool NavVoxels::Touches(int tile, const NavHole& hole) const {
    const Vec2 center = Vec2(m_min.x, m_min.z) + (Vec2(Coordinates(tile)) + 0.5f) * TileWidth();
    const Vec2 gap = glm::abs(Vec2(hole.box.center.x, hole.box.center.z) - center) - TileWidth() / 2;
    const Vec2 half = Vec2(hole.box.halfExtents.x, hole.box.halfExtents.z) + m_settings.agentRadius;
    return std::max(gap.x, gap.y) <= glm::length(half) + m_settings.cellSize;
}

std::vector<NavTileData> NavVoxels::Polygonise(int tile, std::span<const NavHole> holes) const {
    std::vector<NavTileData> storeys;
    for (int storey = 0; storey < m_tiles[tile]->nlayers; ++storey) {
        StoreyMesher mesher(m_settings, m_tiles[tile]->layers[storey]);
        for (const NavHole& hole : holes) {
            if (Touches(tile, hole)) mesher.Cut(hole);
        }
        // `storey` is the baked index, so a storey keeps its number even when one below it yields
        // nothing.
        if (NavTileData data = mesher.Finish(Coordinates(tile), storey); data.bytes) storeys.push_back(std::move(data));
    }
    return storeys;
}

}  // namespace Stage
