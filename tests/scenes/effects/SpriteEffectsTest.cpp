/*
 * Renders small scenes and reads back pixels, component fields and transforms to check the
 * components that bend, wiggle, shake and colour sprites and meshes. A test loads a scene from
 * text into the fixture's game, steps or runs it, and then takes a picture or looks up an object.
 * The pictures show ten pixels to a unit, with the world origin at (100, 50); the expected boxes
 * and sample points follow from that.
 */
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/DrawingFixture.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/effects/WavySprite.h"
#include "scenes/effects/Wiggle.h"

namespace {

using namespace testing;
using namespace Testing;
using namespace Wendrake;
using Stage::Vec3;
namespace Colors = Stage::Colors;

using SpriteEffects = DrawingFixture;

TEST_F(SpriteEffects, AWavySpriteKeepsItsProportionsAndFollowsItsFields) {
    WriteSprite(game, "Wide", Stage::Image(8, 4, {255, 255, 255, 255}));
    game.Load("[{scale: 4, components: [MeshRenderer: {sortingOrder: 3}, WavySprite: {sprite: Wide, waveForce: 0}]}]");
    // The image is 8 by 4, so the sprite is one unit wide and half a unit high. At scale 4 and ten
    // pixels to a unit that makes 40 by 20. The box begins at y = 50, the height of the origin,
    // because the sprite stands on its origin.
    EXPECT_EQ(Picture::Take().BoxOf(Colors::white), (Stage::Rect{80, 50, 40, 20}));

    WavySprite& wavy = game.Find<WavySprite>();
    wavy.tint = Colors::red;
    // Zero and negative divisions must still give one undivided quad, hence the four vertices
    // expected below.
    wavy.divisionsX = 0;
    wavy.divisionsY = -3;
    // The order was loaded as 3 on the renderer and the component carries on from it, so adding
    // one must give 4 there.
    wavy.orderInLayer += 1;
    game.Step();
    EXPECT_EQ(Picture::Take().Count(Colors::red), 40 * 20);
    EXPECT_THAT(game.Find<Stage::MeshRenderer>().mesh->vertices, SizeIs(4));
    EXPECT_EQ(game.Find<Stage::MeshRenderer>().sortingOrder, 4);
}

TEST_F(SpriteEffects, AWaveMovesEverySideButTheStaticOne) {
    // With a frequency of 0 a free side moves as one piece, and a quarter turn per second brings
    // it to full swing after one second: 0.25 times scale 4 is one unit. The position of -2
    // centres the square, which then spans 80 to 120 across and 30 to 70 upwards.
    game.Load(R"([{position: [0, -2, 0], scale: 4, components: [
                    WavySprite: {sprite: Square, waveFrequency: 0, waveForce: 0.25, waveSpeed: -1.5708}]}])");
    game.Run(1);  // at the crest: what is free has moved by 10 pixels
    using enum WavySprite::objSides;
    using enum WavySprite::waveDirections;
    const struct {
        WavySprite::waveDirections direction;
        WavySprite::objSides side;
        std::string corners;  // whether those of the unmoved square are covered: the lower two, then the upper
    } cases[] = {{Vertical, Bottom, "##.#"},
                 {Vertical, Top, ".###"},
                 {Vertical, None, ".#.#"},
                 {Horizontal, Left, "#.##"},
                 {Horizontal, Right, ".###"}};
    // The direction names the axis along which the wave runs, and the shift goes across it. With
    // Vertical and Bottom the top slides right, so its left edge passes x = 83 at y = 66 and the
    // result is "##.#". With Horizontal and Left the right side rises and uncovers the lower right
    // point.
    for (const auto& [direction, side, expected] : cases) {
        game.Find<WavySprite>().waveDirection = direction;
        game.Find<WavySprite>().staticSide = side;
        // A step of no duration applies the new fields while the wave stays at its crest.
        game.Step(1, 0);
        const Picture picture = Picture::Take();
        std::string corners;
        // The points lie three or four pixels inside the corners, less than the shift of ten, so a
        // moved corner shows and a static one does not.
        for (const int y : {33, 66}) {
            for (const int x : {83, 116}) corners += picture.At(x, y) == Colors::white ? '#' : '.';
        }
        EXPECT_EQ(corners, expected);
    }
}

