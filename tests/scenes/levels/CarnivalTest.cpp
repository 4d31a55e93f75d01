/*
 * Plays out the carnival's dance, bystanders and kites in scenes built from text. The fixture puts
 * a floor and a Listener into every scene it loads; the Listener's state machine turns each event
 * it hears into a state of its own, so a test learns what was sent by reading the name of the
 * active state. Loaders for the dance and the kite add their objects to that base. The tests then
 * move objects, press keys or let time pass, and compare positions and states.
 */
#include "engine/machines/StateMachine.h"
#include "engine/navigation/NavAgent.h"
#include "engine/particles/ParticleSystem.h"
#include "interaction/player/CharacterMotor.h"
#include "scenes/levels/carnival/ActiviteDanse.h"
#include "scenes/levels/carnival/Bystanders.h"
#include "scenes/levels/carnival/Kite.h"
#include "support/Hand.h"
#include "support/Matchers.h"

namespace Wendrake {
namespace {

using Stage::Vec3;
using Testing::Near;

// The object lists are joined as text, so added objects must begin on a new line and keep the
// indentation of the list above them. The ground's top lies at y = 0 and reaches 35 units along x
// and 10 along z to either side.
struct CarnivalTest : testing::Test {
    void Load(std::string_view objects) {
        game.Load(std::string(R"(
            - name: Ground
              components: [BoxCollider: {center: [0, -0.5, 0], size: [70, 1, 20]}, NavSurface]
            - name: Listener
              components:
                - StateMachine:
                    on: {Activate: Won, FixDanse: Watching, Enfant_00: Child, Fabriquant: Maker}
                    states: {Idle: {}, Won: {}, Watching: {}, Child: {}, Maker: {}})") +
                  std::string(objects));
        // One frame passes before a test goes on, so the loaded components have had a step.
        game.Step();
    }

    // Names the dancers by number and refers to them by path, as in "/0, /1, ". The comma left at
    // the end is allowed in a YAML list. They stand 2.5 apart, so twelve reach x = 27.5 and still
    // fit on the ground. Doubled braces come out of the formatting as single ones.
    void LoadDance(int dancers) {
        std::string objects, names;
        for (int i = 0; i < dancers; ++i) {
            names += fmt::format("/{}, ", i);
            objects += fmt::format(R"(
            - {{name: "{}", template: Carnival/Dancer, with: {{floor: [0, 0, -3]}}, position: [{}, 0, 0]}})",
                                   i, i * 2.5f);
        }
        Load(objects + fmt::format(R"(
            - name: Dance
              components:
                - ActiviteDanse: {{danseurs: [{}], timeAddDanseur: 5, camFSM: /Listener, EndActivity: /Listener}})",
                                   names));
    }

    // The kite and its hand both start at the origin. The string allows a horizontal distance of
    // 2, and the kite flies 4 above the hand.
    void LoadKite(std::string_view objects = "") {
        Load(std::string(R"(
            - {name: Hand, rotation: [0, 90, 0]}
            - {name: String, components: [ParticleSystem]}
            - name: Kite
              tag: Kite
              rotation: [0, 60, 0]
              components:
                - SphereCollider
                - RigidBody: {useGravity: false}
                - Kite: {targetAvatar: /Hand, avatarHand: /Hand, maxDistance: 2, yDistance: 4, particules: /String,
                         meshGo: Sail}
              children: [name: Sail])") +
             std::string(objects));
    }

    static auto CountIn(Danseur::State state) {
        return std::ranges::count(Stage::FindComponents<Danseur>(), state, [](auto one) { return one->GetState(); });
    }
    std::string_view Heard() const { return game.Find<Stage::StateMachine>("Listener").ActiveStateName(); }
    Stage::Transform& Place(std::string_view name) const { return game.Find(name).GetTransform(); }

    Testing::Game game;
};

