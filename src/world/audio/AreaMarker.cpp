/*
 * Turns the distance between the marker and a position into a weight, which AreaManager uses to
 * mix its areas. SetSize either sets the radius itself or leaves it to Resize, a sequence that
 * alters it frame by frame, so GetValue follows the sphere as it grows or shrinks.
 */
#include "world/audio/AreaMarker.h"

#include "engine/Stage.h"
#include "engine/core/SceneSearch.h"
#include "engine/render/Aids.h"
#include "world/audio/AreaManager.h"

namespace Wendrake {

void AreaMarker::Describe(Stage::Type<AreaMarker>& type) {
    type.Field("areaManager", &AreaMarker::areaManager)
        .Field("areaType", &AreaMarker::areaType)
        .Field("radius", &AreaMarker::radius)
        .Field("progressAdjustment", &AreaMarker::progressAdjustment)
        .Field("GizmoColor", &AreaMarker::GizmoColor)
        .Field("visualResolution", &AreaMarker::visualResolution)
        .Operation(
            "SetSize", +[](AreaMarker& marker, float size) { marker.SetSize(size); });
}

void AreaMarker::OnAuthoringReset() {
    const auto beside = Stage::FindComponentsIn<AreaManager>(GetObject().GetScene());
    // A manager in the marker's own scene is preferred; the general search is used only when that
    // scene has none.
    areaManager = beside.empty() ? Stage::FindComponent<AreaManager>() : beside.front();
}

float AreaMarker::GetValue(const Stage::Vec3& position) const {
    const float distance = Stage::Distance(GetTransform().Position(), position);
    // The test for 0 comes first, to keep a zero radius out of the division. With radius 5 and
    // distance 2 the curve is read at 0.6.
    return radius == 0 || distance > radius ? 0 : progressAdjustment.Evaluate(1 - distance / radius);
}

void AreaMarker::SetSize(float targetSize, float time) {
    StopAllSequences();
    if (time > 0) {
        StartSequence(Resize(targetSize, time));
    } else {
        radius = targetSize;
    }
}

Stage::Sequence AreaMarker::Resize(float targetSize, float time) {
    // Going from 5 to 2 in 3 seconds gives 1 unit per second. The time must be above 0, which
    // SetSize checks.
    const float speed = std::abs(radius - targetSize) / time;
    for (float timer = time; timer > 0;) {
        timer -= Stage::Time::Delta();
        co_await Stage::NextFrame();
        radius = Stage::MoveTowards(radius, targetSize, speed * Stage::Time::Delta());
    }
    // Frame lengths vary, so the steps may stop short of the target; this lands on it exactly.
    radius = targetSize;
}

void AreaMarker::OnDrawAids(Stage::Aids& aids) {
    const auto rim = [this](int corner) {
        const float angle = 2 * Stage::pi * static_cast<float>(corner) / static_cast<float>(visualResolution);
        return GetTransform().Position() + Stage::Vec3(std::cos(angle), 0, std::sin(angle)) * radius;
    };
    // The last line ends at corner visualResolution, a full turn, which closes the ring.
    for (int corner = 0; corner < visualResolution; ++corner) aids.Line(rim(corner), rim(corner + 1), GizmoColor);
}

}  // namespace Wendrake
