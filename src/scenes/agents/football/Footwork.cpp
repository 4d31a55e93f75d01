/*
 * Works out kicks and decides when and where a player can make them. A player calls Recover every
 * frame, asks CanTouch, and then gives Touch a kick, which starts the delay before the next one.
 */
#include "scenes/agents/football/Footwork.h"

#include "engine/Stage.h"
#include "engine/maths/Ground.h"
#include "scenes/agents/football/Ball.h"

namespace Wendrake {
namespace {

constexpr float frontAngle = 70;  // degrees to either side
constexpr float touchDistance = 1;
constexpr float touchHeight = 1;
constexpr float secondsBetweenTouches = 1;

}  // namespace

Kick KickRange::LongKick(Stage::Vec3 fromBallToAim, float distance) const {
    const float strength =
        Stage::Lerp(minStrengthShoot, maxStrengthShoot, Stage::Progress(distance, maxStrengthShootDistance));
    // The height of the aim is replaced. With the defaults a distance of 11 gives strength 21.5, a
    // share of 0.5375 and a rise of about 8.06, which is some 36 degrees if the 11 is level.
    fromBallToAim.y = Stage::Lerp(0, maxYDirShoot, lift.Evaluate(Stage::Progress(strength, maxStrengthShoot)));
    return {fromBallToAim, strength};
}

void Foot::Recover(float seconds) {
    if (m_delayBeforeAnotherShoot > 0) m_delayBeforeAnotherShoot -= seconds;
}

bool Foot::CanTouch(const Stage::Transform& player, const Ball& ball) const {
    return m_delayBeforeAnotherShoot <= 0 && Stage::Distance(player.Position(), ball.Position()) < touchDistance &&
           player.PointToLocal(ball.Position()).y < touchHeight;
}

void Foot::Touch(Ball& ball, const Kick& kick) {
    m_delayBeforeAnotherShoot = secondsBetweenTouches;
    // The ball is stopped first, so that the kick alone decides its new course.
    ball.ResetSpeed();
    ball.Shoot(kick.direction, kick.strength);
}

bool IsInFront(const Stage::Transform& player, Stage::Vec3 point) {
    // The point is flattened to the player's level, so its height does not count.
    return Stage::Angle(player.Forward(), Stage::Horizontal(point - player.Position())) < frontAngle;
}

void TurnTowardsBall(Stage::Transform& player, const Ball& ball, float attenuation) {
    const Stage::Quat facing = Stage::LookRotation(Stage::Normalized(ball.Position() - player.Position()), player.Up());
    // Each frame covers a share of what is left of the turn: 0.02 seconds at attenuation 3 makes
    // 0.06.
    player.SetRotation(Stage::Lerp(player.Rotation(), facing, Stage::Time::Delta() * attenuation));
}

}  // namespace Wendrake
