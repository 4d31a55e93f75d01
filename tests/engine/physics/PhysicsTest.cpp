/*
 * Checks ray and overlap queries, trigger and collision messages and the movement of bodies, in
 * scenes loaded from text. ContactLog is put on objects to note what they are told, and the tests
 * then take those notes in order and compare them with the expected list. Queries answer for the
 * world as it stands now, while messages and movement need frames to pass. Physics advances in
 * steps of 0.02 seconds, longer than one frame, which explains the frames spent before some checks
 * and several of the expected numbers.
 */
#include "engine/physics/Contacts.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/RigidBody.h"
#include "support/Game.h"
#include "support/Matchers.h"

namespace Stage {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Testing::Near;

class ContactLog : public Component, public TriggerListener, public CollisionListener {
public:
    void OnTriggerEnter(Collider& other) override { Note("enter", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }
    void OnCollisionEnter(const Collision& collision) override {
        relativeVelocity = collision.relativeVelocity;
        normal = collision.normal;
        Note("hit", collision.other);
    }

    // Hands the notes over and leaves the list empty, so the next call gives what came after this
    // one.
    std::vector<std::string> Take() { return std::exchange(m_heard, {}); }

    std::function<void(Collider&)> reaction;
    Vec3 relativeVelocity;
    Vec3 normal;

private:
    void Note(const std::string& what, Collider& other) {
        m_heard.push_back(what + " " + other.Name());
        // The note is written first, so it is kept even when the reaction throws or destroys the
        // other collider.
        if (reaction) reaction(other);
    }

    std::vector<std::string> m_heard;
};

std::vector<std::string> Names(const std::vector<Ref<Collider>>& colliders) {
    std::vector<std::string> names;
    for (const Ref<Collider>& collider : colliders) names.push_back(collider->Name());
    return names;
}

class PhysicsTest : public testing::Test, public Testing::Game {
protected:
    using Game::Run;

    PhysicsTest() {
        // The layers and the pairs kept apart are written before Restart, so that the restarted
        // game runs with them, and the component is registered with that game.
        WriteContent("Game.yaml", "layers: [Default, Ground, Ghost]");
        WriteContent("Physics.yaml", "apart: [[Ghost, Default]]");
        Restart();
        Register<ContactLog>();
    }

