/*
 * Saves and continues a small game and checks what is on disk, what comes back and what happens
 * when files, scenes or the process itself fail. The fixture's scene has a state machine that
 * shows which checkpoint was restored, and a small participant adds its tags to the record.
 * Setting a checkpoint, or entering a scene that has one, writes the file; Load restores the
 * participants' data and starts a scene switch, which has to finish before the place can be
 * checked. Some tests decode or plant the file directly, so that the manager is not the only
 * witness of its own work.
 */
#include <csignal>
#include <fstream>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/machines/StateMachine.h"
#include "support/Game.h"
#include "support/Matchers.h"
#include "support/Mutations.h"
#include "world/flow/SceneController.h"
#include "world/save/AchievementsPlatform.h"
#include "world/save/Checkpoint.h"
#include "world/save/GameData.h"

namespace {

using namespace testing;
using namespace Wendrake;
using Data = GameDataManager::Data;

class Satchel : public GameData {
public:
    void OnSaveData(Data& data) override { data.Add("Tags", tags); }
    void OnLoadData(const Data& data) override {
        // A record without this key leaves the tags as they are, so a save from before the
        // participant existed does no harm.
        if (const auto* saved = data.Find<std::vector<int>>("Tags")) tags = *saved;
    }

    std::vector<int> tags;
};

struct Save : Test {
    Save() {
        game.Register<Satchel>();
        game.AddScene("Workshop", "[]");
        // Checkpoint 2 is listed before 0 on purpose: a plain entry must choose by id and not by
        // order. Staying in Nowhere means that no checkpoint was restored.
        game.AddScene("4_Village", R"(
          - name: Director
            components:
              - StateMachine: {on: {Gate: Gate, Well: Well}, states: {Nowhere: {}, Gate: {}, Well: {}}}
              - Checkpoint: {id: 2, toRestore: {call: StateMachine.SendEvent, with: Well}}
              - Checkpoint: {id: 0, toRestore: {call: StateMachine.SendEvent, with: Gate}})");
        Launch();
    }

    // Starts a new run on the same data folder, so the file stays while all objects are new. The
    // manager has to be fetched again, because the old one ended with the last run.
    void Launch() {
        game.Restart();
        game.Load(R"(
          - {name: Satchel, components: [Satchel]}
          - template: Persistent/SceneController
          - template: Persistent/Save)",
                  "Persistent");
        manager = GameDataManager::instance();
    }
    void FinishSwitch() {
        game.RunUntil([] { return !SceneController::instance()->IsBusy(); });
    }
    void Enter(const std::string& scene) {
        SceneController::instance()->FadeAndLoadScene(scene);
        FinishSwitch();
    }
    std::string_view Place() { return game.Find<Stage::StateMachine>("Director").ActiveStateName(); }

    std::filesystem::path File() const { return game.DataFolder() / "gdata.bytes"; }
    void Plant(std::string_view bytes) const { std::ofstream(File(), std::ios::binary) << bytes; }
    Data Stored() const { return Stage::Nrbf::Decode<Data>(Stage::Files::Read(File()).value()); }

    Testing::Game game;
    Stage::Ref<GameDataManager> manager;
};

// The tags are set between the two checkpoints and cleared right after the second, so finding 4
// and 5 later shows that the record is taken at the moment of the call, even if it is written
// afterwards.
TEST_F(Save, EnteringSavesAndALaterRunReturnsToTheLastCheckpoint) {
    EXPECT_FALSE(manager->HasSave() || manager->Load());
    Enter("4_Village");
    EXPECT_EQ(Place(), "Gate");
    EXPECT_TRUE(manager->HasSave());
    EXPECT_EQ(Stored().checkpoint(), 0);

    manager->SetCheckpointID(1, "4_Village");
    game.Find<Satchel>().tags = {4, 5};
    manager->SetCheckpointID(2, "4_Village");
    game.Find<Satchel>().tags.clear();

    Launch();
    ASSERT_TRUE(manager->Load());
    // The data is back as soon as Load returns, before the switch has finished, so the new scene
    // can already rely on it.
    EXPECT_THAT(game.Find<Satchel>().tags, ElementsAre(4, 5));
    FinishSwitch();
    EXPECT_EQ(Place(), "Well");

    // Workshop has no checkpoint, so entering it leaves the record on the village. Going back by
    // an ordinary switch starts at checkpoint 0 again, not at the saved 2.
    Enter("Workshop");
    EXPECT_EQ(Stored().ToString(),
              "Data :\n\t- Scene : 4_Village\n\t- Checkpoint : 2\n\t- Additionnal Data :\n\t\t-Tags : [4, 5]");
    Enter("4_Village");
    EXPECT_EQ(Place(), "Gate");
}

