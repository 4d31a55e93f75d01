/*
 * Casts a short ray down each frame and raises an event when the layer it hits differs from the
 * last one. AreaEvent is the receiving side: it picks a listener while being authored and joins
 * its event at start.
 */
#include "world/audio/AreaListener.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "toolkit/utilities/ComponentExtensions.h"

namespace Wendrake {
namespace {

constexpr float reach = 1;

}  // namespace

void AreaListener::Describe(Stage::Type<AreaListener>& type) {
    type.Field("mask", &AreaListener::mask);
}

void AreaListener::OnFrame() {
    const auto hit = Stage::Physics::Raycast({GetTransform().Position(), -Stage::Axis::up}, reach, mask);
    if (!hit) return;
    const Stage::Layer ground = hit->collider->GetObject().GetLayer();
    // An empty m_last equals no layer, so the first ground hit is announced. A frame without a hit
    // leaves it alone, so landing again on the same ground raises nothing.
    if (m_last == ground) return;
    m_last = ground;
    onAreaChanged.Raise(std::string(ground.Name()));
}

void AreaEvent::Describe(Stage::Type<AreaEvent>& type) {
    type.Field("listener", &AreaEvent::listener);
}

void AreaEvent::OnAuthoringReset() {
    listener = ComponentExtensions::GetNearestComponent<AreaListener>(GetObject());
}

void AreaEvent::OnStart() {
    listener->onAreaChanged.Join(this, &AreaEvent::OnAreaChanged);
}

}  // namespace Wendrake
