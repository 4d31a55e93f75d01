/*
 * Finds what lies under a screen point, asking the canvases first and the colliders in the main
 * camera's view when no graphic is hit. HitCanvases keeps the best canvas so far and replaces it
 * by stacking order, while HitColliders walks along a ray's hits until one has a handler to
 * receive events. The result names the object that was hit, even when the handler sits on an
 * object above it.
 */
#include "engine/ui/PointerHits.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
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
    // Negated so that a nearer canvas compares higher: a distance of 5 gives -5, which beats the
    // -8 of a distance of 8.
    const float nearness = camera ? -camera->WorldToViewportPoint(canvas.GetTransform().Position()).z : 0;
    return std::tuple(cameraDepth, canvas.sortingLayer.value, canvas.sortingOrder, nearness);
}

PointerHit HitCanvases(Vec2 screenPoint) {
    const Canvas* topmost = nullptr;
    const Graphic* found = nullptr;
    for (const Ref<Canvas>& canvas : Canvas::All()) {
        // Topmost is set by a hit alone, so a canvas in front with nothing under the point does
        // not hide those behind it.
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

bool HasPointerHandler(const Object& object) {
    return FindRunning<PointerPressHandler>(object) || FindRunning<PointerHoverHandler>(object) ||
           FindRunning<DragHandler>(object);
}

PointerHit HitColliders(Vec2 screenPoint) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return {};
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    // The first hit that qualifies is returned, so the order of the hits decides which collider
    // wins.
    for (const RayHit& hit : Physics::RaycastAll(ray, camera->farClip, camera->cullingMask)) {
        Object& object = hit.collider->GetObject();
        const Object* handler = FindUpwards(&object, HasPointerHandler);
        if (handler == &object || (handler && !hit.collider->IsTrigger())) return {&object, hit.point};
    }
    return {};
}

}  // namespace

PointerHit HitAt(Vec2 screenPoint) {
    const PointerHit hit = HitCanvases(screenPoint);
    return hit.object ? hit : HitColliders(screenPoint);
}

}  // namespace Stage
