/*
 * Plays the story's pages singly and in a row, through the same leg functions, and checks that
 * saves, restarts, languages and encodings do not get in the way. The single pages are resumed
 * from saves collected during play, or left half way for a new game. The full runs go from the
 * title to the last page in several languages, with the stories cooked anew for the encoding. A
 * last test plays the story twice with one seed and compares notes of the state.
 */
#include "EveryPage.h"
#include "Legs.h"
#include "SampleSources.h"
#include "engine/maths/Random.h"
#include "narrative/files/EngineSettings.h"
#include "narrative/files/StoryFiles.h"
#include "tools/Cook.h"
#include "tools/stories/StoryCookers.h"
#include "world/save/Checkpoint.h"
#include "world/save/GameDataManager.h"
#include "world/text/Language.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;
namespace Narrative = RezazidEruraz::Engine;
using namespace Stage;

fs::path SaveFile(const Game& game) {
    return game.DataFolder() / Wendrake::GameDataManager::dataPath;
}

using Leg = EveryPage;

TEST_P(Leg, IsPlayedOnItsOwnAndFromEachCheckpointAfterARestart) {
    std::map<int, std::string> saves;
    Game game(Seed());
    Player player(game);
    player.Open(scene);
    const std::size_t checkpoints = std::ranges::count_if(FindComponents<Wendrake::Checkpoint>(Inactive::Include),
                                                          [](const auto& point) { return point->id != 0; });

    // As a frame begins, the saves of the last one are on disk.
    Runtime::Current().During(Phase::Input).Join(&Scenes::Active(), [&] {
        // Only the first save at a checkpoint is kept. One that still names another scene is not
        // taken, and the checkpoint is tried again in a later frame.
        if (saves.contains(Player::Checkpoint())) return;
        const bool isOfThisPage = Wendrake::GameDataManager::instance()->CurrentSceneName() == scene;
        if (isOfThisPage) saves[Player::Checkpoint()] = Files::Read(SaveFile(game)).value();
    });
    FinishPage(player, page);
    // One save for each checkpoint with an id other than 0, and one for the start of the page:
    // three such checkpoints make four saves.
    EXPECT_EQ(saves.size(), checkpoints + 1);

    for (const auto& [checkpoint, save] : saves) {
        SCOPED_TRACE(fmt::format("from checkpoint {}", checkpoint));
        game.Restart();
        // The save has to be in place before the launch, as Continue takes up whatever is on disk.
        Files::Replace(SaveFile(game), save);
        player.Launch();
        player.TapButton("Continue");
        player.WaitForScene(scene);
        EXPECT_EQ(Player::Checkpoint(), checkpoint);
        FinishPage(player, page);
    }
}

