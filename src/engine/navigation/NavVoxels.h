#pragma once

#include <memory>
#include <span>
#include <vector>

#include <DetourAlloc.h>

#include "engine/navigation/NavTerrain.h"

struct rcHeightfieldLayerSet;

namespace Stage {

// Owns one of Recast's or Detour's objects, which each have a function of their own to free them.
template <auto Free>
struct FreeWith {
    void operator()(auto* object) const { Free(object); }
};

// The polygons of one storey of one tile, in the form that Detour takes over.
struct NavTileData {
    std::unique_ptr<unsigned char, FreeWith<dtFree>> bytes;
    int size = 0;
};

// The walkable ground as a grid of cells, kept in square tiles so that a hole costs only the tiles that it touches.
class NavVoxels {
public:
    // Throws when the terrain is too large for its cell size.
    explicit NavVoxels(const NavTerrain& terrain);
    ~NavVoxels();

    Vec3 Min() const { return m_min; }
    Vec3 Max() const { return m_max; }
    float TileWidth() const;
    int TileCount() const { return static_cast<int>(m_tiles.size()); }
    int StoreyCount() const;
    glm::ivec2 Coordinates(int tile) const { return {tile % m_columns, tile / m_columns}; }

    bool Touches(int tile, const NavHole& hole) const;
    std::vector<NavTileData> Polygonise(int tile, std::span<const NavHole> holes) const;

private:
    NavSettings m_settings;
    Vec3 m_min;
    Vec3 m_max;
    int m_columns = 1;
    std::vector<std::unique_ptr<rcHeightfieldLayerSet>> m_tiles;
};

}  // namespace Stage
