/*
 * Moves the wiping point to where the pointer's ray meets layer 8, and separately counts the fogs
 * that are left. The first hit starts the movement of headFocus and ends the bonus shortly after.
 * OnStart has to run before the first RevealFogEvent, since the share that is left is measured
 * against the number it stores.
 */
#include "scenes/levels/laboratory/head_whiteLabo.h"

#include "engine/Stage.h"
#include "engine/input/Input.h"
#include "engine/machines/StateMachine.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace Wendrake {
namespace {

constexpr Stage::Layer wipedLayer{8};
constexpr float rayLength = 10'000;
constexpr float focusSpeed = 1.5f;      // per second
constexpr float firstTouchTime = 0.1f;  // seconds

}  // namespace

void head_whiteLabo::Describe(Stage::Type<head_whiteLabo>& type) {
    type.Field("revealGroup", &head_whiteLabo::revealGroup)
        .Field("headFocus", &head_whiteLabo::headFocus)
        .Field("goReveal", &head_whiteLabo::goReveal)
        .Field("distanceBonusFirstClick", &head_whiteLabo::distanceBonusFirstClick)
        .Field("nbrOfFogs", &head_whiteLabo::nbrOfFogs)
        .Field("m_remainingFogThreshold", &head_whiteLabo::m_remainingFogThreshold)
        .Field("End", &head_whiteLabo::End)
        .Field("m_revealPositionBounds", &head_whiteLabo::m_revealPositionBounds)
        .Field("m_revealMoveSpeed", &head_whiteLabo::m_revealMoveSpeed)
        .Field("m_worldBounds", &head_whiteLabo::m_worldBounds);
}

void head_whiteLabo::OnStart() {
    revealGroup->overridePlayer = &goReveal->GetTransform();
    revealGroup->distanceBonus = distanceBonusFirstClick;
    m_nbrFogsStart = nbrOfFogs;
}

void head_whiteLabo::OnFrame() {
    if (m_clickDone) {
        // Each frame covers a share of the distance that remains, so the movement slows as it
        // closes in: at 60 frames a second the share is 1.5 / 60 = 0.025.
        headFocus->SetPosition(
            Stage::Lerp(headFocus->Position(), goReveal->GetTransform().Position(), Stage::Time::Delta() * focusSpeed));
    }
    if (Stage::Input::PointerHeld()) Wipe();
}

void head_whiteLabo::Wipe() {
    const Stage::Ray ray = Stage::Camera::Main()->ScreenPointToRay(Stage::Input::PointerPosition());
    const auto hit = Stage::Physics::Raycast(ray, rayLength, Stage::LayerMask::Of(wipedLayer));
    // Off the layer, the wiping point stays where it last was.
    if (!hit) return;
    goReveal->GetTransform().SetPosition(hit->point);
    // The exchange lets the sequence start on the first hit only.
    if (!std::exchange(m_clickDone, true)) StartSequence(EndFirstTouchBonus());
}

Stage::Sequence head_whiteLabo::EndFirstTouchBonus() const {
    co_await Stage::Seconds(firstTouchTime);
    revealGroup->distanceBonus = 0;
}

void head_whiteLabo::RevealFogEvent() {
    --nbrOfFogs;
    // The comparison is strict: with 40 fogs at the start and a threshold of 0.25, 10 left sends
    // nothing, while 9 and each count below it do.
    if (nbrOfFogs < m_remainingFogThreshold * m_nbrFogsStart) End->SendEvent("Activate");
}

}  // namespace Wendrake
