/*
 * Puts a player at different spots round a frightening character and checks whether it takes over
 * the walk, which way it leads and what its two events report. Every case loads a fresh game,
 * looks at the motor after two frames and at the way walked after four more seconds.
 */
#include "interaction/player/CharacterMotor.h"
#include "scenes/agents/ScaryCharacter.h"
#include "support/Game.h"
#include "support/Matchers.h"

namespace {

using namespace Stage;
using namespace Wendrake;

// The fright stands at the origin and looks along +x.
TEST(ScaryCharacter, WalksThePlayerOutOfItsZoneAndReportsEachCrossingOnce) {
    struct Case {
        const char* fields;
        Vec3 start;
        Vec3 flight;  // zero: not scared
    };
    // The quarter turn lays the rectangle's tripled z along world x, so 2.5 ahead is inside, while
    // 1.3 to the side is not. The circle ignores the scale: 2.5 is outside, and (0.8, -0.6), at a
    // distance of 1, is inside.
    const Case cases[] = {
        {"", {2.5f, 0, -0.8f}, {1, 0, 0}},  // the rectangle is stretched by the scale
        {"", {2.5f, 0, -1.3f}, {}},
        {"", {-1, 0, 0}, {}},
        {"detectionType: Circle", {2.5f, 0, 0}, {}},
        {"detectionType: Circle", {0.3f, 0, -1.5f}, {}},
        {"detectionType: Circle, fleeForward: 0", {0.8f, 0, -0.6f}, {0.8f, 0, -0.6f}},
    };
    for (const auto& [fields, start, flight] : cases) {
        SCOPED_TRACE(fmt::format("'{}' from {}, {}", fields, start.x, start.z));
        Testing::Game game;
        game.Load(fmt::format(R"(
            - {{template: Story/Ground}}
            - {{template: Story/Player, with: {{lantern: false}}, position: [{}, 0, {}]}}
            - {{name: Fright, rotation: [0, 90, 0], scale: [1, 1, 3], components: [ScaryCharacter: {{{}}}]}}
        )",
                              start.x, start.z, fields));
        ScaryCharacter& fright = game.Find<ScaryCharacter>();
        std::string crossings;
        fright.OnEnterZone.Join(&fright, [&] { crossings += "in "; });
        fright.OnExitZone.Join(&fright, [&] { crossings += "out"; });

        const CharacterMotor& player = game.Find<CharacterMotor>();
        game.Step(2);
        EXPECT_EQ(player.positionOverridenTimer > 0, !IsZero(flight));
        game.Run(4);
        EXPECT_EQ(crossings, IsZero(flight) ? "" : "in out");
        const Vec3 walked = player.GetTransform().Position() - start;
        // Only a walk longer than 1 is reduced to its direction. A shorter one is compared as it
        // is, so that a tiny drift of an unscared player is not blown up to length 1.
        EXPECT_THAT(Length(walked) > 1 ? Normalized(walked) : walked, Testing::Near(flight, 0.15f));
    }
}

}  // namespace