// What a page has set up in the persistent scene, for a conversation or a camera move, must not outlast it.
TEST_P(Leg, MayBeLeftHalfWayForANewGame) {
    for (const double seconds : {12, 24, 40}) {
        SCOPED_TRACE(fmt::format("left after {} s", seconds));
        Game game;
        Player player(game);
        player.Open(scene);
        // The end is fixed here, in game time, so the seconds count from the opened scene and not
        // from each wait.
        player.isCalledAway = [end = Time::Now() + seconds] { return Time::Now() > end; };
        try {
            PlayLeg(player, page);
        } catch (const Player::CalledAway&) {
            // The exception can come in the middle of a gesture, and a finger left down would
            // disturb what follows.
            player.hand.Release();
        }
        // Once the leg has left its page, there is nothing to leave half way; the longer times are
        // not tried either.
        if (Player::IsPageTurning() || Scenes::Active().Name() != scene) return;

        // The first player's call still holds and would throw at its next wait, so a new one goes
        // on in the same game.
        Player returning(game);
        returning.LeaveForTheTitle();
        returning.TapButton("New game");
        returning.TapButton("Yes");
        FinishPage(returning, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Story, Leg, EveryPage::Pages(), EveryPage::NameOf);

// Hides the sample's cooked stories behind the same ones in the given encoding.
void CookStories(const Game& game, const std::string& encoding) {
    const fs::path settings = Wendrake::Tools::narrativeSettingsSource;
    const Files::TemporaryFolder sources;
    fs::copy(SampleSources() / settings.parent_path(), sources.Path() / settings.parent_path(),
             fs::copy_options::recursive);
    const std::string written = ReadSampleSource(settings.string()).At("encoding").Text();
    std::string text = Files::Read(sources.Path() / settings).value();
    // Only the copy is changed. The first occurrence of the present value is replaced, so the
    // setting must be the first place in the file where that value stands.
    Files::Replace(sources.Path() / settings, text.replace(text.find(written), written.size(), encoding));
    ASSERT_TRUE(Wendrake::Tools::Cook(sources.Path(), game.ContentFolder()));
}

void ChooseLanguage(Player& player, const std::string& language) {
    player.Tap("Extras/Options");
    player.game.Run(1);
    player.Tap("Languages/" + language);
    player.hand.TapKey(Key::Escape);
    player.game.Run(1);
}

using Playthrough = testing::TestWithParam<std::tuple<std::string, std::string>>;

TEST_P(Playthrough, GoesFromTheTitleToTheCreditsWithARestartOnTheWay) {
    const auto& [language, encoding] = GetParam();
    Game game;
    CookStories(game, encoding);
    Player player(game);
    player.Launch();
    ChooseLanguage(player, language);
    player.TapButton("New game");
    for (std::size_t page = 0; page < storyScenes.size(); ++page) {
        // The restart comes before the page in the middle, rounded down: with seven pages, before
        // index 3. FinishPage then goes on from the save.
        if (page == storyScenes.size() / 2) {
            game.Restart();
            player.Launch();
            player.TapButton("Continue");
        }
        FinishPage(player, page);
    }
    // The language was chosen before the restart only, so this also shows that the choice outlasts
    // it.
    EXPECT_EQ(Wendrake::Language::lang(), language);
    EXPECT_EQ(Narrative::EngineSettings::Get(Narrative::Settings::serializationMode), encoding);
}

INSTANTIATE_TEST_SUITE_P(Story, Playthrough,
                         testing::Values(std::tuple("English", "NETBinary"), std::tuple("French", "Protobuf"),
                                         std::tuple("Chinese", "NETBinary")),
                         [](const auto& run) { return std::get<0>(run.param) + "_" + std::get<1>(run.param); });

// The frame, the shared generator, the save, and where every object stands, to the last bit.
void NoteState(const Game& game, std::vector<std::string>& notes) {
    // The bits are drawn from a temporary generator made from the shared one, so that taking notes
    // does not move the shared one on and change the run.
    notes.push_back(fmt::format("frame {}, random {}", Time::FrameCount(), RandomGenerator(Random::Shared()).Bits()));
    notes.push_back(Files::Read(SaveFile(game)).value_or(""));
    const std::function<void(const Transform&)> note = [&](const Transform& transform) {
        const Object& object = transform.GetObject();
        const Vec3 at = transform.Position();
        notes.push_back(fmt::format("{}: {} at {} {} {}", object.Path(), object.IsActive(), at.x, at.y, at.z));
        for (const Transform* child : transform.Children()) note(*child);
    };
    for (const Transform* root : Scenes::Active().Roots()) note(*root);
}

std::vector<std::string> StateAsEachPageTurns(std::uint64_t seed) {
    std::vector<std::string> notes;
    Game game(seed);
    Player player(game);
    player.Launch();
    player.TapButton("New game");
    for (std::size_t page = 0; page < storyScenes.size(); ++page) {
        player.WaitForScene(storyScenes[page]);
        PlayLeg(player, page);
        // One frame after the leg has ended, the notes are taken at the same point in both runs.
        game.Step();
        NoteState(game, notes);
    }
    return notes;
}

TEST(Playthroughs, WithOneSeedPassThroughTheSameStates) {
    constexpr std::uint64_t seed = 7;
    const std::vector<std::string> first = StateAsEachPageTurns(seed);
    const std::vector<std::string> second = StateAsEachPageTurns(seed);
    // Equal lengths are required first, so that the loop stays within both lists. It stops at the
    // first difference, which is the one nearest to the cause.
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t note = 0; note < first.size(); ++note) ASSERT_EQ(first[note], second[note]);
}

}  // namespace
}  // namespace Testing
