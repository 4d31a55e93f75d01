/*
 * Checks when components get their callbacks, and what scenes, searches, references and transforms
 * do around them. Witness logs its callbacks as warnings, which the fixture's Calls takes out of
 * the log and joins into one line to compare. A test may also put a function into Witness::during
 * to act from inside a callback. Taking the warnings empties them, so an expectation covers what
 * happened since the last take.
 */
#include <gmock/gmock.h>

#include "support/Game.h"
#include "support/Matchers.h"

namespace {

using namespace Stage;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Testing::Near;

// Logs every callback, and lets a test act from inside any of them.
class Witness : public Component {
public:
    // Note logs before it calls this hook, so a callback shows up in the log even when the hook
    // throws or destroys the witness.
    static inline RunState<std::function<void(Witness&, std::string_view)>> during;

    void Note(std::string_view callback) {
        Log::Warning("{} {}", Name(), callback);
        if (*during) (*during)(*this, callback);
    }

private:
    void OnCreate() override {
        Note("create");
        // Starting a sequence on an inactive object is logged as an error, which would disturb the
        // tests that check errors.
        if (GetObject().IsActive()) StartSequence(Linger());
    }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("physics"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    Sequence Linger() {
        co_await NextFrame();
        Note("sequence");
    }
};

struct Lifecycles : testing::Test {
    Lifecycles() { game.Register<Witness>(); }

    std::string Calls() { return fmt::format("{}", fmt::join(game.TakeWarnings(), ", ")); }

