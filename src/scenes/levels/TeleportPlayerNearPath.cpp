/*
 * Drives a fog's alpha, the camera's focus and a teleport from the player's distance to a path and
 * whether they are moving. Each active frame measures the path first, because nearness, standing
 * and teleporting read the result; walking and standing set the alpha to aim for, and the fade
 * then moves towards it. The moving and near flags of the last frame turn changes into events.
 */
#include "scenes/levels/TeleportPlayerNearPath.h"

#include "engine/Stage.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/SpriteRenderer.h"
#include "toolkit/geometry/BezierSpline.h"
#include "world/camera/GameCamera.h"

namespace Wendrake {
namespace {

constexpr float lookAhead = 0.1f;  // a share of the path
constexpr float lostFadeFactor = 5;

}  // namespace

void TeleportPlayerNearPath::Describe(Stage::Type<TeleportPlayerNearPath>& type) {
    using Self = TeleportPlayerNearPath;
    type.Field("fog", &Self::fog)
        .Field("player", &Self::player)
        .Field("path", &Self::path)
        .Field("gameCamera", &Self::gameCamera)
        .Field("camFocus", &Self::camFocus)
        .Field("DistanceToTP", &Self::DistanceToTP)
        .Field("nearDistance", &Self::nearDistance)
        .Field("distanceForceFade", &Self::distanceForceFade)
        .Field("fadeOutSpeed", &Self::fadeOutSpeed)
        .Field("fadeInSpeed", &Self::fadeInSpeed)
        .Field("camFocusDistance", &Self::camFocusDistance)
        .Field("OnStopMoving", &Self::OnStopMoving)
        .Field("OnBeginMoving", &Self::OnBeginMoving)
        .Field("OnNearPath", &Self::OnNearPath)
        .Field("OnFarPath", &Self::OnFarPath)
        .Field("steps", &Self::steps)
        .Field("activated", &Self::activated)
        .Operation("SetActive", &Self::SetActive)
        .Operation("TeleportPlayer", &Self::TeleportPlayer);
}

void TeleportPlayerNearPath::SetActive(bool state) {
    activated = state;
    if (!state) return;
    m_targetAlpha = 0;
    // Taking the present state prevents a begin or stop event for something that happened while
    // inactive.
    m_wasPlayerMoving = IsPlayerMoving();
    // A player already near raises OnNearPath in the first active frame, unless the fog is opaque.
    m_wasNearPath = false;
}

void TeleportPlayerNearPath::TeleportPlayer() {
    // With the default of 5, a player 12 from the path ends up 5 from it on the same side, having
    // moved 7.
    const Stage::Vec3 destination = m_nearestPointOnCurve - Stage::Normalized(m_vectorPlayerPath) * DistanceToTP;
    // Must come before the player moves: the offset is read from their old position.
    gameCamera->Translate(destination - PlayerPosition());
    player->SetEnabled(false);
    player->GetTransform().SetPosition(destination);
    player->SetEnabled(true);
}

void TeleportPlayerNearPath::OnFrame() {
    if (!activated) return;
    MeasurePath();
    m_timer += Stage::Time::Delta();
    const float distance = Stage::Length(m_vectorPlayerPath);
    const bool moving = IsPlayerMoving();

    TrackNearness(distance <= nearDistance && !IsFogOpaque());
    LeadCamera();
    moving ? Walk() : Stand(distance);
    FadeFog(!moving && distance >= distanceForceFade ? lostFadeFactor : 1);
    m_wasPlayerMoving = moving;
}

Stage::Vec3 TeleportPlayerNearPath::PlayerPosition() const {
    return player->GetTransform().Position();
}

bool TeleportPlayerNearPath::IsPlayerMoving() const {
    return !Stage::IsZero(player->DesiredVelocity());
}

bool TeleportPlayerNearPath::IsFogOpaque() const {
    // The exact comparison relies on MoveTowards ending right on its target of 1.
    return fog->color.a == 1;
}

void TeleportPlayerNearPath::MeasurePath() {
    const Stage::Vec3 position = PlayerPosition();
    m_nearestPointOnCurve = path->GetNearestPointOnCurve(position, steps);
    // At equal height the distance is horizontal, and a teleport does not lift or sink the player.
    m_nearestPointOnCurve.y = position.y;
    m_vectorPlayerPath = m_nearestPointOnCurve - position;
}

void TeleportPlayerNearPath::TrackNearness(bool near) {
    if (near != m_wasNearPath) (near ? OnNearPath : OnFarPath).Raise();
    m_onPathTimer = near ? m_onPathTimer + Stage::Time::Delta() : 0;
    m_wasNearPath = near;
}

void TeleportPlayerNearPath::LeadCamera() const {
    const Stage::Vec3 position = PlayerPosition();
    const Stage::Vec3 ahead = path->GetPositionAtProgress(path->GetProgress(position, steps) + lookAhead, steps);
    camFocus->SetPosition(position + Stage::Normalized(ahead - position) * camFocusDistance.Evaluate(m_onPathTimer));
}

void TeleportPlayerNearPath::Walk() {
    m_targetAlpha = 1;
    if (!m_wasPlayerMoving) OnBeginMoving.Raise();
}

void TeleportPlayerNearPath::Stand(float distance) {
    // With the defaults, a halt between 8 and 10 clears the fog, unless it is already opaque and
    // the teleport below comes first. From 10 on, the aim of 1 left by Walk stands, so the fog
    // closes until they are moved.
    if (distance < distanceForceFade) m_targetAlpha = 0;
    if (m_wasPlayerMoving) OnStopMoving.Raise();
    if (distance > nearDistance && IsFogOpaque()) TeleportPlayer();
}

void TeleportPlayerNearPath::FadeFog(float speedFactor) const {
    float& alpha = fog->color.a;
    const Stage::Curve& speed = alpha > m_targetAlpha ? fadeInSpeed : fadeOutSpeed;
    alpha = Stage::MoveTowards(alpha, m_targetAlpha, speed.Evaluate(m_timer) * Stage::Time::Delta() * speedFactor);
}

}  // namespace Wendrake