TEST_F(Save, ContinuesFromTheFileOfAnotherWriter) {
    Plant(Testing::ReadFixture("stored/save-erased.bytes"));
    EXPECT_FALSE(manager->HasSave());

    Plant(Testing::ReadFixture("stored/save.bytes"));
    ASSERT_TRUE(manager->HasSave() && manager->Load());
    FinishSwitch();
    EXPECT_EQ(Place(), "Well");
    EXPECT_THAT(game.Find<Satchel>().tags, ElementsAre(Stage::NameHash("MetKeeper"), Stage::NameHash("Lit")));
}

// The scene exists, so the save counts and the switch runs, but no checkpoint matches. The stored
// id must stay as it was; falling back to 0 on arrival would overwrite it.
TEST_F(Save, ACheckpointThatTheSceneLacksRestoresAndSavesNothing) {
    for (const int id : {-1, 9}) {
        manager->SetCheckpointID(id, "4_Village");
        ASSERT_TRUE(manager->HasSave() && manager->Load());
        FinishSwitch();
        EXPECT_EQ(Place(), "Nowhere");
        EXPECT_EQ(Stored().checkpoint(), id);
    }
}

// The first two names are no story scenes, so Load refuses them. The torn scene is known, so Load
// accepts it and the failure comes only during the switch. In each case a remembered checkpoint 2
// would wrongly lead the next entry to Well; it has to start at Gate and save 0.
TEST_F(Save, ASaveThatCannotBeContinuedLeavesTheNextEntryToSaveItself) {
    game.AddScene("5_Torn", "[{name: Stray, components: [NoSuchComponent]}]");
    for (const auto& [scene, continuable] : {std::pair("4_Villagf", false), {"Persistent", false}, {"5_Torn", true}}) {
        manager->SetCheckpointID(2, scene);
        EXPECT_EQ(manager->HasSave(), continuable) << scene;
        EXPECT_EQ(manager->Load(), continuable) << scene;
        FinishSwitch();
        EXPECT_THAT(game.TakeErrors(), Not(IsEmpty())) << scene;

        Enter("4_Village");
        EXPECT_EQ(Place(), "Gate") << scene;
        EXPECT_EQ(Stored().scene(), "4_Village") << scene;
        EXPECT_EQ(Stored().checkpoint(), 0) << scene;
    }
}

// The second Load is refused because the switch is running, and it must not clear or replace the
// checkpoint that the first one is waiting to restore.
TEST_F(Save, AContinueAskedAgainDuringItsSwitchStillRestoresTheSavedCheckpoint) {
    manager->SetCheckpointID(2, "4_Village");
    ASSERT_TRUE(manager->Load());
    EXPECT_FALSE(manager->Load());
    FinishSwitch();
    EXPECT_EQ(Place(), "Well");
    EXPECT_EQ(Stored().checkpoint(), 2);
}

TEST_F(Save, AnEraseCountsAtOnce) {
    for (const bool inBackground : {true, false}) {
        for (int id = 0; id < 5; ++id) manager->SetCheckpointID(id, "4_Village");
        // In the second round the five saves are still made with background writing on, and only
        // the erase is made with it off. It must nevertheless come after all of them, or a late
        // write would bring the save back.
        manager->allowMultipleThreading = inBackground;
        manager->SetCheckpointID(GameDataManager::noCheckpoint, "");
        EXPECT_FALSE(manager->HasSave());
    }
}

TEST_F(Save, AFailedWriteIsReportedAndLaterOnesGoOn) {
    // A folder with something in it takes the place of the file, so it can be neither opened for
    // writing nor simply replaced.
    std::filesystem::create_directories(File() / "in the way");
    manager->SetCheckpointID(0, "4_Village");
    EXPECT_FALSE(manager->HasSave());
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("could not be saved")));

    std::filesystem::remove_all(File());
    manager->Save();
    EXPECT_TRUE(manager->HasSave());
}

// The second Satchel adds the key Tags again, and the second manager does not stay on its object.
// The save still succeeds, and the error names the object that came later.
TEST_F(Save, AKeyUsedTwiceIsTheSecondParticipantsError) {
    game.Load("[{name: Second, components: [Satchel, GameDataManager]}]");
    EXPECT_FALSE(game.Find("Second").GetComponent<GameDataManager>());
    manager->SetCheckpointID(0, "4_Village");
    EXPECT_TRUE(manager->HasSave());
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("/Second")));
}

TEST_F(Save, ADamagedFileIsARecordOrNoSave) {
    std::string bytes = Testing::ReadFixture("stored/save.bytes");
    // Without the trailing zero bytes, every shorter prefix lacks a real part of the record.
    // Otherwise a cut within the padding could still be a complete save.
    bytes.resize(bytes.find_last_not_of('\0') + 1);
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        Plant(bytes.substr(0, length));
        ASSERT_FALSE(manager->HasSave() || manager->Load()) << length;
    }
    for (const char* other : {"stored/settings.bytes", "damaged/save-shared-dictionary.bytes"}) {
        Plant(Testing::ReadFixture(other));
        EXPECT_FALSE(manager->HasSave() || manager->Load()) << other;
    }

    // A changed byte may still leave a readable record, so either answer is accepted, but HasSave
    // itself must not throw. The exception after it only tells the helper that the bytes were
    // refused.
    Testing::ExpectToSurviveMutations(bytes, 2000, [this](std::string_view damaged) {
        Plant(damaged);
        bool hasSave = false;
        EXPECT_NO_THROW(hasSave = manager->HasSave());
        if (!hasSave) throw Stage::SerializationError("no save");
    });
}

