#pragma once

#include "engine/core/Type.h"
#include "engine/maths/Curve.h"
#include "engine/maths/Vectors.h"

// What the footballers and the goalkeeper do alike.
namespace Wendrake {

class Ball;

struct Kick {
    Stage::Vec3 direction;  // of any length
    float strength = 0;
};

// How hard and how high a player kicks, by the distance to be covered.
struct KickRange {
    // The two kinds of player call the curve by different names.
    template <class Owner>
    static void DescribeIn(Stage::Type<Owner>& type, std::string_view liftName) {
        type.Field("minStrengthShoot", &KickRange::minStrengthShoot)
            .Field("maxStrengthShoot", &KickRange::maxStrengthShoot)
            .Field("maxStrengthShootDistance", &KickRange::maxStrengthShootDistance)
            .Field("maxYDirShoot", &KickRange::maxYDirShoot)
            .Field(liftName, &KickRange::lift);
    }

    Kick LongKick(Stage::Vec3 fromBallToAim, float distance) const;

    float minStrengthShoot = 3;
    float maxStrengthShoot = 40;
    float maxStrengthShootDistance = 22;
    float maxYDirShoot = 15;
    Stage::Curve lift = Stage::Curve::Linear();  // the share of `maxYDirShoot`, by the share of the greatest strength
};

// A player's foot, which needs a moment between two touches of the ball.
class Foot {
public:
    void Recover(float seconds);
    bool CanTouch(const Stage::Transform& player, const Ball& ball) const;
    void Touch(Ball& ball, const Kick& kick);

private:
    float m_delayBeforeAnotherShoot = 0;
};

bool IsInFront(const Stage::Transform& player, Stage::Vec3 point);
// By this frame's share of the way.
void TurnTowardsBall(Stage::Transform& player, const Ball& ball, float attenuation);

}  // namespace Wendrake