TEST_F(CarnivalTest, PairsComeAtIntervalsAndTheSixthWinsTheDance) {
    LoadDance(12);
    ActiviteDanse& dance = game.Find<ActiviteDanse>();
    // Six seconds are longer than one interval of 5, so a dance that began by itself would upset
    // the counts that follow.
    game.Run(6);
    dance.StartAddDanseurs();
    EXPECT_EQ(CountIn(Danseur::State::GoingToDance), 2);
    // A round lasts one full interval. The first pair leaves at once and the next ones after 5,
    // 10, 15, 20 and 25 seconds; 4.9 seconds is enough for a pair to arrive and dance. The last
    // 0.1 completes the interval, so the win comes at 30 seconds, one interval after the sixth
    // pair set out, and not on its arrival.
    for (int pairs = 1; pairs <= 6; ++pairs) {
        EXPECT_EQ(Heard(), "Idle");
        game.Run(4.9f);
        EXPECT_EQ(CountIn(Danseur::State::Dance), pairs * 2);
        game.Run(0.1f);
    }
    EXPECT_EQ(Heard(), "Won");

    dance.SupprAllDanseurs();
    // The dancers need time to walk back before they count as waiting.
    game.Run(4);
    EXPECT_EQ(CountIn(Danseur::State::Waiting), 12);
}

TEST_F(CarnivalTest, AFailureSendsOnePairBackAndNoMoreCome) {
    LoadDance(12);
    game.Find<ActiviteDanse>().StartAddDanseurs();
    game.Run(14.5f);
    Testing::Hand(game).TapKey(Stage::Key::L);
    // Twelve seconds span two further intervals, so pairs that were still being sent would show up
    // in the counts.
    game.Run(12);
    EXPECT_EQ(CountIn(Danseur::State::Dance), 2);
    EXPECT_EQ(CountIn(Danseur::State::Waiting), 10);
    Testing::Hand(game).TapKey(Stage::Key::K);
    // The Listener serves as camFSM here, and FixDanse is the event that leads to Watching.
    EXPECT_EQ(Heard(), "Watching");
}

TEST_F(CarnivalTest, ElevenDancersAreAnError) {
    LoadDance(11);
    EXPECT_THAT(game.TakeErrors(), testing::ElementsAre(testing::HasSubstr("12 dancers")));
    // Asking for a pair by hand after the error must send nobody either.
    game.Find<ActiviteDanse>().AddDanseurs();
    EXPECT_EQ(CountIn(Danseur::State::Waiting), 11);
}

TEST_F(CarnivalTest, AWalkerStandsOnceItRestsNearItsFocus) {
    Load(R"(
            - {name: Walker, template: Story/Walker, components: [SetObstacle]})");
    game.Find<SetObstacle>().SetPosFocus({4, 0, 0});
    game.Step(2);
    // The destination is one unit from the focus. The walker has to stop at 5, where it was sent,
    // and not be drawn to the focus at 4.
    game.Find<CharacterMotor>().SetDestination(Vec3(5, 0, 0));
    // The agent being disabled is the sign that the walker has come to rest and stands.
    ASSERT_TRUE(game.RunUntil([&] { return !game.Find<Stage::NavAgent>().IsEnabled(); }));
    EXPECT_NEAR(Place("Walker").Position().x, 5, 0.2);
}

TEST_F(CarnivalTest, OnlyThePlayerStartsATalk) {
    Load(R"(
            - {name: Dog, position: [0, 3, 0], components: &body [SphereCollider, RigidBody: {isKinematic: true}]}
            - {name: Player, position: [-9, 3, 0], components: *body}
            - name: Tuck
              components: [SphereCollider: &near {radius: 4, isTrigger: true}, TriggerFiction: {talkLogic: /Listener}]
            - name: Oswin
              position: [20, 0, 0]
              components: [SphereCollider: *near, TriggerFiction: {talkLogic: /Listener, personnage: Fabriquant}])");
    // The dog is inside Tuck's sphere from the start, 3 units above its centre with a radius of 4,
    // yet the first row expects Idle. The player then moves to the same spot and is heard. Tuck
    // names no personnage and so sends the default, which leads to Child, while Oswin's Fabriquant
    // leads to Maker.
    for (const auto& [x, heard] : {std::pair{-9, "Idle"}, {0, "Child"}, {20, "Maker"}}) {
        Place("Player").SetPosition({x, 3, 0});
        game.Step(3);
        EXPECT_EQ(Heard(), heard);
    }
}

