/*
 * Times moving a crowd of sprites and gathering them into a batch for one camera. The loop changes
 * the transforms directly and calls Gather itself, without stepping the game. The draw calls and
 * triangles are reported beside the time.
 */
#include <benchmark/benchmark.h>

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "support/Game.h"

namespace Stage {
namespace {

// Moving, culling, sorting and batching: all that comes before the rasteriser.
void DrawSprites(benchmark::State& state) {
    Testing::Game game;
    game.Load("[{name: Camera, position: [0, 10, -17.3], rotation: [30, 0, 0], components: [Camera: {}]}]");
    const Camera& camera = game.Find<Camera>();
    // All objects share this sprite, so a change of texture never divides their draw calls.
    const auto sprite = std::make_shared<Sprite>(std::make_shared<Texture>(Image(16, 16, {255, 255, 255, 255})));
    std::vector<Transform*> transforms;
    for (int i = 0; i < state.range(0); ++i) {
        const Ref<Object> object = Object::Create("Sprite");
        object->AddComponent<SpriteRenderer>()->sprite = sprite;
        object->GetTransform().SetPosition({Random::Range(-8.f, 8.f), 0, Random::Range(-8.f, 8.f)});
        transforms.push_back(&object->GetTransform());
    }

    // Points at the result of the latest pass, which the counters after the loop describe.
    const Batch* batch = nullptr;
    for (auto _ : state) {
        const Quat turn = Euler(0, 0.5f, 0);
        for (Transform* transform : transforms) {
            // A sprite that starts near the corner (8, 0, 8) is about 11.3 from the centre, so the
            // first pass pulls it in to 8. After that the turn keeps its distance.
            transform->SetLocalPosition(ClampLength(turn * transform->LocalPosition(), 8));
        }
        batch = &Graphics::Get().Gather(camera);
    }
    state.counters["drawCalls"] = batch->Calls().size();
    state.counters["triangles"] = batch->Indices().size() / 3;
}
BENCHMARK(DrawSprites)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Stage
