#include "engine/services/DesktopAchievements.h"
#include "engine/services/Phone.h"
#include "support/Game.h"
#include "support/Matchers.h"
#include "toolkit/utilities/Social.h"

namespace Helper::Social {
namespace {

using testing::ElementsAre;

class OtherStore : public Social {};

class SocialTest : public testing::Test {
protected:
    Social& Create() { return *Stage::Object::Create("Social")->AddComponent<Social>(); }

    Testing::Game game;
    Stage::DesktopAchievements& service = Stage::Phone::Get().Desktop<Stage::DesktopAchievements>();
};

TEST_F(SocialTest, ReportsFromAStoredTableUntilOneReportSucceeds) {
    game.WriteContent("Data/achievements.bytes", Testing::ReadFixture("stored/achievements.bytes"));
    Social& social = Create();
    const auto complete = [&](const std::string& name) {
        social.CompleteAchievement(name, 100);
        game.Step();
    };
    social.Authenticate();
    complete("FirstLight");  // signed out
    complete("FirstLight");  // not loaded yet
    complete("Unknown");
    service.reachable = false;
    complete("FirstLight");
    service.reachable = true;
    complete("FirstLight");
    complete("FirstLight");
    EXPECT_THAT(service.Calls(),
                ElementsAre("SignIn()", "Load()", "Report(ach.first-light, 100)", "Report(ach.first-light, 100)"));
}

TEST_F(SocialTest, TheScreenNeedsASignInAndWhatIsCompleteIsNotReported) {
    service.achievements = {{"ach.first-light", 100}};
    Social& social = Create();
    for (const bool reachable : {false, true, true}) {
        service.reachable = reachable;
        social.ShowAchievements();
        game.Step(2);
    }
    social.CompleteAchievement("FirstLight", 100);
    EXPECT_THAT(service.Calls(), ElementsAre("SignIn()", "SignIn()", "ShowScreen()", "Load()", "ShowScreen()"));
}

TEST_F(SocialTest, ATableWithoutThisPlatformOrADamagedOneIsAnError) {
    Stage::Object::Create("Store")->AddComponent<OtherStore>();
    game.WriteContent("Data/achievements.bytes", "nonsense");
    Create();
    EXPECT_THAT(game.TakeErrors(),
                ElementsAre(testing::HasSubstr("no identifier for 'OtherStore'"), testing::HasSubstr("damaged")));
}

// Each load of the scene asks its own copy for the screen, and the one copy left remembers what was reported.
TEST_F(SocialTest, AReloadedSceneReachesOneLiveCopyThatKnowsWhatWasReported) {
    game.WriteContent("Data/achievements.bytes", Testing::ReadFixture("stored/achievements.bytes"));
    game.AddScene("Achievements", R"(
        - name: Achievements
          components: [Social, StateMachine: {states: {Showing: {actions: [Call: [call: Social.ShowAchievements]]}}}]
    )");
    for (int load = 0; load < 3; ++load) {
        Stage::Scenes::Load("Achievements");
        game.Step(2);
        game.Find<Social>().CompleteAchievement("FirstLight", 100);
        game.Step();
    }
    EXPECT_EQ(Stage::FindComponents<Social>(Stage::Inactive::Include).size(), 1);
    EXPECT_THAT(service.Calls(), ElementsAre("SignIn()", "ShowScreen()", "Load()", "ShowScreen()",
                                             "Report(ach.first-light, 100)", "ShowScreen()"));
}

// The service answers at the start of the next frame, after a load that is made at once: the scene is loaded again
// while a sign-in, a load of the achievements and a report are under way on the copy that gives way.
TEST_F(SocialTest, WhatTheKeptCopyAskedIsAnsweredToTheCopyOfAReloadedScene) {
    game.WriteContent("Data/achievements.bytes", Testing::ReadFixture("stored/achievements.bytes"));
    game.AddScene("Achievements", "[{name: Achievements, components: [Social]}]");
    const auto social = [&]() -> Social& { return game.Find<Social>(); };
    Stage::Scenes::Load("Achievements");
    social().Authenticate();
    Stage::Scenes::Load("Achievements");  // signing in
    game.Step();
    Stage::Scenes::Load("Achievements");  // loading the achievements
    game.Step();
    social().CompleteAchievement("FirstLight", 100);
    Stage::Scenes::Load("Achievements");  // reporting
    game.Step();
    social().CompleteAchievement("FirstLight", 100);  // struck off by the answer
    game.Step();
    EXPECT_EQ(Stage::FindComponents<Social>(Stage::Inactive::Include).size(), 1);
    EXPECT_THAT(service.Calls(), ElementsAre("SignIn()", "Load()", "Report(ach.first-light, 100)"));
}

}  // namespace
}  // namespace Helper::Social
