/*
 * Draws meshes, sprites and a line with different materials and compares colours and boxes of
 * pixels. Materials come from content files or stand inline in the scene, and a renderer can
 * depart from a shared one by a property block or by a material of its own. Positions convert at
 * 10 pixels per unit around the centre (100, 50).
 */
#include "DrawingFixture.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace Stage {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

using MaterialTest = DrawingFixture;

TEST_F(MaterialTest, ABlockOrAnOwnMaterialChangesOneRendererOnly) {
    game.WriteContent("Red.yaml", "color: [1, 0, 0]");
    game.Load(R"(
      - {name: A, position: [-2, 0, 0], components: [MeshRenderer: {mesh: Meshes/Quad, material: Red}]}
      - {name: B, position: [0, 0, 0], components: [MeshRenderer: {mesh: Meshes/Quad, material: Red}]}
      - {name: C, position: [2, 0, 0], components: [MeshRenderer: {mesh: Meshes/Quad, material: Red}]})");
    PropertyBlock block;
    block.SetColor("_Color", Colors::green);
    // A and B depart from the shared material in two different ways. C uses it unchanged and would
    // show a change that leaked into it.
    game.Find<MeshRenderer>("A").SetProperties(block);
    game.Find<MeshRenderer>("B").OwnMaterial().SetMainColor(Colors::blue.WithAlpha(0.5f));

    const Picture picture = Picture::Take();
    EXPECT_THAT(picture.AtWorld({-2, 0, 0}), Near(Colors::green));
    // Half of blue over the black background.
    EXPECT_THAT(picture.AtWorld({0, 0, 0}), Near(Color(0, 0, 0.5f)));
    EXPECT_THAT(picture.AtWorld({2, 0, 0}), Near(Colors::red));
}

TEST_F(MaterialTest, SolidMeshesCutThroughEachOtherAndIgnoreAlpha) {
    game.Load(R"(
      - name: A
        rotation: [0, 45, 0]
        scale: [8, 8, 8]
        components: [MeshRenderer: {mesh: Meshes/Quad, material: {shader: Solid, color: [1, 0, 0, 0]}}]
      - name: B
        scale: [8, 8, 8]
        components: [MeshRenderer: {mesh: Meshes/Quad, material: {shader: Solid, color: [0, 0, 1]}}])");
    // Drawn once before the picture that is checked, so that depth left over from an earlier frame
    // would show up as a wrong colour.
    Picture::Take();
    const Picture picture = Picture::Take();
    // The turned quad crosses the other along x = 0. At x = -1 it lies one unit behind, at x = 1
    // one unit in front, so neither drawing order alone could give both colours. Its alpha of 0
    // has no effect.
    EXPECT_THAT(picture.AtWorld({-1, 0, 0}), Near(Colors::blue));
    EXPECT_THAT(picture.AtWorld({1, 0, 0}), Near(Colors::red));
}

TEST_F(MaterialTest, EachPassOfAShaderDrawsWithTheMaterialsProperties) {
    game.WriteContent("Echo.shader", R"(
      common: uniform float _Shift; uniform vec4 _Glow;
      passes:
        - fragment: void main() { result = color; }
        - blending: Additive
          vertex: void main() { Place(vertexPosition + vec3(_Shift, 0, 0)); }
          fragment: void main() { result = _Glow; })");
    game.Load(R"(
      - name: A
        scale: [2, 2, 2]
        components:
          - MeshRenderer:
              mesh: Meshes/Quad
              material: {shader: Echo, color: [1, 0, 0], properties: {_Shift: 0.5, _Glow: "#00ff00"}})");
    const Picture picture = Picture::Take();
    // The first pass covers x 90 to 110. The second shifts by 0.5 before the scale of 2, so by 10
    // pixels, and covers 100 to 120. Where they overlap, red plus green is yellow.
    EXPECT_EQ(picture.BoxOf(Colors::red), (Rect{90, 40, 10, 20}));
    EXPECT_EQ(picture.BoxOf(Colors::yellow), (Rect{100, 40, 10, 20}));
    EXPECT_EQ(picture.BoxOf(Colors::green), (Rect{110, 40, 10, 20}));
}

TEST_F(MaterialTest, AShaderThatDoesNotCompileIsOneErrorNamingItsFile) {
    game.WriteContent("Broken.shader", "passes: [fragment: nonsense]");
    game.Load(R"(
      - {name: A, components: [SpriteRenderer: {sprite: Square, material: {shader: Broken}}]}
      - {name: B, position: [2, 0, 0], components: [SpriteRenderer: Square]})");
    Picture::Take();
    // These are the 100 pixels of B. A draws nothing white, and the second picture adds no second
    // error.
    EXPECT_EQ(Picture::Take().Count(Colors::white), 100);
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("Broken.shader")));
}

TEST_F(MaterialTest, ALineIsARibbonOfItsWidth) {
    game.Load(
        "[{name: L, position: [0, 1, 0], components: [LineRenderer: {points: [[-2, 0, 0], [0, 0, 0], [3, 0, 0]], "
        "width: 0.4}]}]");
    // From x = -2 to 3 is 80 to 130, with nothing added at the ends. The width of 4 pixels lies
    // evenly about y = 60.
    EXPECT_EQ(Picture::Take().BoxOf(Colors::white), (Rect{80, 58, 50, 4}));
}

}  // namespace
}  // namespace Stage
