/*
 * Draws plain coloured rectangles through a batch as overlays and checks which pixels they reach.
 * Each test hands a lambda to AddSketch, the lambda runs when Picture::Take draws the scene, and
 * Fill turns a rectangle into one quad. What a lambda captures by reference must therefore outlive
 * the pictures taken.
 */
#include "DrawingFixture.h"
#include "engine/render/Batch.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace Stage {
namespace {

using namespace Testing;

struct Sketch : Renderer {
    bool IsOverlay() const override { return true; }
    Bounds WorldBounds() const override { return {}; }
    void Draw(Batch& batch, const Camera*) override {
        // With the identity as transform, the lambda's coordinates count as screen pixels, like
        // the boxes the tests expect.
        batch.SetTransform(Mat4());
        draw(batch);
    }

    std::function<void(Batch&)> draw;
};

class BatchTest : public DrawingFixture {
protected:
    static void AddSketch(std::function<void(Batch&)> draw) {
        Object::Create("Sketch")->AddComponent<Sketch>()->draw = std::move(draw);
    }

    static void Fill(Batch& batch, const Rect& area, const Color& color, const Paint& paint = {}) {
        std::vector<Vertex> quad;
        // The uv also places the corner, in order round the edge: {10, 0, 50, 100} gives (10, 0),
        // (60, 0), (60, 100) and (10, 100).
        for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
            quad.push_back({Vec3(area.Min() + area.Size() * uv, 0), uv});
        }
        batch.AddQuads(paint, quad, color);
    }

    static constexpr Rect everywhere{0, 0, 200, 100};
};

TEST_F(BatchTest, ClipsAndMasksNestAndLeaveNothingBehind) {
    const auto maskBy = [](Batch& batch, const Rect& shape) {
        batch.BeginMask();
        Fill(batch, shape, Colors::white);
        batch.EndMask();
    };
    AddSketch([&](Batch& batch) {
        batch.PushClip({0, 10, 200, 80});
        maskBy(batch, {10, 0, 50, 100});
        // The clip leaves y 10 to 90 and the mask x 10 to 60, hence the red box {10, 10, 50, 80}.
        Fill(batch, everywhere, Colors::red);
        maskBy(batch, {40, 0, 50, 100});
        batch.PushClip({0, 0, 200, 30});
        // Both levels intersect: x 40 to 60 from the two masks, y 10 to 30 from the two clips.
        Fill(batch, everywhere, Colors::green);
        batch.PopClip();
        batch.PopMask();
        batch.PopMask();
        batch.PopClip();
        maskBy(batch, {150, 0, 10, 100});
        // Blue reaches the full height, which it could not if the first clip were still in force.
        Fill(batch, everywhere, Colors::blue);
        batch.PopMask();
    });
    const Picture picture = Picture::Take();
    EXPECT_EQ(picture.BoxOf(Colors::red), (Rect{10, 10, 50, 80}));
    EXPECT_EQ(picture.BoxOf(Colors::green), (Rect{40, 10, 20, 20}));
    EXPECT_EQ(picture.BoxOf(Colors::blue), (Rect{150, 0, 10, 100}));
    EXPECT_EQ(picture.Count(Colors::white), 0);
}

TEST_F(BatchTest, ARendererThatThrowsDoesNotClipTheNext) {
    AddSketch([](Batch& batch) {
        batch.PushClip({0, 0, 1, 1});
        batch.BeginMask();
        // Leaves a clip of one pixel and an unfinished mask open, so the next sketch fills the
        // screen only if both are undone.
        throw std::runtime_error("slip");
    });
    AddSketch([](Batch& batch) { Fill(batch, everywhere, Colors::red); });
    EXPECT_EQ(Picture::Take().BoxOf(Colors::red), everywhere);
    EXPECT_EQ(game.TakeErrors().size(), 1u);
}

TEST_F(BatchTest, ADistanceFieldHasASharpEdgeAndShowsLaterWrites) {
    const auto field = Texture::SingleChannel(2, 1);
    AddSketch([&](Batch& batch) { Fill(batch, everywhere, Colors::red, {field.get(), Shading::DistanceField}); });
    EXPECT_EQ(Picture::Take().Count(Colors::red), 0);
    field->Write(1, 0, 1, 1, std::array<std::uint8_t, 1>{255});
    // Between the texel centres at a quarter and three quarters of the width the value rises from
    // 0 to 255, and passes half at x = 100.
    EXPECT_THAT(Picture::Take().BoxOf(Colors::red).Min(), Near(Vec2(100, 0), 1));
}

}  // namespace
}  // namespace Stage
