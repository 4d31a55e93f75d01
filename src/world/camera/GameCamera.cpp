/*
 * Moves a camera rig smoothly after a target point and works out which ground is in view. Each
 * late frame moves the target as the mode demands, then the rig toward its place behind that
 * target, then eases the size, and last recomputes the rectangle that SeePoint and SeeRect read.
 * Those queries therefore answer from the latest late frame. A set m_reachTarget turns the next
 * movement into a jump.
 */
#include "world/camera/GameCamera.h"

#include "engine/Stage.h"
#include "engine/render/Aids.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "toolkit/geometry/Maths2D.h"
#include "toolkit/utilities/UIDebug.h"

namespace Wendrake {
namespace {

using Stage::Vec2;
using Stage::Vec3;

constexpr float moveTowardAcceleration = 100;  // per second
constexpr float lerpingDistance = 0.01f;       // nearer than this, the target snaps to what it follows
constexpr float targetEasing = 2;
// Compared with a squared length, so the rig counts as settled within about 0.32 units.
constexpr float settledSquaredDistance = 0.1f;
// Seen from 30 degrees above, the ground in view is twice as deep as the view is high.
constexpr float groundDepthPerHeight = 2;
constexpr float aidRadius = 0.2f;

// Indexed by the number of the mode in SetMode, so order and count must match the enum.
constexpr std::array modeNames{"FollowPlayer", "Fix", "FollowPoint", "Middle", "Immobile"};

// An index past the end or a value of another type throws. The reference itself must be set, as it
// is dereferenced unchecked.
const Stage::Transform& TransformAt(const GameCamera::Parameters& parameters, std::size_t index) {
    return *std::get<Stage::Ref<Stage::Transform>>(parameters.at(index));
}

float NumberAt(const GameCamera::Parameters& parameters, std::size_t index) {
    return std::get<float>(parameters.at(index));
}

// Sorts the corners of a rectangle whose width or height is negative: x = 5 with a width of -2
// becomes the span from 3 to 5.
Stage::Rect WithPositiveSize(const Stage::Rect& rect) {
    return Stage::Rect::FromCorners(glm::min(rect.Min(), rect.Max()), glm::max(rect.Min(), rect.Max()));
}

// Clockwise, from the far left.
std::array<Vec2, 4> CornersOf(const Stage::Rect& rect) {
    return {Vec2(rect.x, rect.Max().y), rect.Max(), Vec2(rect.Max().x, rect.y), rect.Min()};
}

// Where a line meets the plane y = 0; straight below the point for a line that never does.
Vec3 OnGround(Vec3 point, Vec3 direction) {
    // Slides the point along the line until its height is 0. From (0, 10, 0) along (0, -1, 2) the
    // factor is -10, and the point lands at (0, 0, 20). The direction need not have length 1.
    if (direction.y != 0) point -= direction * (point.y / direction.y);
    return {point.x, 0, point.z};
}

}  // namespace

void GameCamera::Describe(Stage::Type<GameCamera>& type) {
    type.Field("attenuation", &GameCamera::attenuation)
        .Field("moveTowardMultiplier", &GameCamera::moveTowardMultiplier)
        .Field("distanceFromPlayer", &GameCamera::distanceFromPlayer)
        .Field("enableSizeLerping", &GameCamera::enableSizeLerping)
        .Field("sizeAttunation", &GameCamera::sizeAttunation)
        .Field("player", &GameCamera::player)
        .Field("reachTargetOnStart", &GameCamera::reachTargetOnStart)
        .Field("useOldCameraSmoothing", &GameCamera::useOldCameraSmoothing)
        .Operation("ReachTarget", &GameCamera::ReachTarget);
}

void GameCamera::OnCreate() {
    m_target = &Stage::Object::Create("GameCameraTarget", &GetTransform())->GetTransform();
    // By way of the rig, so that it belongs to the rig's scene even while another one is active.
    m_target->SetParent({}, Stage::Keep::LocalPose);
    m_camera = GetComponentInChildren<Stage::Camera>();
    // Starts from the camera's own size, so that easing changes nothing until another size is set.
    // The camera must have been found by now.
    SetSizeMode(SizeMode::Manual, {m_camera->orthographicSize});
}

void GameCamera::OnStart() {
    GetTransform().SetParent({});
    if (reachTargetOnStart) ReachTarget();
}

void GameCamera::SetMode(Mode mode, Parameters parameters) {
    m_mode = mode;
    m_parameters = std::move(parameters);
    // Starts the target where the rig looks now, so the view eases toward the new point from where
    // it stands.
    if (mode == Mode::FollowPoint) m_target->SetPosition(GetRawTargetPosition());
    // MoveTarget leaves the target alone in this mode, so it is placed once here and the rig then
    // eases to it. Player() also fills the reference that is used next.
    if (mode == Mode::Fix && Player()) m_target->SetPosition(player->Position());
    const std::string_view name = modeNames.at(static_cast<std::size_t>(mode));
    UIDebug::WriteLine(fmt::format("Set camera mode to {}  ({})", name, m_target->Name()), true);
}

void GameCamera::SetSizeMode(SizeMode mode, Parameters parameters) {
    // Must be read before the parameters are moved away below. The other modes work out their size
    // in UpdateSize each frame.
    if (mode == SizeMode::Manual) m_targetOrthographicSize = NumberAt(parameters, 0);
    m_sizeMode = mode;
    m_sizeParameters = std::move(parameters);
}

// Shifts rig and target by the same amount, so the gap between them stays and the smoothing has
// nothing extra to catch up. Height is left out, so neither rises nor sinks.
void GameCamera::Translate(Vec3 offset) {
    offset.y = 0;
    GetTransform().SetPosition(GetTransform().Position() + offset);
    m_target->SetPosition(m_target->Position() + offset);
}

float GameCamera::orthographicSize() const {
    return m_camera->orthographicSize;
}

// The point that the rig looks at now, whereas GetTargetPosition gives the one that it is heading
// for.
Vec3 GameCamera::GetRawTargetPosition() const {
    return GetTransform().Position() + GetTransform().Forward() * distanceFromPlayer;
}

Vec3 GameCamera::GetTargetPosition() const {
    return m_target->Position();
}

bool GameCamera::SeePoint(Vec3 point, float tolerance) const {
    const Vec2 onGround(point.x, point.z);
    // Pulls the point toward the center before the test, so a positive tolerance accepts points
    // slightly outside. With the center at 0 and the edge at x = 10, a point at x = 11 and a
    // tolerance of 2 is tested at 9 and passes.
    return m_targetRect.Contains(onGround + Stage::Normalized(m_targetRect.Center() - onGround) * tolerance);
}

bool GameCamera::SeeRect(const Stage::Rect& rect) const {
    return m_targetRect.Overlaps(WithPositiveSize(rect));
}

bool GameCamera::SeeRect(Vec2 a, Vec2 b, Vec2 c, Vec2 d) const {
    const auto [farLeft, farRight, nearRight, nearLeft] = CornersOf(m_targetRect);
    return Corvel::Geometry::Maths2D::RectanglesIntersects(farLeft, farRight, nearRight, nearLeft, a, b, c, d);
}

void GameCamera::OnLateFrame() {
    // Without a player the rig does not follow in any mode, even one that follows other objects,
    // but size and visible ground are still updated.
    if (Player()) UpdateMovement();
    if (enableSizeLerping) UpdateSize();
    UpdateVisibleGround();
}

Stage::Ref<Stage::Transform> GameCamera::Player() {
    if (player) return player;
    if (const auto tagged = Stage::FindTagged("Player")) player = &tagged->GetTransform();
    return player;
}

void GameCamera::UpdateMovement() {
    MoveTarget();
    Stage::Transform& rig = GetTransform();
    const Vec3 before = rig.Position();
    const Vec3 goal = m_target->Position() - rig.Forward() * distanceFromPlayer;
    // Reading the flag also clears it, so the jump happens once. MoveTarget ran before and still
    // saw it set, which lets target and rig jump in the same frame.
    rig.SetPosition(std::exchange(m_reachTarget, false) ? goal : SmoothedStep(goal));
    // Old minus new, so it points against the motion; CameraParallax adds it as it is and relies
    // on this sign.
    m_deltaMovement = before - rig.Position();
}

void GameCamera::MoveTarget() {
    switch (m_mode) {
        case Mode::FollowPlayer: return Follow(player->Position());
        case Mode::FollowPoint: return Follow(TransformAt(m_parameters, 0).Position());
        // Sets the target without easing, so the rig's own smoothing is all that softens this
        // mode.
        case Mode::Middle:
            return m_target->SetPosition(
                (TransformAt(m_parameters, 0).Position() + TransformAt(m_parameters, 1).Position()) / 2.f);
        case Mode::Fix:
        case Mode::Immobile: return;
    }
}

void GameCamera::Follow(Vec3 point) {
    const Vec3 target = m_target->Position();
    // Easing covers just a share of the gap and would creep on without arriving, so the last bit
    // is skipped.
    const bool snaps = m_reachTarget || Stage::Distance(target, point) < lerpingDistance;
    // At 0.02 seconds a frame, this covers 2 * 0.02, or 4 percent, of the gap.
    m_target->SetPosition(snaps ? point : Stage::Lerp(target, point, targetEasing * Stage::Time::Delta()));
}

// Takes the shorter of two steps: one that is a share of the gap, and one whose length is capped.
// The cap rises while it holds the rig back far from its goal and falls otherwise, so the rig
// gathers speed gradually.
Vec3 GameCamera::SmoothedStep(Vec3 goal) {
    const float seconds = Stage::Time::Delta();
    const Vec3 position = GetTransform().Position();
    const Vec3 eased = Stage::Lerp(position, goal, attenuation * seconds);
    // Leaves before moveTowardMultiplier is touched, so the old smoothing does not change it.
    if (useOldCameraSmoothing) return eased;

    // With an attenuation of 2, frames of 0.02 seconds, a multiplier of 10 and a gap of 50, the
    // eased step is 2 and this one 0.4, so this one wins. The multiplier then grows by 2 to 12,
    // and the next cap is 0.48.
    const Vec3 limited = Stage::MoveTowards(position, goal, attenuation * seconds * moveTowardMultiplier);
    const bool isLimited = Stage::SquaredLength(limited - position) < Stage::SquaredLength(eased - position);
    const bool lags = Stage::SquaredLength(GetTargetPosition() - GetRawTargetPosition()) > settledSquaredDistance;
    const float change = moveTowardAcceleration * seconds;
    // Held at 0 or above, as a negative multiplier would make the capped step's length negative.
    moveTowardMultiplier = std::max(moveTowardMultiplier + (isLimited && lags ? change : -change), 0.f);
    return isLimited ? limited : eased;
}

void GameCamera::UpdateSize() {
    if (m_sizeMode == SizeMode::ScaleManual) m_targetOrthographicSize = TransformAt(m_sizeParameters, 0).LocalScale().x;
    if (m_sizeMode == SizeMode::KeepObjectsVisible) m_targetOrthographicSize = SizeToKeepObjectsVisible();
    m_camera->orthographicSize =
        Stage::Lerp(orthographicSize(), m_targetOrthographicSize, sizeAttunation * Stage::Time::Delta());
}

float GameCamera::SizeToKeepObjectsVisible() const {
    const Stage::Ray view = m_camera->ViewportPointToRay(Vec2(0.5f));
    const Vec3 center = OnGround(view.origin, view.direction);
    float farthest = 0;
    for (const Stage::Ref<Stage::Transform>& object : std::get<Transforms>(m_sizeParameters.at(0))) {
        if (!object) continue;
        // Projects along the view, so a raised object counts at the ground spot that it covers in
        // the picture, not the one beneath it.
        farthest = std::max(farthest, Stage::Distance(OnGround(object->Position(), view.direction), center));
    }
    const float additionalSize = NumberAt(m_sizeParameters, 1);
    // Halved because the ground in view reaches twice the size from its center in depth: an object
    // 12 away needs a size of 6. With 1 added and limits of 3 and 10, the result is 7. Without
    // objects, just the addition is clamped.
    return Stage::Clamp(farthest / 2 + additionalSize, NumberAt(m_sizeParameters, 2), NumberAt(m_sizeParameters, 3));
}

void GameCamera::UpdateVisibleGround() {
    const Vec3 target = GetTargetPosition();
    // Centered on the target and not on where the rig looks now, so while the rig lags, the
    // queries already answer for the view that it is moving to.
    const Vec2 center(target.x, target.z);
    // A size of 5 and an aspect of 1.6 give half sizes of 8 and 10, so 16 by 20 units of ground.
    // The absolute value keeps the corners in order for a negative size.
    const Vec2 halfSize = Vec2(Stage::Screen::Aspect(), groundDepthPerHeight) * std::abs(orthographicSize());
    m_targetRect = Stage::Rect::FromCorners(center - halfSize, center + halfSize);
}

void GameCamera::OnDrawAids(Stage::Aids& aids) {
    std::array<Vec3, 4> outline;
    // The rectangle's y is the world's z, so it goes into the third component.
    std::ranges::transform(CornersOf(m_targetRect), outline.begin(), [](Vec2 at) { return Vec3(at.x, 0, at.y); });
    aids.Outline(outline, Stage::Colors::yellow);
    aids.Sphere(GetRawTargetPosition(), aidRadius, Stage::Colors::yellow);
}

}  // namespace Wendrake