TEST_F(CarnivalTest, TheKiteHoversUntilItsStringRunsOut) {
    LoadKite();
    // At 1.9 the hand is still within the string's 2 units, so the kite must neither follow nor
    // turn.
    Place("Hand").SetPosition({1.9f, 0, 0});
    game.Run(1);
    EXPECT_THAT(Place("Kite").Position(), Near(Vec3(0, 4, 0)));
    EXPECT_THAT(Place("Kite").EulerAngles(), Near(Vec3(0, 60, 0), 0.01f));

    // Now the string is taut: the kite is drawn along until it is 2 behind the hand, at 5 - 2 = 3,
    // and keeps its height of 4.
    Place("Hand").SetPosition({5, 0, 0});
    game.Run(5);
    EXPECT_THAT(Place("Kite").Position(), Near(Vec3(3, 4, 0), 0.02f));
    EXPECT_THAT(Place("Kite").Forward(), Near(Stage::Axis::right, 0.05f));
    // The particles' start speed doubles as the length of the string: going that far forward from
    // the string's place must end at the kite.
    const float length = game.Find<Stage::ParticleSystem>().startSpeed.max;
    EXPECT_THAT(Place("String").Position() + Place("String").Forward() * length, Near(Place("Kite").Position(), 0.02f));
}

TEST_F(CarnivalTest, AVolumePushesAKiteThatIsPulledInsideIt) {
    LoadKite(R"(
            - {name: Draught, tag: KiteCollide, position: [0, 2, 0], components: [SphereCollider: {radius: 9, isTrigger: true}]})");
    // The volume holds the kite both before and after the pull: at (3, 5.25) it is about 4.4 from
    // the centre, well within the radius of 9. The push therefore lasts for the whole run.
    game.Step(3);
    Place("Hand").SetPosition({5, 0, 0});
    game.Run(5);
    // A push of 2.5 holds it half as far from its focus.
    EXPECT_THAT(Place("Kite").Position(), Near(Vec3(3, 5.25f, 0), 0.02f));
}

TEST_F(CarnivalTest, AKiteThatLeavesItsVolumeIsPutAtTheOrigin) {
    LoadKite(R"(
            - {name: Cage, position: [0, 4, 0], components: [SphereCollider: {radius: 2, isTrigger: true}, KiteColliders]})");
    game.Step(3);
    ASSERT_TRUE(game.Find<KiteColliders>().kite);
    // The string pulls the kite towards x = 7, far beyond the cage's radius of 2.
    Place("Hand").SetPosition({9, 0, 0});
    // This ends on the first frame in which the cage no longer holds a kite. Running on would let
    // the hand, still at 9, pull it away from the origin again.
    ASSERT_TRUE(game.RunUntil([&] { return !game.Find<KiteColliders>().kite; }));
    EXPECT_THAT(Place("Kite").Position(), Near(Vec3(0)));
}

TEST_F(CarnivalTest, AStringKiteEasesAlongItsPath) {
    Load(R"(
            - {name: Way, components: [NamedPath: {pathName: Up, points: [[0, 0, 0], [0, 8, 0]]}]}
            - {name: Kite, components: [stringKite: {pathName: Up, time: 3}]})");
    game.Run(1);
    // At an even speed it would have risen 8 / 3, about 2.67, after one second; staying below 2.3
    // shows the slow start.
    EXPECT_LT(Place("Kite").Position().y, 2.3);
    game.Run(2.1f);
    EXPECT_THAT(Place("Kite").Position(), Near(Vec3(0, 8, 0)));
}

}  // namespace
}  // namespace Wendrake