TEST_F(SpriteEffects, AWiggleStaysNearItsParentAndRestsOutOfSight) {
    game.Load(R"(
      - name: Place
        components: [Wiggle: {moveTarget: Leaf, moveMax: 0.5}]
        children: [{name: Leaf, components: [SpriteRenderer: Square]}])");
    const Stage::Transform& leaf = game.Find("Leaf").GetTransform();
    // Calling this advances the game by three frames, so it drives the test as well as asking a
    // question.
    const auto moves = [&] {
        const Vec3 before = leaf.LocalPosition();
        game.Step(3);
        return leaf.LocalPosition() != before;
    };
    for (int round = 0; round < 50; ++round) {
        ASSERT_TRUE(moves());
        ASSERT_THAT(leaf.LocalPosition(), Near(Vec3(0), 0.5f));
        ASSERT_THAT(leaf.LocalScale(), AllOf(Near(Vec3(1), 0.25f), Ne(Vec3(1))));
    }
    // Fifty units aside is far outside the picture, which reaches ten units to either side of the
    // origin.
    game.Find("Place").GetTransform().SetPosition({50, 0, 0});
    EXPECT_FALSE(moves());
    game.Find("Place").GetTransform().SetPosition({});
    EXPECT_TRUE(moves());
    game.Find<Wiggle>().SetEnabled(false);
    EXPECT_FALSE(moves());
}

TEST_F(SpriteEffects, ShakenMeshesEachGetAColour) {
    game.Load(R"(
      - {name: A, components: [&mesh {MeshRenderer: {mesh: Meshes/Quad, material: {shader: Solid}}}, RandomMaterialColor]}
      - {name: Peg, position: [5, 0, 0]}
      - name: B
        components: [*mesh, RandomMaterialColor, Shake: {transformParent: /Peg, transformToShake: ., shakeAmount: 0.2}])");
    game.Step();
    EXPECT_THAT(game.Find("B").GetTransform().Position(), AllOf(Near(Vec3(5, 0, 0), 0.2f), Ne(Vec3(5, 0, 0))));
    const Picture picture = Picture::Take();
    // B began at the same place as A, so a second colour at the peg also shows that the mesh was
    // drawn where the shake put it.
    EXPECT_THAT(picture.AtWorld({5, 0, 0}), Not(AnyOf(picture.AtWorld({0, 0, 0}), Colors::black, Colors::white)));
}

TEST_F(SpriteEffects, OneParticleComesAtEachInterval) {
    game.Load(R"(
      - name: Spring
        components:
          - ParticleSystem: {rate: 0, lifetime: 60}
          - AudioSource
          - ParticulRandomEmit: {particleSystem: ., source: ., randomTime: [2, 2], randomPitch: [1.5, 1.5],
                                 EmitSounds: [Sounds/Effects/pop], OnEmit: {call: SetTag, with: Sprung}})");
    // Both limits of randomTime are 2, so particles come at 2 and 4 seconds, and the extra 0.06
    // leaves room for the second. With a rate of 0 the system adds none itself, and a lifetime of
    // 60 keeps both alive.
    game.Run(4.06f);
    EXPECT_THAT(game.Find<Stage::ParticleSystem>().Particles(), SizeIs(2));
    EXPECT_TRUE(game.Find<Stage::AudioSource>().IsPlaying());
    EXPECT_EQ(game.Find<Stage::AudioSource>().pitch, 1.5f);
    EXPECT_EQ(game.Find("Spring").Tag(), "Sprung");
}

}  // namespace
