#pragma once

#include <optional>

#include "engine/assets/Resource.h"
#include "engine/core/Component.h"
#include "engine/maths/Maths.h"
#include "engine/render/SortingLayer.h"

namespace Stage {
class Material;
struct Mesh;
class MeshRenderer;
class Sprite;
}  // namespace Stage

namespace Wendrake {

// Has the mesh renderer beside it draw a sprite that waves like cloth or water. The sprite stands on the middle of its
// lower edge, and its longer side is one unit long. Fields may be changed while it runs.
class WavySprite : public Stage::Component {
public:
    enum class waveDirections { Vertical, Horizontal };  // the way in which the waves travel
    enum class objSides { Top, Right, Bottom, Left, None };

    static void Describe(Stage::Type<WavySprite>& type);

    Stage::Resource<Stage::Sprite> sprite;
    Stage::Color tint = Stage::Colors::white;
    int divisionsX = 10;  // the inner lines of the grid
    int divisionsY = 10;
    waveDirections waveDirection = waveDirections::Vertical;
    objSides staticSide = objSides::Bottom;
    float waveFrequency = 10;  // radians from one side to the other
    float waveForce = 0.03f;   // in the mesh's own units
    float waveSpeed = 1;
    float meshWidth = 1;  // both follow the sprite
    float meshHeight = 1;
    Stage::SortingLayer sortingLayer;  // both are taken from the renderer whenever it is enabled
    int orderInLayer = 0;

private:
    struct Wave {
        bool operator==(const Wave&) const = default;

        waveDirections direction;
        objSides staticSide;
        float frequency, force, speed;
    };

    void OnEnable() override;
    void OnFrame() override { PushChanges(); }
    void OnDestroy() override;

    void PushChanges();
    void PushSprite();
    void PushWave();
    void BuildMesh();

    Stage::Ref<Stage::MeshRenderer> m_renderer;
    Stage::Resource<Stage::Mesh> m_mesh;
    Stage::Resource<Stage::Material> m_material;

    // As they were last pushed.
    std::optional<Stage::Resource<Stage::Sprite>> m_sprite;
    std::optional<Stage::Color> m_tint;
    std::optional<glm::ivec2> m_divisions;
    std::optional<Wave> m_wave;
    std::optional<std::pair<Stage::SortingLayer, int>> m_sorting;
};

}  // namespace Wendrake