    Testing::Game game;
};

TEST_F(Lifecycles, CallbacksComeInTheirOrder) {
    game.Load(R"(
      - {name: A, components: [Witness], children: [{name: Off, components: [Witness: {enabled: false}]}]}
      - {name: Hidden, active: false, components: [Witness]}
      - {name: B, components: [Witness]})");
    EXPECT_EQ(Calls(), "A create, A enable, Off create, B create, B enable");

    // Physics steps are 0.02 seconds apart, so 0.03 seconds hold one of them. Off is disabled on
    // an active object: it gets its create and its sequence, but no enable, start or frame.
    game.Step(1, 0.03f);
    EXPECT_EQ(Calls(),
              "A start, B start, A physics, B physics, A frame, B frame, A sequence, Off sequence, B sequence, A late, "
              "B late");

    // Switching A off and on moves it behind B in the frame order, but does not start it again.
    // Hidden gets its create only now, on its first activation. Destroy waits for the end of the
    // next frame, so B still has its frame and late calls there.
    game.Find("A").SetActive(false);
    game.Find("A").SetActive(true);
    game.Find("Hidden").SetActive(true);
    Destroy(&game.Find("B"));
    EXPECT_EQ(Calls(), "A disable, A enable, Hidden create, Hidden enable");

    // With no time passing, no physics step is due.
    game.Step(1, 0);
    EXPECT_EQ(Calls(),
              "Hidden start, B frame, A frame, Hidden frame, Hidden sequence, B late, A late, Hidden late, B disable, "
              "B destroy");
}

TEST_F(Lifecycles, OnlyOverriddenCallbacksAreListed) {
    struct Idle : Component {};
    struct Busy : Component {
        void OnLateFrame() override {}
    };
    // Heir overrides nothing itself, so its flags show that inherited overrides count too.
    struct Heir : Witness {};
    EXPECT_THAT(TypeOf<Idle>().Callbacks(), testing::FieldsAre(false, false, false));
    EXPECT_THAT(TypeOf<Busy>().Callbacks(), testing::FieldsAre(false, false, true));
    EXPECT_THAT(TypeOf<Heir>().Callbacks(), testing::FieldsAre(true, true, true));
}

TEST_F(Lifecycles, AnythingMayBeDestroyedFromAnyCallback) {
    const std::function<void(Witness&)> blows[] = {
        [](Witness& witness) { DestroyNow(&witness); },
        [](Witness& witness) { DestroyNow(&witness.GetObject()); },
        [](Witness& witness) { DestroyNow(&witness.GetTransform().Root().GetObject()); },
        [](Witness& witness) { Scenes::Unload(&witness.GetObject().GetScene()); },
    };
    // Each of the four blows, from the component alone up to its whole scene, is struck from each
    // of the nine callbacks. Bystander is a sibling that some blows leave alive, so the engine has
    // to go on with its lists after the victim is gone.
    for (const auto& blow : blows) {
        for (const std::string_view moment :
             {"create", "enable", "start", "physics", "frame", "sequence", "late", "disable", "destroy"}) {
            SCOPED_TRACE(moment);
            Ref<Witness> victim;
            *Witness::during = [&](Witness& witness, std::string_view callback) {
                if (witness.Name() != "Victim" || callback != moment) return;
                victim = &witness;
                blow(witness);
                // The witness must stay readable until its callback returns, even though it has
                // just been destroyed.
                EXPECT_EQ(witness.Name(), "Victim");
            };
            Scenes::LoadFromText("Test", R"(objects:
              - children: [{name: Victim, components: [Witness]}, {name: Bystander, components: [Witness]}])");
            game.Step(2);
            // Brings on the disable and destroy moments, which plain frames don't reach. For the
            // earlier moments the victim may be gone already.
            DestroyNow(FindObject("Victim"));
            game.Step();
            EXPECT_FALSE(victim);
            // A blow struck from within disable or destroy must not lead to a second destroy.
            EXPECT_THAT(game.TakeWarnings(), testing::Contains("Victim destroy").Times(1));
            *Witness::during = nullptr;
        }
    }
}

TEST_F(Lifecycles, AStaleReferenceIsAnErrorThatEndsOnlyItsCall) {
    game.Load("[{name: A, components: [Witness]}, {name: B, components: [Witness]}, name: Gone]");
    const Ref<Object> gone = &game.Find("Gone");
    // The delay runs in game time: after 0.4 seconds the object is still there, after 0.5 it is
    // gone.
    Destroy(gone, 0.5f);
    game.Run(0.4f);
    EXPECT_TRUE(gone);
    game.Run(0.1f);
    // A new object must not bring the old reference back to life, even if it were to reuse the
    // same storage.
    Object::Create("Takes its slot");
    EXPECT_FALSE(gone);

    *Witness::during = [gone](Witness& witness, std::string_view callback) {
        if (witness.Name() == "A" && callback == "frame") gone->SetActive(true);
    };
    Calls();
    // The exception ends A's frame call alone: B's frame and A's own late call still follow. The
    // error names the component whose callback was running.
    game.Step(1, 0);
    EXPECT_EQ(Calls(), "A frame, B frame, A late, B late");
    EXPECT_THAT(game.TakeErrors(), ElementsAre("A reference to a destroyed Object was followed [/A:Witness]"));
}

TEST_F(Lifecycles, TimeScaleSlowsGameTimeAndPhysics) {
    game.Load("[{name: A, components: [Witness]}]");
    Time::SetScale(0.5f);
    // Two real seconds at half speed make one second of game time, and physics counts in game
    // time: 1 / 0.02 = 50 steps.
    game.Run(2);
    EXPECT_NEAR(Time::Now(), 1, 1e-4);
    EXPECT_NEAR(Time::RealNow(), 2, 1e-4);
    EXPECT_THAT(game.TakeWarnings(), testing::Contains("A physics").Times(50));
}

TEST_F(Lifecycles, ScenesLoadAloneOrBesideOthersAndKeptObjectsStay) {
    game.AddScene("Meadow", "[name: Flower, name: Bee]");
    game.AddScene("Cave", "[{name: Bat, components: [Witness]}]");
    Scenes::Load("Meadow");
    KeepAcrossLoads(game.Find("Bee"));

    // An asynchronous load takes effect in the next step, early enough for the new components to
    // start in that same frame. An additive load leaves the active scene as it was.
    const SceneRequest cave = Scenes::LoadAsync("Cave", LoadMode::Additive);
    EXPECT_FALSE(cave.IsDone());
    game.Step();
    EXPECT_THAT(Calls(), HasSubstr("Bat start"));
    EXPECT_EQ(Scenes::Active().Name(), "Meadow");
    // New objects go to the active scene, so Echo belongs to Cave and disappears with it below.
    Scenes::SetActive(*cave.Result());
    EXPECT_EQ(Object::Create("Echo")->GetScene().Name(), "Cave");

    Scenes::UnloadAsync("Cave");
    // A request for an unknown scene still finishes, but without a result, so whoever waits for it
    // is not left hanging.
    const SceneRequest nowhere = Scenes::LoadAsync("Meadw");
    game.Step();
    EXPECT_FALSE(FindObject("Echo"));
    EXPECT_TRUE(nowhere.IsDone() && !nowhere.Result());
    EXPECT_THAT(game.TakeErrors(), ElementsAre("Scene 'Meadw' is not in the build; did you mean 'Meadow'?"));

    // A plain load replaces the loaded scenes. Bee survives because it was kept, and whatever
    // holds it is not counted among the loaded scenes.
    Scenes::Load("Cave");
    EXPECT_FALSE(FindObject("Flower"));
    EXPECT_TRUE(FindObject("Bee"));
    EXPECT_EQ(Scenes::Loaded().size(), 1);
}

TEST_F(Lifecycles, SearchesGoInHierarchyOrderAndSeeWhatIsStillToBeCreated) {
    std::size_t seenByTheFirst = 0;
    *Witness::during = [&](Witness& witness, std::string_view callback) {
        // Leaf is the first to be created, yet it must already find Leaf2, whose create is still
        // to come. Bud is inactive and not counted, which makes two.
        if (witness.Name() == "Leaf" && callback == "create") seenByTheFirst = FindComponents<Witness>().size();
    };
    game.Load(R"(
      - name: Tree
        children:
          - {name: Bud, active: false, tag: Green, components: [Witness]}
          - {name: Branch, children: [{name: Leaf, tag: Green, components: [Witness]}]}
      - {name: Leaf2, components: [Witness]})");

    EXPECT_EQ(seenByTheFirst, 2);
    EXPECT_EQ(game.Find("Tree").GetComponentInChildren<Witness>()->Name(), "Leaf");
    // Bud comes before Leaf in the hierarchy, so it is the first hit once inactive objects are
    // included. The other searches here pass over it, even the one for the tag it shares with
    // Leaf.
    EXPECT_EQ(FindComponent<Witness>(Inactive::Include)->Name(), "Bud");
    EXPECT_EQ(FindTagged("Green")->Path(), "/Tree/Branch/Leaf");
    // A path may begin at any depth, unless a leading slash ties it to a root. Branch is a child
    // of Tree, so "/Branch" finds nothing.
    EXPECT_TRUE(FindObject("Branch/Leaf"));
    EXPECT_FALSE(FindObject("/Branch"));
    EXPECT_FALSE(FindObject("Tree/Bud"));
}

TEST_F(Lifecycles, TransformsFollowTheirParents) {
    game.Load(R"(
      - {name: Cart, position: [10, 0, 0], rotation: [0, 90, 0], scale: 2, children: [{name: Rider, position: [0, 0, 1]}]}
      - {name: Shed, active: false, scale: [0, 1, 1]})");
    Transform& cart = game.Find("Cart").GetTransform();
    Transform& rider = game.Find("Rider").GetTransform();
    // The local (0, 0, 1) is doubled by the scale, turned by 90 degrees to (2, 0, 0) and added to
    // the cart's (10, 0, 0).
    EXPECT_THAT(rider.Position(), Near(Vec3(12, 0, 0)));

    // Moving the parent must change the child's version too, or anything that caches the child's
    // pose by it would go stale.
    const auto version = rider.PoseVersion();
    cart.SetPosition({20, 0, 0});
    EXPECT_NE(rider.PoseVersion(), version);
    // Leaving a parent keeps the pose in the world, so the cart's turn and its scale of 2 move
    // into the rider's local values.
    rider.SetParent({});
    EXPECT_THAT(rider.Position(), Near(Vec3(22, 0, 0)));
    EXPECT_THAT(rider.Forward(), Near(Axis::right));
    EXPECT_THAT(rider.LocalScale(), Near(Vec3(2)));

    // The world x of 22 cannot be kept under a parent whose x scale is 0. It has to collapse to 0
    // and not become infinite or NaN.
    rider.SetParent(&game.Find("Shed").GetTransform());
    EXPECT_FALSE(rider.GetObject().IsActive());
    EXPECT_THAT(rider.Position(), Near(Vec3(0)));
    // Making a parent the child of its own child would close a loop in the hierarchy.
    EXPECT_THROW(rider.Parent()->SetParent(&rider), std::invalid_argument);
}

}  // namespace
