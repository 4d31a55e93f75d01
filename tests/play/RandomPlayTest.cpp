#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include "EveryPage.h"
#include "Legs.h"
#include "RandomPlayer.h"
#include "engine/machines/StateMachine.h"
#include "world/flow/SceneController.h"
#include "world/save/GameDataManager.h"

namespace Testing {
namespace {

using namespace Stage;
using Wendrake::SceneController;

constexpr double secondsInEachScene = 5 * 60;

// WENDRAKE_SEED tries another player.
std::uint64_t Seed() {
    return EveryPage::Seed();
}

// A scene in the hands of the random player.
class Ordeal {
public:
    explicit Ordeal(std::string scene) : m_scene(std::move(scene)), m_random(game, Seed() + NameHash(m_scene)) {}

    // Time counts only while the scene is in view and not paused. Whoever leaves it is brought back.
    void Endure(double seconds) {
        constexpr int mostIdleGestures = 500;
        for (int idle = 0; seconds > 0; ++idle) {
            if (idle > mostIdleGestures) throw std::runtime_error("Time stands still for good");
            if (!Scenes::Find(m_scene)) Return();
            const double start = Time::Now();
            m_random.Act();
            if (Time::Now() > start && !Player::IsPageTurning()) {
                seconds -= Time::Now() - start;
                idle = 0;
            }
        }
    }

    // Backs out of whatever menu is open, and lets a page finish turning.
    void Settle() {
        constexpr int mostPresses = 10;
        for (int presses = 0; presses < mostPresses; ++presses) {
            game.RunUntil([] { return !Player::IsPageTurning(); });
            game.Run(1);
            if (Time::Scale() > 0 && !Player::IsPageTurning()) return;
            if (Time::Scale() == 0) player.hand.TapKey(Key::Escape);
        }
        throw std::runtime_error("The back key does not lead back to the game");
    }

    // Plays the page's leg over whatever has been left, with no restart, for at most that long. What the leg expects
    // of an orderly game is not asked for. Answers whether the page turned, and then waits for the next.
    bool PlayProperly(std::size_t page, double seconds) {
        Return();
        // Time is stopped as the page turns, so that its objects stay while the leg runs out.
        auto& onTurn = SceneController::instance()->BeforeSceneFadeOut;
        onTurn.Join(&Scenes::Active(), [](const std::string&, float) { Time::SetScale(0); });
        const double end = Time::RealNow() + seconds;
        const auto isOver = [end] { return Player::IsPageTurning() || Time::RealNow() > end; };
        while (!isOver()) AttemptLeg(page, isOver);
        onTurn.LeaveAll(&Scenes::Active());
        if (!Player::IsPageTurning()) return false;

        Time::SetScale(1);
        player.WaitForScene(SceneAfter(page));
        return true;
    }

    // By the save, where the player has only gone to the title.
    void Return() {
        Settle();
        if (Scenes::Find(m_scene)) return;
        const auto saves = Wendrake::GameDataManager::instance();
        if (saves->CurrentSceneName() != m_scene || !saves->Load()) {
            SceneController::instance()->FadeAndLoadScene(m_scene);
        }
        player.WaitForScene(m_scene);
    }

    Game game{Seed()};
    Player player{game};

private:
    void AttemptLeg(std::size_t page, const Player::Condition& isOver) {
        testing::TestPartResultArray ignored;
        const testing::ScopedFakeTestPartResultReporter reporter(&ignored);
        Player forgiving(game);
        forgiving.skipsWhatIsMissing = true;
        // The random player may have changed the language in the middle of a talk.
        forgiving.readsAnyLanguage = true;
        forgiving.isCalledAway = isOver;
        try {
            PlayLeg(forgiving, page);
        } catch (const std::exception&) {
            // It was called away, or something that it looked for is gone.
        }
        forgiving.hand.Release();
    }

    std::string m_scene;
    RandomPlayer m_random;
};

using RandomPlay = EveryPage;

// Each spell begins further into the page, so that the random player meets all of it.
TEST_P(RandomPlay, LeavesThePageSoThatItCanBeFinished) {
    constexpr int spells = 6;
    constexpr double mostSecondsToFinish = 900;
    Ordeal ordeal(scene);
    ordeal.player.Open(scene);
    ASSERT_TRUE(ordeal.PlayProperly(page, mostSecondsToFinish));
    const double length = Time::RealNow();

    RandomGenerator random(Seed());
    for (int spell = 0; spell < spells; ++spell) {
        ordeal.PlayProperly(page, length * (spell + random.Value()) / (spells + 1));
        ordeal.Endure(secondsInEachScene / spells);
        if (ordeal.PlayProperly(page, mostSecondsToFinish)) continue;
        ordeal.player.TakePicture("stuck");
        FAIL() << "No way on after spell " << spell << ", in the state "
               << ordeal.game.Find<StateMachine>("/Director").ActiveStateName();
    }
}

INSTANTIATE_TEST_SUITE_P(Story, RandomPlay, EveryPage::Pages(), EveryPage::NameOf);

TEST(RandomPlayElsewhere, LeavesTheTitleSoThatAGameCanBeBegun) {
    constexpr int mostKeys = 10;
    Ordeal ordeal("Title");
    Player& player = ordeal.player;
    player.Launch();
    ordeal.Endure(secondsInEachScene);
    for (int keys = 0; keys < mostKeys && Scenes::Active().Name() == "Title"; ++keys) {
        player.hand.TapKey(player.SeesButton("New game") ? Key::Return : Key::Escape);
        ordeal.game.Run(3);
    }
    EXPECT_NE(Scenes::Active().Name(), "Title");
}

TEST(RandomPlayElsewhere, LeavesTheWorkshopWithAWayOut) {
    Ordeal ordeal("Workshop");
    ordeal.player.Open("Workshop");
    ordeal.Endure(secondsInEachScene);
    ordeal.Return();
    ordeal.player.LeaveForTheTitle();
}

TEST(RandomPlayElsewhere, BreaksNothingInThePublishersPanels) {
    for (const char* scene : {"SdkPanels", "main", "ExampleAD", "ExamplePay", "ExampleGift"}) {
        SCOPED_TRACE(scene);
        Game game(Seed());
        RandomPlayer random(game, Seed());
        while (Time::RealNow() < secondsInEachScene) {
            if (!Scenes::Find(scene)) Scenes::Load(scene);
            random.Act();
        }
        // The publisher's layer reports a logout and a change of account at the level of errors.
        EXPECT_THAT(game.TakeErrors(), testing::Each(testing::ContainsRegex("succeeded|成功")));
    }
}

}  // namespace
}  // namespace Testing
