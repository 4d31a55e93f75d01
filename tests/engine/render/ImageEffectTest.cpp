/*
 * Runs effects over the finished camera picture, both as components on the camera and as settings
 * blended from volumes. Filter passes source and destination to a lambda. Dim takes the longer
 * way: PostProcessStack blends the volumes' values with BlendTowards, and Dim::Renderer draws with
 * the result. Both ways end in RunPass, which uses the shader that the fixture writes, and the
 * tests read the white square at mark or the black background.
 */
#include "DrawingFixture.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/Shader.h"

namespace Stage {
namespace {

using namespace Testing;

// These two numbers are positions in the shader's list of passes and must change with its order.
constexpr int invertPass = 0;
constexpr int dimPass = 1;

struct Filter : Component, ImageEffect {
    void OnImageEffect(const RenderTexture& source, RenderTexture& destination) override { apply(source, destination); }
    std::function<void(const RenderTexture&, RenderTexture&)> apply;
};

void RunPass(const RenderTexture& source, RenderTexture& destination, int pass, float dimming = 0.5f) {
    Material material(Shader::Find("Filters"));
    material.SetFloat("_Dimming", dimming);
    Blit(source, destination, &material, pass);
}

struct Dim : PostEffect {
    struct Renderer;

    static void Describe(Type<Dim>& type) { type.Field("amount", &Dim::amount); }
    // Called on the values gathered so far: from 0 towards 0.8 with weight 0.5 gives 0.4.
    void BlendTowards(const Dim& target, float weight) { amount = Lerp(amount, target.amount, weight); }
    std::unique_ptr<PostEffectRenderer> MakeRenderer() const override;

    float amount = 0;
};

struct Dim::Renderer : RendererOf<Dim> {
    // With an amount of 0 the pass would only copy the picture, so it is reported as not needed.
    bool ChangesPicture() const override { return Blended().amount > 0; }
    void Render(const RenderTexture& source, RenderTexture& destination) override {
        RunPass(source, destination, dimPass, Blended().amount);
    }
};

// Stands after Renderer because make_unique needs the complete type.
std::unique_ptr<PostEffectRenderer> Dim::MakeRenderer() const {
    return std::make_unique<Renderer>();
}

class ImageEffectTest : public DrawingFixture {
protected:
    ImageEffectTest() {
        // Must be written before an effect first looks the shader up by name.
        game.WriteContent("Shaders/Filters.shader", R"(
          common: uniform float _Dimming;
          passes:
            - fragment: void main() { result = 1.0 - texture(_MainTex, uv); }
            - fragment: void main() { result = texture(_MainTex, uv) * (1.0 - _Dimming); })");
        game.Load("[{name: Mark, position: [3, 2, 0], components: [SpriteRenderer: Square]}]", "Mark");
    }

    static Filter& AddFilter(decltype(Filter::apply) apply) {
        Filter& filter = *Camera::Main()->GetObject().AddComponent<Filter>();
        filter.apply = std::move(apply);
        return filter;
    }

    static constexpr Vec3 mark{3, 2, 0};
};

TEST_F(ImageEffectTest, EnabledEffectsRunInOrderAndOneThatThrowsPassesThePictureOn) {
    Filter& dim = AddFilter([](auto& source, auto& destination) { RunPass(source, destination, dimPass); });
    AddFilter([](auto&, auto&) { throw std::runtime_error("slip"); });
    AddFilter([](auto& source, auto& destination) { RunPass(source, destination, invertPass); });
    const Picture picture = Picture::Take();
    // White is dimmed to 0.5, survives the effect that throws, and is inverted to 0.5. The black
    // background ends as 1 - 0.
    EXPECT_THAT(picture.AtWorld(mark), Near(Colors::grey));
    EXPECT_THAT(picture.At(0, 0), Near(Colors::white));

    dim.SetEnabled(false);
    EXPECT_THAT(Picture::Take().AtWorld(mark), Near(Colors::black));
    // One for each picture: an effect that threw is tried again.
    EXPECT_EQ(game.TakeErrors().size(), 2u);
}

TEST_F(ImageEffectTest, AHeadlessRunDrawsOnlyTheFrameThatAReadBackAsksFor) {
    std::vector<Pixel> seen;
    AddFilter([&](const RenderTexture& source, RenderTexture& destination) {
        Blit(source, destination);
        // The mark at (3, 2) lies at pixel (100 + 30, 50 + 20).
        seen.push_back(ReadPixels(source).At(130, 70));
    });
    game.Step(2);
    RequestDrawing();
    game.Step(3);
    // One entry means that, of the five steps, a single one drew: the request is used up by one
    // frame.
    EXPECT_EQ(seen, std::vector{Pixel::From(Colors::white)});
}

TEST_F(ImageEffectTest, VolumesBlendByPriorityAndCostNothingWithoutWeight) {
    game.Register<Dim>();
    Camera::Main()->GetObject().AddComponent<PostProcessStack>();
    game.Load(R"(
      - {name: High, components: [PostProcessVolume: {weight: 0, priority: 1, effects: [Dim: {amount: 0}]}]}
      - {name: Low, components: [PostProcessVolume: {weight: 0, effects: [Dim: {amount: 0.8}]}]})");
    EXPECT_THAT(Picture::Take().AtWorld(mark), Near(Colors::white));
    // Both weights are 0, so the amount stays 0 and no temporary texture is taken.
    EXPECT_EQ(Graphics::Get().Temporaries().Count(), 0u);

    game.Find<PostProcessVolume>("Low").weight = 0.5f;
    // Low moves the amount to 0.4, and white * (1 - 0.4) is 0.6.
    EXPECT_NEAR(Picture::Take().AtWorld(mark).r, 0.6f, 0.01f);
    game.Find<PostProcessVolume>("High").weight = 0.5f;
    // High comes after Low and halves 0.4 to 0.2, which leaves 0.8. In the opposite order the
    // result would still be 0.6.
    EXPECT_NEAR(Picture::Take().AtWorld(mark).r, 0.8f, 0.01f);
    game.Find<PostProcessVolume>("High").weight = 1;
    EXPECT_THAT(Picture::Take().AtWorld(mark), Near(Colors::white));
    // The pictures before this one did run the pass, so this also shows that their textures are
    // not kept.
    EXPECT_EQ(Graphics::Get().Temporaries().Count(), 0u);
}

}  // namespace
}  // namespace Stage