    void LoadGround() {
        Load("[{name: Ground, layer: Ground, components: [BoxCollider: {center: [0, -0.5, 0], size: [80, 1, 30]}]}]",
             "Ground");
    }
    void LoadGateAndWalker() {
        // The gate has no body and its log is disabled, yet it is expected to hear of contacts.
        // The walker's collider sits on a child, so messages name "Feet" while the log on the
        // parent hears them too.
        Load(R"(
            - name: Gate
              components: [BoxCollider: {size: [2, 2, 2], isTrigger: true}, ContactLog: {enabled: false}]
            - name: Walker
              position: [-5, 0, 0]
              components: [RigidBody: {isKinematic: true, useGravity: false}, ContactLog: {}]
              children: [{name: Feet, components: [CapsuleCollider: {height: 1.5}]}]
        )");
    }
    Transform& At(std::string_view name) { return Find(name).GetTransform(); }
    std::vector<std::string> Heard(std::string_view name) { return Find<ContactLog>(name).Take(); }
    void Move(std::string_view name, Vec3 position) {
        At(name).SetPosition(position);
        // Two frames last about 0.033 seconds, so at least one physics step falls within them; one
        // frame could miss it.
        Step(2);
    }
};

TEST_F(PhysicsTest, ASlantingRayNeverMissesAWideFloor) {
    Load("[{position: [90, 20, 0], components: [BoxCollider: {size: [300, 1, 120]}]}]");
    for (float x = 0; x < 100; x += 0.37f) {
        // The top is at 20.5. The ray falls 20 while it goes 40 forward, from z = -30 to 10.
        const auto hit = Physics::Raycast({{x, 40.5f, -30}, Normalized(Vec3(0, -1, 2))});
        ASSERT_TRUE(hit) << x;
        EXPECT_NEAR(Distance(hit->point, Vec3(x, 20.5f, 10)), 0, 1e-3f);
    }
}

TEST_F(PhysicsTest, RaysHitEachShapeWhereItsTransformPutsIt) {
    LoadGround();
    Load(R"(
        - {name: Box, position: [10, 1, 0], rotation: [0, 45, 0], scale: [-2, 2, 2], components: [BoxCollider: {}]}
        - {name: Ball, position: [20, 0, 0], scale: [1, 2, 1], components: [SphereCollider: {center: [0, 1, 0], isTrigger: true}]}
        - {name: Post, position: [30, 2, 0], components: [CapsuleCollider: {height: 4}]}
        - name: Shore
          position: [50, 0, 0]
          components: [MeshCollider: {outline: [[0, 0], [0, 4], [4, 4], [4, 3], [1, 3], [1, 0]]}]
    )");
    const Vec3 down = -Axis::up, slant = Euler(30, 0, 0) * Axis::forward;
    const struct {
        Ray ray;
        std::string name;
        Vec3 point;
    } cases[] = {
        {{Vec3(-33, 0, 12) - slant * 500.f, slant}, "Ground", {-33, 0, 12}},
        {{{3, 0, 3}, down}, "Ground", {3, 0, 3}},
        {{{5, 1, 0.5f}, Axis::right}, "Box", {10.5f - std::sqrt(2.f), 1, 0.5f}},
        {{{20, 9, 0}, down}, "Ball", {20, 3, 0}},
        {{{20, 2, 0}, down}, "Ground", {20, 0, 0}},
        {{{30, 9, 0}, down}, "Post", {30, 4, 0}},
        {{{53, 9, 3.5f}, down}, "Shore", {53, 0, 3.5f}},
    };
    for (const auto& [ray, name, point] : cases) {
        const auto hit = Physics::Raycast(ray);
        ASSERT_TRUE(hit) << name;
        EXPECT_EQ(hit->collider->Name(), name);
        EXPECT_THAT(hit->point, Near(point, 0.01f)) << name;
    }
    EXPECT_THAT(Physics::Raycast(cases[0].ray)->normal, Near(Axis::up, 0.01f));
    // Local (3, 1) lies between the two arms of the L-shaped outline, and the ground ends at 40,
    // so there is nothing below.
    EXPECT_FALSE(Physics::Raycast({{53, 9, 1}, down})) << "the outline's bay";
    // The ray ends after 1 unit, 0.1 above the ground.
    EXPECT_FALSE(Physics::Raycast({{0, 1.1f, 0}, down}, 1));
    // A ray without a direction hits nothing instead of giving a broken result.
    EXPECT_FALSE(Physics::Raycast({{0, 1, 0}, Vec3(0)}));
    EXPECT_EQ(Physics::RaycastAll({{30, 9, 0}, down}).size(), 2u);
    EXPECT_EQ(Physics::Raycast({{30, 9, 0}, down}, infinity, LayerMask::Of(Layer::Named("Ground")))->collider->Name(),
              "Ground");
}

TEST_F(PhysicsTest, OverlapsSeeChangesWithoutWaitingForAStep) {
    Load(R"(
        - {name: A, components: [BoxCollider: {}]}
        - {name: B, position: [3, 0, 0], components: [SphereCollider: {}, RigidBody: {}]}
    )");
    EXPECT_THAT(Names(Physics::OverlapSphere({}, 0.1f)), ElementsAre("A"));
    // The box's corner at (0.5, 0.5) is 0.57 away, just out of reach of 0.5.
    EXPECT_THAT(Names(Physics::OverlapSphere({0.9f, 0.9f, 0}, 0.5f)), IsEmpty()) << "only the bounds overlap";
    // The long side lies along z until the turn by 90 degrees brings it onto x, where it reaches
    // both.
    EXPECT_THAT(Names(Physics::OverlapBox({1.5f, 0, 0}, {0.1f, 0.1f, 2}, Euler(0, 90, 0))), ElementsAre("A", "B"));

    // No step follows these changes, so the queries have to take up poses and switches by
    // themselves.
    At("B").SetPosition({0, 0.5f, 0});
    Find<Collider>("A").SetEnabled(false);
    EXPECT_THAT(Names(Physics::OverlapSphere({}, 0.1f)), ElementsAre("B"));
    // Scaled to nothing, a collider can no longer be found.
    At("B").SetLocalScale(Vec3(0));
    EXPECT_THAT(Names(Physics::OverlapSphere({}, 0.1f)), IsEmpty());
}

TEST_F(PhysicsTest, AnOutlineThatCrossesItselfIsAMistakeInTheScene) {
    // The first and third sides cross at (1.2, 1.2).
    EXPECT_ANY_THROW(Load("[{name: Knot, components: [MeshCollider: {outline: [[0, 0], [2, 2], [2, 0], [0, 3]]}]}]"));
}

TEST_F(PhysicsTest, AKinematicBodyEntersAndLeavesAStillTriggerOnce) {
    LoadGateAndWalker();
    Move("Walker", {-1, 0, 0});
    Move("Walker", {0, 0, 0});
    // The second move stays inside the gate and must not bring another "enter".
    EXPECT_THAT(Heard("Gate"), ElementsAre("enter Feet"));
    EXPECT_THAT(Heard("Walker"), ElementsAre("enter Gate"));

    // Neither switching the kind of body nor resting inside for seconds counts as leaving or
    // entering.
    for (const bool kinematic : {false, true}) {
        Find<RigidBody>().SetKinematic(kinematic);
        Run(3);
    }
    EXPECT_THAT(Heard("Gate"), IsEmpty());

    // This time the trigger moves away from the body, which has to end the contact as well.
    Move("Gate", {9, 0, 0});
    EXPECT_THAT(Heard("Gate"), ElementsAre("exit Feet"));
}

TEST_F(PhysicsTest, TriggersNeedABodyAndLayersThatMeet) {
    LoadGateAndWalker();
    Move("Walker", {});
    Find("Feet").SetActive(false);
    Step(2);
    Find("Feet").SetActive(true);
    Step(2);
    // Switching the collider off brings no "exit", but switching it on again counts as a new
    // "enter".
    EXPECT_THAT(Heard("Gate"), ElementsAre("enter Feet", "enter Feet"));

    // Ghost and the gate's Default layer are kept apart, so the change of layer ends the contact.
    Find("Feet").SetLayer(Layer::Named("Ghost"));
    Step(2);
    EXPECT_THAT(Heard("Gate"), ElementsAre("exit Feet"));

    Find("Feet").SetLayer({});
    // Off the walker, the feet belong to no body, and two colliders without one do not trigger.
    At("Feet").SetParent({});
    Step(2);
    EXPECT_THAT(Heard("Gate"), IsEmpty());
}

TEST_F(PhysicsTest, ContactsComeInTheOrderOfTheSceneAndListenersMayDestroyAnything) {
    Load(R"(
        - {name: Zone, components: [SphereCollider: {radius: 9, isTrigger: true}, ContactLog: {}]}
        - {name: A, position: [4, 0, 0], components: [BoxCollider: {}, RigidBody: {}]}
        - {name: B, position: [-4, 0, 0], components: [BoxCollider: {}, RigidBody: {}]}
        - {name: C, position: [2, 0, 0], components: [BoxCollider: {}, RigidBody: {}]}
        - {name: D, position: [-2, 0, 0], components: [BoxCollider: {}, RigidBody: {}]}
    )");
    // Hearing of A destroys B, which was next in line, so B may not be reported. C loses its body
    // in the middle of the message, and each collider is destroyed before the throw.
    Find<ContactLog>().reaction = [this](Collider& other) {
        if (other.Name() == "A") DestroyNow(&Find("B"));
        if (other.Name() == "C") other.Body()->SetEnabled(false);
        DestroyNow(&other);
        throw std::runtime_error("clumsy");
    };
    Step(5);
    // A, C, D is the order of the scene text, not of distance, and the three exceptions are logged
    // without keeping the later messages back.
    EXPECT_THAT(Heard("Zone"), ElementsAre("enter A", "enter C", "enter D"));
    EXPECT_THAT(TakeErrors(), testing::AllOf(testing::SizeIs(3), testing::Each(HasSubstr("clumsy"))));
}

TEST_F(PhysicsTest, ABallFallsRestsAndWakesWhenTheGroundGoes) {
    for (const char* ground : {"BoxCollider: {center: [0, -0.5, 0], size: [80, 1, 30]}",
                               "MeshCollider: {outline: [[-9, -9], [9, -8], [9, 9], [-9, 9]]}"}) {
        const auto scene = Load(fmt::format(R"(
            - {{name: Ground, components: [{}]}}
            - {{name: Ball, position: [2, 5.5, 0], components: [SphereCollider: {{}}, RigidBody: {{}}, ContactLog: {{}}]}}
        )",
                                            ground));
        Run(5);
        EXPECT_THAT(At("Ball").Position(), Near(Vec3(2, 0.5f, 0), 0.02f)) << ground;
        EXPECT_THAT(Heard("Ball"), ElementsAre("hit Ground"));
        // The ball falls 5 units, from 5.5 to its radius 0.5, and so lands at about 9.9. The sign
        // is upward: it is the ground's speed as seen from the ball.
        EXPECT_THAT(Find<ContactLog>().relativeVelocity, Near(Vec3(0, std::sqrt(2 * 9.81f * 5), 0), 0.3f));
        EXPECT_THAT(Find<ContactLog>().normal, Near(Axis::up));

        // A pose version that stays the same shows that nothing writes to a resting body's
        // transform, not even the same values.
        const auto version = At("Ball").PoseVersion();
        Run(1);
        EXPECT_EQ(At("Ball").PoseVersion(), version) << "a resting body is left alone";
        Find("Ground").SetActive(false);
        Run(1);
        EXPECT_LT(At("Ball").Position().y, -3);
        // The next round uses the same names, so this scene has to go first.
        Scenes::Unload(scene);
    }
}

TEST_F(PhysicsTest, ForcesAndImpulsesRespectMassAndTheKinematicSwitch) {
    Load("[{name: Kite, components: [RigidBody: {mass: 2, useGravity: false}]}]");
    RigidBody& kite = Find<RigidBody>();
    // 4 divided by the mass of 2 gives a speed of 2 at once.
    kite.AddImpulse({4, 0, 0});
    // A force lasts for one physics step: 100 / 2 * 0.02 = 1. The acceleration leaves the mass
    // out: 100 * 0.02 = 2.
    kite.AddForce({0, 100, 0});
    kite.AddAcceleration({0, 0, 100});
    Run(1);
    EXPECT_THAT(kite.Velocity(), Near(Vec3(2, 1, 2)));
    EXPECT_THAT(At("Kite").Position(), Near(Vec3(2, 1, 2), 0.1f));
    // Infinite velocity is refused at the door, before it could spoil the pose.
    EXPECT_ANY_THROW(kite.SetVelocity(Vec3(infinity)));

    kite.SetKinematic(true);
    // A kinematic body takes no impulse, and it must not find its old velocity again when it is
    // switched back.
    kite.AddImpulse({4, 0, 0});
    Move("Kite", {7, 7, 7});
    kite.SetKinematic(false);
    Run(1);
    EXPECT_THAT(At("Kite").Position(), Near(Vec3(7)));
}

TEST_F(PhysicsTest, ABodyMovesEvenlyFromFrameToFrameAndCanBeTeleported) {
    Load("[{name: Ball, components: [SphereCollider: {center: [0, 1, 0]}, RigidBody: {useGravity: false}]}]");
    Find<RigidBody>().SetVelocity({6, 0, 0});
    Step(3);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = At("Ball").Position().x;
        Step();
        // 6 a second is 0.1 a frame, though physics moves it 0.12 per step; without smoothing
        // between steps the frames would differ.
        EXPECT_NEAR(At("Ball").Position().x - before, 0.1f, 1e-3f);
    }
    Find<RigidBody>().SetVelocity({});
    // A pose set from outside must take effect in full, not be smoothed from the old place.
    Move("Ball", {0, 0, 3});
    EXPECT_THAT(At("Ball").Position(), Near(Vec3(0, 0, 3)));
}

