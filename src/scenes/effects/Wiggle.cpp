/*
 * Moves and scales objects at a steady pace towards random targets, and picks a new target
 * whenever one is reached. Each wiggle signs up with a shared updater while it is enabled, and the
 * updater does the work of each frame for those that are visible.
 */
#include "scenes/effects/Wiggle.h"

#include "engine/Stage.h"
#include "engine/render/Renderer.h"

namespace Wendrake {
namespace {

Stage::RunState<Stage::Ref<WiggleUpdater>> currentUpdater;

}  // namespace

void Wiggle::Describe(Stage::Type<Wiggle>& type) {
    type.Field("moveTarget", &Wiggle::moveTarget)
        .Field("moveSpeed", &Wiggle::moveSpeed)
        .Field("moveMax", &Wiggle::moveMax)
        .Field("scaleSpeed", &Wiggle::scaleSpeed)
        .Field("scaleMax", &Wiggle::scaleMax);
}

bool Wiggle::isVisible() const {
    // A target without a renderer counts as unseen, so it never moves.
    return m_renderer && m_renderer->IsVisible();
}

void Wiggle::OnCreate() {
    m_renderer = moveTarget->GetComponent<Stage::Renderer>();
}

void Wiggle::OnEnable() {
    m_updater = WiggleUpdater::instance();
    m_updater->Add(*this);
}

void Wiggle::OnDisable() {
    if (m_updater) m_updater->Remove(*this);
}

Stage::Ref<WiggleUpdater> WiggleUpdater::instance() {
    Stage::Ref<WiggleUpdater>& updater = *currentUpdater;
    // An updater that the scene already has is preferred, and a new one is made only if the search
    // finds none.
    if (!updater) updater = Stage::FindComponent<WiggleUpdater>();
    if (!updater) updater = Stage::Object::Create("Wiggle updater")->AddComponent<WiggleUpdater>();
    return updater;
}

void WiggleUpdater::Add(Wiggle& wiggle) {
    // The first targets are where the object already is, so the first step finds them reached and
    // draws random ones.
    m_objects.push_back({&wiggle, wiggle.moveTarget->LocalPosition(), wiggle.moveTarget->LocalScale()});
}

void WiggleUpdater::Remove(const Wiggle& wiggle) {
    std::erase_if(m_objects, [&](const Params& params) { return params.obj.Get() == &wiggle; });
}

void WiggleUpdater::OnFrame() {
    for (Params& params : m_objects) {
        if (params.obj->isVisible()) params.Advance(Stage::Time::Delta());
    }
}

void WiggleUpdater::Params::Advance(float seconds) {
    Stage::Transform& moved = *obj->moveTarget;
    moved.SetLocalPosition(Stage::MoveTowards(moved.LocalPosition(), targetPosition, seconds * obj->moveSpeed));
    moved.SetLocalScale(Stage::MoveTowards(moved.LocalScale(), targetScale, seconds * obj->scaleSpeed));
    if (Stage::Same(moved.LocalPosition(), targetPosition)) {
        // Measured from the parent's origin and not from where the object started.
        targetPosition = Stage::Random::InsideUnitSphere() * obj->moveMax;
    }
    if (Stage::Same(moved.LocalScale(), targetScale)) {
        // With a scaleMax of 0.25 each axis stays between 0.75 and 1.25. The axes differ from one
        // another, so the object stretches as well as grows.
        targetScale = Stage::Vec3(1) + Stage::Random::InsideUnitSphere() * obj->scaleMax;
    }
}

}  // namespace Wendrake
