/*
 * Draws a sprite on a flat grid of triangles and passes the wave's settings to the material as
 * shader values; the vertices themselves are not moved here. Every frame the public fields are
 * compared with the copies that were last pushed, and only the groups that differ go on to the
 * material, the renderer or the mesh. Enabling has to come first, since it finds the renderer and
 * makes the mesh and material that the later steps use without a check.
 */
#include "scenes/effects/WavySprite.h"

#include "engine/Stage.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace Wendrake {
namespace {

// Keeps the value, and answers whether it differs from the one kept before.
template <class Value>
bool TakeChange(std::optional<Value>& last, const Value& value) {
    // An empty optional equals no value, so the first call after construction or a reset counts as
    // a change.
    if (last == value) return false;
    last = value;
    return true;
}

// The shader counts the sides from 1, and has 0 for none.
float SideCode(WavySprite::objSides side) {
    // Top gives 1 and Left gives 4, so reordering the enumerators would change what the shader
    // receives.
    return side == WavySprite::objSides::None ? 0 : static_cast<float>(side) + 1;
}

}  // namespace

void WavySprite::Describe(Stage::Type<WavySprite>& type) {
    type.Field("sprite", &WavySprite::sprite)
        .Field("tint", &WavySprite::tint)
        .Field("divisionsX", &WavySprite::divisionsX)
        .Field("divisionsY", &WavySprite::divisionsY)
        .Field("waveDirection", &WavySprite::waveDirection)
        .Field("staticSide", &WavySprite::staticSide)
        .Field("waveFrequency", &WavySprite::waveFrequency)
        .Field("waveForce", &WavySprite::waveForce)
        .Field("waveSpeed", &WavySprite::waveSpeed)
        .Field("meshWidth", &WavySprite::meshWidth)
        .Field("meshHeight", &WavySprite::meshHeight)
        .Field("sortingLayer", &WavySprite::sortingLayer)
        .Field("orderInLayer", &WavySprite::orderInLayer);
}

void WavySprite::OnEnable() {
    m_renderer = GetObject().GetOrAddComponent<Stage::MeshRenderer>();
    if (!m_mesh) {
        m_mesh = std::make_shared<Stage::Mesh>();
        m_material = std::make_shared<Stage::Material>(Stage::Shader::Find("Custom/WavySprite"));
    }
    m_renderer->mesh = m_mesh;
    m_renderer->material = m_material;
    // Read before the push below, which would otherwise write this component's older values over
    // the renderer's.
    sortingLayer = m_renderer->sortingLayer;
    orderInLayer = m_renderer->sortingOrder;
    // Forces the mesh to be rebuilt on every enable, even if the divisions are the same.
    m_divisions.reset();
    PushChanges();
}

void WavySprite::OnDestroy() {
    if (!m_renderer) return;
    m_renderer->mesh.reset();
    m_renderer->material.reset();
}

void WavySprite::PushChanges() {
    // The sprite goes first because it sets meshWidth and meshHeight, which BuildMesh reads.
    const bool newSprite = TakeChange(m_sprite, sprite);
    if (newSprite) PushSprite();
    if (TakeChange(m_tint, tint)) m_material->SetMainColor(tint);
    if (TakeChange(m_wave, {waveDirection, staticSide, waveFrequency, waveForce, waveSpeed})) PushWave();
    if (TakeChange(m_sorting, {sortingLayer, orderInLayer})) {
        m_renderer->sortingLayer = sortingLayer;
        m_renderer->sortingOrder = orderInLayer;
    }
    // The comparison stands on the left so that it runs even for a new sprite. The other way
    // round, new divisions would go unrecorded and the mesh would be built again in the next
    // frame.
    if (TakeChange(m_divisions, {divisionsX, divisionsY}) || newSprite) BuildMesh();
}

void WavySprite::PushSprite() {
    m_material->SetMainTexture(sprite ? sprite->Picture() : nullptr);
    const Stage::Vec2 size = sprite ? sprite->Size() : Stage::Vec2(1);
    // A sprite of 200 by 100 becomes 1 by 0.5, and no sprite at all gives a square of 1 by 1.
    meshWidth = size.x / std::max(size.x, size.y);
    meshHeight = size.y / std::max(size.x, size.y);
}

void WavySprite::PushWave() {
    m_material->SetFloat("_WaveDirection", static_cast<float>(waveDirection));
    m_material->SetFloat("_StaticSide", SideCode(staticSide));
    m_material->SetFloat("_WaveFrequency", waveFrequency);
    m_material->SetFloat("_WaveForce", waveForce);
    m_material->SetFloat("_WaveSpeed", waveSpeed);
}

// Row by row, from the bottom.
void WavySprite::BuildMesh() {
    // Negative divisions count as 0, so there is at least one cell each way. Ten inner lines make
    // 11 cells, and so 12 vertices in a row.
    const glm::uvec2 cells = glm::uvec2(glm::max(glm::ivec2(divisionsX, divisionsY), 0)) + 1u;
    // Empties the mesh in place, so the renderer goes on sharing the same one.
    Stage::Mesh& mesh = *m_mesh = {};
    for (unsigned row = 0; row <= cells.y; ++row) {
        for (unsigned column = 0; column <= cells.x; ++column) {
            const auto here = static_cast<std::uint32_t>(mesh.vertices.size());
            const Stage::Vec2 uv = mesh.uv.emplace_back(Stage::Vec2(column, row) / Stage::Vec2(cells));
            mesh.vertices.emplace_back((uv.x - 0.5f) * meshWidth, uv.y * meshHeight, 0);
            if (row == 0 || column == 0) continue;
            // A row holds cells.x + 1 vertices, so this is the vertex straight below. With one
            // cell each way, here is 3 and below is 1, which gives the triangles 0, 2, 3 and 3, 1,
            // 0.
            const std::uint32_t below = here - (cells.x + 1);
            mesh.triangles.insert(mesh.triangles.end(), {below - 1, here - 1, here, here, below, below - 1});
        }
    }
}

}  // namespace Wendrake