TEST_F(PhysicsTest, AFastBallBouncesOffAThinWallUnlessTheirLayersAreApart) {
    Load(R"(
        - {name: Wall, position: [5.3, 0, 0], components: [BoxCollider: {size: [0.05, 9, 9]}, ContactLog: {}]}
        - name: Ball
          components: [RigidBody: {useGravity: false}]
          children: [{name: Skin, components: [SphereCollider: {radius: 0.2, bounciness: 0.5}]}]
    )");
    const auto shoot = [this] {
        At("Ball").SetPosition({});
        // At 40 the ball covers 0.8 in one physics step, far more than the wall's 0.05, so it
        // would jump over it if only its end places were tested.
        Find<RigidBody>().SetVelocity({40, 0, 0});
        Run(0.5f);
        return Find<RigidBody>().Velocity();
    };
    // A bounciness of 0.5 gives back half the speed.
    EXPECT_THAT(shoot(), Near(Vec3(-20, 0, 0), 2));
    EXPECT_THAT(Heard("Wall"), ElementsAre("hit Skin"));

    Find("Skin").SetLayer(Layer::Named("Ghost"));
    EXPECT_THAT(shoot(), Near(Vec3(40, 0, 0)));
    EXPECT_THAT(Heard("Wall"), IsEmpty());
}

