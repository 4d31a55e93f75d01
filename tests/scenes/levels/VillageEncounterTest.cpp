/*
 * Plays an encounter in which villagers and a child gather round the player, who then either roars
 * or is answered with a stone. The base fixture's set-up launches it and plays up to
 * WaitInteractor, so its tests begin at the choice and follow one branch each to Ended. Gathering
 * stops after loading, because its test has to interfere while the figures are still walking. The
 * last test runs the stone thrower by itself in a small scene of its own.
 */
#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "interaction/player/CharacterMotor.h"
#include "interaction/player/PlayerController.h"
#include "interaction/screens/CinematicBars.h"
#include "scenes/levels/StoneThrowing.h"
#include "scenes/levels/VillageEncounter.h"
#include "support/Game.h"
#include "support/Matchers.h"

namespace {

using namespace Stage;
using namespace Wendrake;
using Testing::Near;
using enum VillageEncounter::EncounterStep;

// The player starts 3 units beside the square's centre at (0, 0, -5), so finding it there later
// proves that the encounter moved it.
constexpr std::string_view page = R"(
- {template: Story/Page, with: {scene: 4_Village}}
- {template: Story/Camera}
- {template: Story/Ground}
- {template: Story/Player, with: {lantern: false}, position: [3, 0, -5]}
)";

class Encounter : public testing::Test {
protected:
    // Plays up to the choice.
    void SetUp() override {
        // A failed ASSERT in the set-up makes GoogleTest skip the test body, so no test runs from
        // the wrong step.
        LoadSquare();
        game.Run(2);
        Square().Launch();
        ASSERT_TRUE(Reaches(VillagerStoning));
        EXPECT_NEAR(SecondsUntil([&] { return Square().step() == WaitInteractor; }), 5, 0.05f);
        game.Step();
    }

    void LoadSquare() {
        // The villager, child and stone are inactive originals. The tests look at the copies below
        // Square, such as /Square/Child, and one villager original serves for all 4 villagers.
        game.Load(std::string(page) + R"(
- {name: Homes, position: [-14, 0, -4]}
- {name: Choice, template: Story/Interactable, active: false}
- {name: Villager, template: Story/Walker, with: {speed: 4}, active: false}
- {name: Child, template: Story/Walker, with: {figure: Figures/Child, speed: 4}, active: false}
- {name: Stone, active: false, components: [RigidBody: {useGravity: false}]}
- name: Square
  position: [0, 0, -5]
  components:
    - VillageEncounter:
        {numberOfVillagers: 4, villagersSpawnPoint: /Homes, villagersPrefabs: [/Villager], childPrefab: /Child,
         stonePrefab: /Stone, interactableRoarAttack: /Choice, AngerCrowdSound: Sounds/Ambience/crowd-angry,
         roarSound: Sounds/Effects/roar, roarGroup: Effects}
)");
    }

    VillageEncounter& Square() { return game.Find<VillageEncounter>(); }
    bool Reaches(VillageEncounter::EncounterStep step) {
        // The step must match exactly. Once the encounter has moved on, an earlier step no longer
        // counts, so ask for steps in the order they come.
        return game.RunUntil([&] { return Square().step() == step; }, 20);
    }
    // Measures on the game clock, in whole frames, which is why callers allow 0.05 seconds of
    // slack.
    double SecondsUntil(const std::function<bool()>& condition) {
        const double start = Time::Now();
        game.RunUntil(condition);
        return Time::Now() - start;
    }
    // Counts the walking figures below Square; the player stands outside it and is left out.
    std::size_t FiguresOut() { return Square().GetComponentsInChildren<CharacterMotor>().size(); }

    Testing::Game game;
};

TEST_F(Encounter, GathersOnTheArcWhileThePlayerIsHeld) {
    // Four places lie 5 units from the centre, 45 degrees apart, starting on its +x side. The
    // fifth is midway between the third and fourth: x is (0 - 3.54) / 2 = -1.77.
    const Vec3 places[] = {{5, 0, -5}, {3.54f, 0, -1.46f}, {0, 0, 0}, {-3.54f, 0, -1.46f}, {-1.77f, 0, -0.73f}};
    for (int i = 0; i < 5; ++i) EXPECT_THAT(Square().GetTransform().Child(i).Position(), Near(places[i], 0.4f));
    const Transform& player = game.Find("/Player").GetTransform();
    EXPECT_THAT(player.Position(), Near(Vec3(0, 0, -5), 0.2f));
    EXPECT_LT(Angle(player.Forward(), Axis::forward), 10);
    EXPECT_FALSE(game.Find<PlayerController>().canMove());
    EXPECT_TRUE(CinematicBars::cinematicBars()->isVisible);
    EXPECT_TRUE(game.Find("/Choice").IsActive());
    EXPECT_TRUE(Square().GetComponentInChildren<AudioSource>()->IsPlaying());
}

