#include "engine/ui/PointerHits.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RunningComponents.h"

namespace Stage {
namespace {

// Rises in drawing order; of two equal canvases the later one is on top.
auto StackingOf(const Canvas& canvas) {
    const Ref<Camera> camera = canvas.ViewCamera();
    const float cameraDepth = camera ? camera->depth : infinity;
    const float nearness = camera ? -camera->WorldToViewportPoint(canvas.GetTransform().Position()).z : 0;
    return std::tuple(cameraDepth, canvas.sortingLayer.value, canvas.sortingOrder, nearness);
}

PointerHit HitCanvases(Vec2 screenPoint) {
    const Canvas* topmost = nullptr;
    const Graphic* found = nullptr;
    for (const Ref<Canvas>& canvas : Canvas::All()) {
        if (!canvas->StandsAlone() || (topmost && StackingOf(*canvas) < StackingOf(*topmost))) continue;
        if (const Graphic* graphic = canvas->GraphicAt(screenPoint)) {
            topmost = canvas.Get();
            found = graphic;
        }
    }
    if (!found) return {};

    const Vec2 local = found->Rectangle().ScreenToLocal(screenPoint).value_or(Vec2(0));
    const Vec3 position = topmost->IsOverlay() ? Vec3(0) : found->GetTransform().PointToWorld(Vec3(local, 0));
    return {&found->GetObject(), position, true};
}

}  // namespace

PointerHit HitAt(Vec2 screenPoint) {
    return HitCanvases(screenPoint);
}

bool IsPointerOverUi() {
    return HitCanvases(Input::PointerPosition()).isUi;
}

}  // namespace Stage
