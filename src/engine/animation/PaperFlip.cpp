#include "engine/animation/PaperFlip.h"

#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace Stage {
namespace {

// A heading this close to straight up or down the screen keeps the side, so that the figure does not flutter.
constexpr float sidewaysThreshold = 0.12f;

Quat ViewRotation() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->GetTransform().Rotation() : Quat();
}

}  // namespace

void PaperFlip::Describe(Type<PaperFlip>& type) {
    type.Field("flipTime", &PaperFlip::flipTime);
}

void PaperFlip::FaceCamera() {
    GetTransform().SetRotation(ViewRotation() * AngleAxis(SmoothStep(0, 180, m_turned), Axis::up));
}

void PaperFlip::OnLateFrame() {
    ChooseSide();
    const float step = std::exchange(m_isFresh, false) ? 1 : Progress(Time::Delta(), flipTime);
    m_turned = MoveTowards(m_turned, m_facesLeft ? 1 : 0, step);
    FaceCamera();
}

void PaperFlip::ChooseSide() {
    const Ref<Transform> parent = GetTransform().Parent();
    const float sideways = parent ? Dot(parent->Forward(), ViewRotation() * Axis::right) : 0;
    if (std::abs(sideways) > sidewaysThreshold) m_facesLeft = sideways < 0;
}

}  // namespace Stage
