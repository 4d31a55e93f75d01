/*
 * Walks the objects below a canvas in two directions: `Draw` goes from back to front through
 * `DrawBranch`, and `GraphicAt` from front to back through `HitBranch`, so that the pointer meets
 * first what was drawn last. Both pass a `GroupEffect` down and ask `Includes` which branches to
 * enter. Mode, camera and scale come from the root canvas, which `FitToScreen` sizes and places
 * unless it stands in the world.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/RunState.h"
#include "engine/render/Batch.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RunningComponents.h"

namespace Stage {
namespace {

RunState<std::vector<Ref<Canvas>>> canvases;

// Reaches a world scale of `scale` by dividing out the parent's: 2 under a parent of 4 becomes a
// local 0.5. A parent flattened on any axis would mean a division by zero, so the pose then stays
// as it was.
void SetWorldPose(Transform& transform, const Vec3& position, const Quat& rotation, float scale) {
    const Vec3 above = transform.Parent() ? transform.Parent()->WorldScale() : Vec3(1);
    if (above.x * above.y * above.z == 0) return;
    transform.SetPosition(position);
    transform.SetRotation(rotation);
    transform.SetLocalScale(scale / above);
}

template <class Call>
void ForEachGraphic(const Object& object, Call call) {
    for (const auto& component : object.Components()) {
        auto* graphic = component->IsRunning() ? dynamic_cast<Graphic*>(component.get()) : nullptr;
        if (graphic) Contain(*graphic, [&] { call(*graphic); });
    }
}

void DrawGraphics(Batch& batch, const Object& object, float alpha) {
    ForEachGraphic(object, [&](Graphic& graphic) {
        const Color tint = graphic.Tint().WithAlpha(graphic.Tint().a * alpha);
        if (tint.a <= 0) return;
        batch.SetTransform(object.GetTransform().Matrix());
        graphic.Draw(batch, tint);
    });
}

bool Clips(const Object& object) {
    return FindRunning<RectMask>(object) || FindRunning<Mask>(object);
}

bool Pierces(const Ray& ray, const RectTransform& rectangle) {
    const std::optional<Vec2> point = rectangle.RayToLocal(ray);
    return point && rectangle.LocalRect().Contains(*point);
}

}  // namespace

void Canvas::Describe(Type<Canvas>& type) {
    type.Base<Renderer>()
        .Field("mode", &Canvas::mode)
        .Field("camera", &Canvas::camera)
        .Field("planeDistance", &Canvas::planeDistance)
        .Field("overrideSorting", &Canvas::overrideSorting)
        .Field("receivesPointer", &Canvas::receivesPointer)
        .Operation(
            "SetSortingOrder", +[](Canvas& canvas, int order) { canvas.sortingOrder = order; });
}

std::span<const Ref<Canvas>> Canvas::All() {
    return *canvases;
}

RectTransform& Canvas::Rectangle() const {
    return RectTransform::Of(GetObject());
}

const Canvas& Canvas::Root() const {
    const Ref<Transform> parent = GetTransform().Parent();
    const Ref<Canvas> above = parent ? parent->GetComponentInParents<Canvas>() : nullptr;
    return above ? above->Root() : *this;
}

float Canvas::ScaleFactor() const {
    const Canvas& root = Root();
    const Ref<CanvasScaler> scaler = root.GetComponent<CanvasScaler>();
    return scaler && scaler->IsEnabled() && root.mode != Mode::World ? scaler->ScaleFor(Screen::Size()) : 1;
}

Ref<Camera> Canvas::ViewCamera() const {
    const Canvas& root = Root();
    if (root.mode == Mode::Overlay) return nullptr;
    return root.camera ? root.camera : Camera::Main();
}

void Canvas::FitToScreen() {
    if (mode == Mode::World || !GetObject().IsActive() || &Root() != this) return;
    const float scale = ScaleFactor();
    // A screen of 1920 x 1080 at a scale of 1.5 gives a canvas of 1280 x 720 units.
    const Vec2 size = Screen::Size() / scale;
    if (Rectangle().Size() != size) Rectangle().SetSize(size);

    if (const Ref<Camera> view = ViewCamera()) {
        const Vec3 bottom = view->ViewportToWorldPoint({0.5f, 0, planeDistance});
        const Vec3 top = view->ViewportToWorldPoint({0.5f, 1, planeDistance});
        // The height of the view at `planeDistance`, shared out over the canvas's units: 10 for
        // 720 units makes each about 0.0139.
        const float unit = Distance(bottom, top) / size.y;
        SetWorldPose(GetTransform(), (bottom + top) / 2.f, view->GetTransform().Rotation(), unit);
    } else {
        SetWorldPose(GetTransform(), Vec3(Screen::Size() / 2.f, 0), Quat(), scale);
    }
}

Graphic* Canvas::GraphicAt(Vec2 screenPoint) const {
    if (!receivesPointer || !IsRunning() || !Root().IsRunning()) return nullptr;
    const Ref<Camera> view = ViewCamera();
    // A camera canvas that finds no camera counts as an overlay, as it does in `FitToScreen`, so
    // only a world canvas ends here.
    if (!view && !IsOverlay()) return nullptr;
    return HitBranch(PointerRay(view.Get(), screenPoint), GetObject(), GroupEffect::On(GetObject()));
}

Bounds Canvas::WorldBounds() const {
    const std::array<Vec3, 4> corners = Root().Rectangle().WorldCorners();
    Bounds bounds{corners[0], corners[0]};
    for (const Vec3& corner : corners) bounds.Include(corner);
    return bounds;
}

void Canvas::Draw(Batch& batch, const Camera* drawingCamera) {
    // A nested canvas without an order of its own is drawn in the walk of the one above it, and
    // would otherwise show twice.
    if (!StandsAlone() || !Root().IsRunning()) return;
    if (Root().mode == Mode::Camera && drawingCamera != ViewCamera().Get()) return;
    DrawBranch(batch, GetObject(), GroupEffect::On(GetObject()));
}

void Canvas::OnCreate() {
    // Has to come before `RectTransform::Of`, which supplies a missing rectangle; a nested canvas
    // that already has one keeps its size.
    if (!GetComponent<RectTransform>() && &Root() != this) Rectangle().StretchOverParent();
    RectTransform::Of(GetObject());
    FitToScreen();
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    // Disabling leaves the entry in the list, so enabling again neither doubles it nor moves it in
    // the drawing order.
    if (std::ranges::find(All(), Ref<Canvas>(this)) == All().end()) canvases->emplace_back(this);
    FitToScreen();
}

void Canvas::OnDestroy() {
    std::erase(*canvases, Ref<Canvas>(this));
}

// A canvas that is switched off hides its whole branch here, while one with `overrideSorting` is
// left to its own `Draw` and `GraphicAt`.
bool Canvas::Includes(const Object& object) const {
    if (!object.IsActive()) return false;
    return std::ranges::all_of(object.Components(), [](const auto& component) {
        const Canvas* inner = ComponentAs<Canvas>(*component);
        return !inner || (inner->IsRunning() && !inner->overrideSorting);
    });
}

void Canvas::DrawBranch(Batch& batch, const Object& object, const GroupEffect& groups) const {
    const Mask* mask = FindRunning<Mask>(object);
    if (!mask || mask->showGraphic) DrawGraphics(batch, object, groups.alpha);
    if (!Clips(object)) return DrawChildren(batch, object, groups);

    // The clip rectangle is in local units, so the transform must be set first; `DrawGraphics` may
    // have skipped it.
    batch.SetTransform(object.GetTransform().Matrix());
    batch.PushClip(RectTransform::Of(object.GetObject()).LocalRect());
    if (mask) {
        batch.BeginMask();
        // White instead of the tint, so that neither a graphic's colour nor the groups' alpha
        // changes the mask.
        ForEachGraphic(object, [&](Graphic& graphic) { graphic.Draw(batch, Colors::white); });
        batch.EndMask();
    }
    DrawChildren(batch, object, groups);
    if (mask) batch.PopMask();
    batch.PopClip();
}

void Canvas::DrawChildren(Batch& batch, const Object& object, const GroupEffect& groups) const {
    for (const Transform* child : object.GetTransform().Children()) {
        if (Includes(child->GetObject())) DrawBranch(batch, child->GetObject(), groups.Entering(child->GetObject()));
    }
}

// Children are tried before the object's own graphics because they are drawn over them. The walk
// goes on below a group that lets rays through, since one further down with `ignoreParentGroups`
// can block them again.
Graphic* Canvas::HitBranch(const Ray& ray, const Object& object, const GroupEffect& groups) const {
    if (Clips(object) && !Pierces(ray, RectTransform::Of(object.GetObject()))) return nullptr;

    const std::span<Transform* const> children = object.GetTransform().Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        const Object& branch = (*child)->GetObject();
        if (!Includes(branch)) continue;
        if (Graphic* hit = HitBranch(ray, branch, groups.Entering(branch))) return hit;
    }
    Graphic* hit = nullptr;
    // Runs to the end without stopping: the last graphic hit is the one drawn on top.
    ForEachGraphic(object, [&](Graphic& graphic) {
        if (groups.blocksRaycasts && graphic.raycastTarget && Pierces(ray, graphic.Rectangle())) hit = &graphic;
    });
    return hit;
}

// `FitToScreen` lays an overlay in the plane z = 0 with one world unit to a pixel, so the ray can
// start at the pixel itself.
Ray PointerRay(const Camera* camera, Vec2 screenPoint) {
    return camera ? camera->ScreenPointToRay(screenPoint) : Ray{Vec3(screenPoint, 0), Axis::forward};
}

}  // namespace Stage