// This process never starts the background writer, so each child has one of its own.
TEST_F(Save, SurvivesAProcessThatIsKilledWhileSaving) {
    // A large record takes longer to write, which makes it likelier that the kill falls into the
    // middle of a write.
    constexpr int tagCount = 5000;
    Plant(Stage::Nrbf::Encode(Data("4_Village", 0)));
    int savedCheckpoint = 0;
    for (int round = 1; round <= 200; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Ends a child that is never killed, for instance because the parent has failed.
            // Ending this way would not pass the check for SIGKILL.
            alarm(30);
            game.Find<Satchel>().tags.assign(tagCount, round);
            manager->HasSave();
            // Closing the last write end is the signal that the child is ready: the parent's read
            // then returns 0. For this the parent has to close its own copy first, or it would
            // wait forever.
            close(ready[1]);
            do manager->SetCheckpointID(round, "4_Village");
            while (manager->HasSave());
            // Leaves without running the exit handlers and destructors that the child copied from
            // the test process.
            _exit(EXIT_FAILURE);
        }
        close(ready[1]);
        char none;
        EXPECT_EQ(read(ready[0], &none, 1), 0);
        close(ready[0]);
        // A random wait of up to 5 ms lets the kill fall at a different point of the saving in
        // each round.
        std::this_thread::sleep_for(std::chrono::microseconds(Stage::Random::Range(0, 5000)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        // The file must hold either the previous record or this round's, and whole. All tags equal
        // the round that wrote them, so a mixture of two records shows. Checkpoint 0 is the
        // planted record, which has no tags to compare.
        const Data record = Stored();
        ASSERT_THAT(record.checkpoint(), AnyOf(savedCheckpoint, round));
        savedCheckpoint = record.checkpoint();
        if (savedCheckpoint == 0) continue;
        ASSERT_EQ(*record.Find<std::vector<int>>("Tags"), std::vector(tagCount, savedCheckpoint));
    }
}

// The first checkpoint keeps 0 although another scene uses it too. The third cannot have 0 or 1
// and gets 2, while the ids 1 and 7 set in the scene stay.
TEST(Checkpoints, GetIdsThatAreUniqueInTheirScene) {
    Testing::Game game;
    game.Load("[{name: Elsewhere, components: [Checkpoint]}]", "Other");
    game.Load("[{name: Road, components: [Checkpoint, Checkpoint: {id: 1}, Checkpoint, Checkpoint: {id: 7}]}]");
    std::vector<int> ids;
    for (const auto& checkpoint : game.Find("Road").GetComponents<Checkpoint>()) ids.push_back(checkpoint->id);
    EXPECT_THAT(ids, ElementsAre(0, 1, 2, 7));
}

TEST(Achievements, AreAwardedOnceARunToABackEndThatOpensAfterASecond) {
    struct Recorder : AchievementsPlatform::Dummy {
        void Initialize() override { Stage::Log::Warning("open"); }
        void Deinitialize() override { Stage::Log::Warning("close"); }
        void Award(const Achievement& achievement) override { Stage::Log::Warning("{}", achievement.name); }
    };
    // Fetches the database anew each time, because releasing unused resources may drop it and
    // leave a kept reference dangling.
    const auto first = []() -> auto& {
        return AchievementsDatabase::achievementsDatabase().allAchievements.at(0);
    };
    Testing::Game game;
    game.WriteContent("Scriptables/AchievementsDatabase.yaml", "allAchievements: [name: Spark]");
    AchievementsPlatform::SetInstance(std::make_unique<Recorder>());
    game.Load("[{name: Manager, components: [AchievementsManager]}]");
    // At 0.9 s the back end is still closed, and at 1.1 s it has opened. Its warning is left in
    // the log, so that the final check sees the whole order.
    game.Run(0.9f);
    EXPECT_THAT(game.TakeWarnings(), IsEmpty());
    game.Run(0.2f);

    first().Validate();
    // The second Validate must find the achievement already awarded even if the database had to be
    // loaded again, so Spark appears once. The restart closes the back end and starts a run in
    // which it is not validated.
    Stage::Resources::ReleaseUnused();
    first().Validate();
    game.Restart();
    EXPECT_THAT(game.TakeWarnings(), ElementsAre("open", "Spark", "close"));
    EXPECT_FALSE(first().validated);
}

}  // namespace