TEST_F(Encounter, ARoarDrivesEveryoneOff) {
    Square().OnRoarMethod();
    EXPECT_NEAR(SecondsUntil([&] { return Square().step() == VillagersFlee; }), 1.2, 0.05);
    // The test doesn't know which source plays the roar, so it searches the sources for one that
    // has the clip and is still playing.
    EXPECT_TRUE(std::ranges::any_of(FindComponents<AudioSource>(), [&](const Ref<AudioSource>& source) {
        return source->clip == Square().roarSound && source->IsPlaying();
    }));
    ASSERT_TRUE(Reaches(Ended));
    EXPECT_EQ(FiguresOut(), 0u);
    game.Step();
    EXPECT_TRUE(game.Find<PlayerController>().canMove());
    EXPECT_FALSE(CinematicBars::cinematicBars()->isVisible);
    EXPECT_FALSE(game.Find("/Choice").IsActive());
}

TEST_F(Encounter, AStoneLeavesTheChildWhereItFell) {
    // These references are taken before the throw and read after Ended, so the child and the stone
    // must live through the whole branch.
    const Transform& child = game.Find("/Square/Child").GetTransform();
    const Vec3 place = child.Position();
    const RigidBody& stone = game.Find<RigidBody>("/Square/Stone");
    Square().OnAttackMethod();
    EXPECT_NEAR(SecondsUntil([&] { return stone.IsRunning(); }), 4, 0.05);
    ASSERT_TRUE(Reaches(Ended));
    // The stone has no gravity, so its launch velocity can still be read at the end: the unit
    // vector from the player to the child's place, times 10.
    const Vec3 aim = Normalized(place - game.Find("/Player").GetTransform().Position());
    EXPECT_THAT(stone.Velocity(), Near(aim * 10.f, 0.1f));
    EXPECT_EQ(FiguresOut(), 1u);
    EXPECT_THAT(child.Position(), Near(place, 0.5f));
    EXPECT_EQ(child.GetComponent<Animator>()->CurrentState().tagHash, NameHash("Pause"));
}

// The same square, before anybody comes out.
class Gathering : public Encounter {
protected:
    // Replaces the base set-up instead of adding to it, so the test must call Launch itself.
    void SetUp() override { LoadSquare(); }
};

// One that cannot get to its slot must not keep the player waiting for ever.
TEST_F(Gathering, AVillagerThatIsHeldUpStandsWhereItIs) {
    game.Run(2);
    Square().Launch();
    ASSERT_TRUE(Reaches(VillagersApproach));
    game.Step(2);
    CharacterMotor& held = *Square().GetTransform().Child(1).GetObject().GetComponent<CharacterMotor>();
    // Stops one villager after it has set out and before it reaches its slot. The encounter must
    // still get to VillagerStoning.
    held.SetSpeedFactor(0);
    const Vec3 place = held.GetTransform().Position();
    ASSERT_TRUE(Reaches(VillagerStoning));
    EXPECT_THAT(held.GetTransform().Position(), Near(place, 0.2f));
    // The held villager turns to the centre from where it stands, not from the slot it missed.
    const Vec3 toCentre = Square().GetTransform().Position() - place;
    EXPECT_LT(Angle(held.GetTransform().Forward(), Normalized(toCentre)), 10);
    ASSERT_TRUE(Reaches(WaitInteractor));
}

TEST(PlayerThrowStone, ThrowsAPooledStoneAtTheNearestAfterItsWindUp) {
    Testing::Game game;
    game.Load(R"(
        - {name: Far, position: [0, 0, 9]}
        - {name: Near, position: [3, 0, 0]}
        - {name: Stone, active: false, components: [RigidBody: {useGravity: false}]}
        - {name: Pooler, components: [ObjectsPooler: {m_pools: [{templateObject: /Stone}]}]}
        - template: Figures/Man
          components: [PlayerThrowStone: {throwingHand: ., strength: 2, adults: [/Far, /Near]}]
    )");
    PlayerThrowStone& thrower = game.Find<PlayerThrowStone>();
    // No children are set, so this call must throw nothing; the check below that no body is active
    // covers it too.
    thrower.ThrowToNearestChild();
    game.Run(2);
    thrower.ThrowToNearesAdult();
    // 0.9 and then 1.1 seconds after the call bracket a wind-up of one second.
    game.Run(0.9f);
    EXPECT_FALSE(FindComponent<RigidBody>());
    game.Run(0.2f);
    ASSERT_EQ(FindComponents<RigidBody>().size(), 1u);
    // The nearer adult is 3 units away along x, and 3 times the strength of 2 gives 6. With no
    // speed along z, the z of 1 must date from the release.
    EXPECT_THAT(FindComponent<RigidBody>()->Velocity(), Near(Vec3(6, 0, 0)));
    EXPECT_NEAR(FindComponent<RigidBody>()->GetTransform().Position().z, 1, 1e-3f);
}

}  // namespace