TEST_F(PhysicsTest, ABodyStandsOnTheCollidersOfItsChildren) {
    LoadGround();
    Load(R"(
        - name: Bench
          position: [0, 3, 0]
          components: [RigidBody: {}]
          children:
            - {name: Left, position: [-2, -1, 0], components: [BoxCollider: {}, ContactLog: {}]}
            - {name: Right, position: [2, -1, 0], components: [BoxCollider: {}, ContactLog: {}]}
    )");
    Run(4);
    // The boxes hang 1 below the bench and reach 0.5 further down, so it rests at 1.5.
    EXPECT_THAT(At("Bench").Position(), Near(Vec3(0, 1.5f, 0), 0.1f));
    EXPECT_THAT(Heard("Left"), ElementsAre("hit Ground"));
    EXPECT_THAT(Heard("Right"), ElementsAre("hit Ground"));

    // The resting body has to notice that its colliders have changed; with one box around its own
    // middle it comes to rest at 0.5.
    DestroyNow(&Find("Left"));
    At("Right").SetLocalPosition({0, 0, 0});
    Run(3);
    EXPECT_NEAR(At("Bench").Position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsTest, BodiesHandOnMomentumThroughThePartsThatMeet) {
    Load(R"(
        - name: Mallet
          components: [RigidBody: {useGravity: false}]
          children:
            - {name: Handle, position: [-1, 0, 0], components: [BoxCollider: {}]}
            - {name: Head, components: [SphereCollider: {bounciness: 1}]}
        - {name: Ball, position: [3, 0, 0], components: [SphereCollider: {}, RigidBody: {useGravity: false}, ContactLog: {}]}
    )");
    // Gives both bodies time to come to rest, so the blow has to wake the ball.
    Run(3);
    Find<RigidBody>("Mallet").SetVelocity({6, 0, 0});
    Run(1);
    EXPECT_THAT(Heard("Ball"), ElementsAre("hit Head"));
    EXPECT_THAT(Find<ContactLog>().relativeVelocity, Near(Vec3(6, 0, 0)));
    // With equal masses and a full bounce, the ball takes over the mallet's whole speed.
    EXPECT_THAT(Find<RigidBody>("Ball").Velocity(), Near(Vec3(6, 0, 0), 0.5f));
}

TEST_F(PhysicsTest, AWalkerKnocksASleepingBallAway) {
    LoadGround();
    Load(R"(
        - {name: Ball, position: [0, 0.5, 0], components: [SphereCollider: {}, RigidBody: {}, ContactLog: {}]}
        - {name: Walker, position: [-3, 1, 0], components: [CapsuleCollider: {}, RigidBody: {isKinematic: true}]}
    )");
    Run(3);
    while (At("Walker").Position().x < -0.5f) {
        // The walker is moved by its transform at 4 a second, in small steps, so it pushes the
        // ball instead of appearing inside it.
        At("Walker").SetPosition(At("Walker").Position() + Vec3(4 * Testing::frameTime, 0, 0));
        Step();
    }
    Run(1);
    // The ball may also have noted the ground, so the list is not compared as a whole.
    EXPECT_THAT(Heard("Ball"), testing::Contains("hit Walker"));
    EXPECT_GT(At("Ball").Position().x, 2);
}

}  // namespace
}  // namespace Stage
