/*
 * Sets two looks every frame from an object's own motion. One multiplies the scale that it was
 * created with by a curve read at its world height; the other keeps a short list of recent places
 * and derives an up vector from the way between the oldest and the newest.
 */
#include "scenes/levels/Fliers.h"

#include "engine/Stage.h"
#include "engine/render/Aids.h"

namespace Wendrake {

void BirdScaler::Describe(Stage::Type<BirdScaler>& type) {
    type.Field("curve", &BirdScaler::curve);
}

void BirdScaler::OnCreate() {
    // Kept because each frame writes the local scale: multiplying the current one would compound
    // the factor.
    m_initialSize = GetTransform().LocalScale();
}

void BirdScaler::OnFrame() {
    GetTransform().SetLocalScale(m_initialSize * curve.Evaluate(GetTransform().Position().y));
}

void VoyagePaperInclinator::Describe(Stage::Type<VoyagePaperInclinator>& type) {
    type.Field("history", &VoyagePaperInclinator::history);
}

void VoyagePaperInclinator::OnFrame() {
    Stage::Transform& transform = GetTransform();
    Remember(transform.Position());
    if (m_previousPos.size() < 2) return;

    const Stage::Vec3 forward = transform.Forward();
    const Stage::Vec3 up = Stage::Normalized(Stage::Cross(m_previousPos.back() - m_previousPos.front(), forward));
    // Moving along its own forward axis, or not at all, gives no tilt to derive, so the last one
    // stays.
    if (Stage::IsZero(up)) return;
    normal = up;
    rotation = -Stage::Angle(normal, Stage::Axis::up);
    transform.SetRotation(Stage::LookRotation(forward, normal));
}

// Once the list is nearly full, standing still adds nothing: so the last tilt is kept.
void VoyagePaperInclinator::Remember(const Stage::Vec3& position) {
    const bool isFilling = m_previousPos.empty() || std::ssize(m_previousPos) + 1 < history;
    if (isFilling || !Stage::Same(position, m_previousPos.back())) m_previousPos.push_back(position);
    if (std::ssize(m_previousPos) > history) m_previousPos.erase(m_previousPos.begin());
}

void VoyagePaperInclinator::OnDrawAids(Stage::Aids& aids) {
    aids.Line(GetTransform().Position(), GetTransform().Position() + normal, Stage::Colors::red);
}

}  // namespace Wendrake
