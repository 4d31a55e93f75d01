/*
 * Exercises panels that slide in and out, tabs that play an animation before their content changes
 * over, and menu actions that send a request, delete a file or reload a scene. Panels and tabs
 * change over time, so the tests look both during a transition and after it has ended. The request
 * test answers by calling Callback itself, which stands for the reply.
 */
#include "engine/ui/Button.h"
#include "engine/ui/UiFixture.h"
#include "toolkit/ui/NetworkAction.h"
#include "toolkit/ui/PanelsManager.h"
#include "toolkit/ui/TabsManager.h"

namespace Testing {
namespace {

using namespace Helper::UI;

class SlidingPanels : public UiFixture {
protected:
    SlidingPanels() {
        Show(R"(
  - name: Panels
    components: [RectTransform: stretch, PanelsManager, RealTime]
    children:
      - name: First
        components: [RectTransform: stretch, PanelItem]
        children:
          - name: To second
            components:
              - RectTransform: left
              - UiImage
              - ActivatePanelAction: Second
              - Button: {onClick: {call: ActivatePanelAction.Execute}}
      - {name: Second, components: [RectTransform: stretch, PanelItem]}
      - {name: Third, components: [RectTransform: {position: [0, 50], size: [400, 200]}, PanelItem]}
)");
    }

    // Inactive objects are left out by the search, so the names are those of the panels now
    // active, the leaving one included while it slides.
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (const auto& panel : Stage::FindComponents<PanelItem>()) names.push_back(panel->Name());
        return names;
    }
};

TEST_F(SlidingPanels, SlideInFromTheRightAndOutAgainEvenWhileTimeIsStopped) {
    // Scaled time stands still at 0, so the slide has to advance on real time.
    Stage::Time::SetScale(0);
    PanelsManager& manager = game.Find<PanelsManager>();
    EXPECT_THAT(Shown(), testing::ElementsAre("First"));

    hand.Tap("To second");
    // Comes while the slide to Second is under way and is dropped: Third does not appear, then or
    // later.
    manager.ActivatePanel("Third");
    game.Run(0.1f);
    EXPECT_THAT(Shown(), testing::ElementsAre("First", "Second"));
    EXPECT_GT(Box("Second").x, 300);
    // The leaving panel's button must not take taps during the slide.
    EXPECT_FALSE(game.Find<Stage::Button>("To second").IsReachable());

    game.Run(0.3f);
    EXPECT_THAT(Shown(), testing::ElementsAre("Second"));
    EXPECT_THAT(Box("Second"), Is(0, 0, 1000, 500));

    // Index 1 is the panel already shown, and -1 and 3 lie outside the three panels. Had one of
    // them begun a slide, the call for panel 0 that follows would be dropped.
    for (const int ignored : {-1, 1, 3}) manager.ActivatePanel(ignored);
    manager.ActivatePanel(0);
    game.Run(0.4f);
    EXPECT_THAT(Shown(), testing::ElementsAre("First"));
    EXPECT_TRUE(game.Find<Stage::Button>("To second").IsReachable());
}

TEST_F(SlidingPanels, AreNotSeenInPlaceBeforeTheyHaveSlidIn) {
    // No time is run after the release, so this sees the panel in the very state in which it was
    // activated: already at the right edge of the 1000 wide canvas, not in place for a moment.
    hand.Press(Hand::ScreenPointOf(game.Find("To second")));
    hand.Release();
    ASSERT_TRUE(game.Find("Second").IsActive());
    EXPECT_GT(Box("Second").x, 900);
}

TEST_F(SlidingPanels, ComeToRestWhereTheyWereAuthored) {
    game.Find<PanelsManager>().ActivatePanel("Third");
    game.Run(0.4f);
    // Centred on the 1000 by 500 canvas and raised by 50: x is 500 - 200 = 300 and y is 250 + 50 -
    // 100 = 200.
    EXPECT_THAT(Box("Third"), Is(300, 200, 400, 200));
}

class Tabs : public UiFixture {
protected:
    // Both tabs share their components and children through YAML anchors, so they differ by name
    // alone. The run of 0.3 s outlasts the 0.2 s scaling, so a starting tab is at rest on return;
    // a start of -1 leaves none current.
    TabsManager& ShowTabs(int start) {
        Show(fmt::format(R"(
  - name: Tabs
    components: [TabsManager: {{start: {}, tabs: [A, B]}}]
    children:
      - name: A
        components: &tab [Tab, Scale: {{m_target: 2, m_duration: 0.2}}]
        children: &parts [{{name: Button, components: [Button]}}, {{name: Content}}]
      - {{name: B, components: *tab, children: *parts}}
)",
                         start));
        game.Run(0.3f);
        return game.Find<TabsManager>();
    }
    float ScaleOf(std::string_view tab) const { return game.Find(tab).GetTransform().LocalScale().x; }
};

TEST_F(Tabs, RewindTheOldTabBeforeTheNewOnePlays) {
    TabsManager& tabs = ShowTabs(0);
    EXPECT_EQ(ScaleOf("A"), 2);
    EXPECT_FALSE(game.Find<Stage::Button>("A/Button").interactable);

    tabs.Select(1);
    // Halfway through A's 0.2 s rewind the contents have not yet changed over. The next 0.4 s
    // covers the rest of the rewind and B's own 0.2 s.
    game.Run(0.1f);
    EXPECT_TRUE(game.Find("A/Content").IsActive());
    EXPECT_FALSE(game.Find("B/Content").IsActive());

    game.Run(0.4f);
    EXPECT_EQ(tabs.current(), 1);
    EXPECT_FALSE(game.Find("A/Content").IsActive());
    EXPECT_TRUE(game.Find("B/Content").IsActive());
    EXPECT_EQ(ScaleOf("A"), 1);
    EXPECT_EQ(ScaleOf("B"), 2);
    EXPECT_TRUE(game.Find<Stage::Button>("A/Button").interactable);
}

TEST_F(Tabs, SelectAtOnceWhenNoneIsCurrentAndIgnoreIndicesOutsideThem) {
    TabsManager& tabs = ShowTabs(-1);
    // With two tabs, 2 is just past the end.
    tabs.Select(2);
    tabs.InstantSelect(-2);
    EXPECT_FALSE(game.Find("A/Content").IsActive() || game.Find("B/Content").IsActive());

    // There is no old tab to rewind, so B's content shows without any time being run.
    tabs.Select(1);
    EXPECT_TRUE(game.Find("B/Content").IsActive());
}

// Adds nothing; it gives the layout a concrete type to create by name.
class Request : public NetworkAction {};

using MenuActions = UiFixture;

TEST_F(MenuActions, ARequestLocksItsButtonUntilEitherAnswer) {
    game.Register<Request>();
    Show("  - {name: Send, components: [UiImage, Request, Button: {onClick: {call: Request.Execute}}]}");
    Request& request = game.Find<Request>();
    std::string heard;
    request.onResponse.Join(&request, [&](const std::any& answer) { heard += std::any_cast<std::string>(answer); });
    request.onError.Join(&request, [&](const std::string& error) { heard += error; });

    // An empty error means success and passes the answer on. With "lost" only the error is heard
    // and the answer is dropped, hence "done lost". Either way the button is unlocked.
    for (const char* error : {"", "lost"}) {
        hand.Tap("Send");
        EXPECT_FALSE(game.Find<Stage::Button>().interactable);
        request.Callback(error, std::string("done "));
        EXPECT_TRUE(game.Find<Stage::Button>().interactable);
    }
    EXPECT_EQ(heard, "done lost");
}

TEST_F(MenuActions, DeleteAFileOfTheDataFolderIfItIsThere) {
    Stage::Files::Replace(game.DataFolder() / "old.bytes", "x");
    Show("  - {name: Erase, components: [DeleteFileAction: {persistentDataPath: true, fileName: old.bytes}]}");
    game.Find<MenuAction>().Execute();
    EXPECT_FALSE(std::filesystem::exists(game.DataFolder() / "old.bytes"));
    // The file is gone by now, and a second run must pass quietly.
    EXPECT_NO_THROW(game.Find<MenuAction>().Execute());
}

TEST_F(MenuActions, AReloadLoadsTheActiveSceneAgain) {
    game.AddScene("Page", "[{name: Reload, components: [ReloadCurrentSceneAction]}]");
    game.AddScene("Annexe", "[name: Shelf]");
    Stage::Scenes::Load("Page");
    // Annexe is loaded beside Page and made active, which tells a reload of the active scene from
    // one of the first scene.
    Stage::Scenes::SetActive(*Stage::Scenes::Load("Annexe", Stage::LoadMode::Additive));
    const Stage::Ref<Stage::Object> before = &game.Find("Shelf");

    game.Find<MenuAction>().Execute();
    game.Run(2);
    // The reference turns empty once its object is destroyed, which shows that Shelf was built
    // anew rather than kept. Page is gone as well, since the reload replaces the loaded scenes.
    EXPECT_FALSE(before);
    EXPECT_THAT(Stage::Scenes::Loaded(), testing::ElementsAre(Stage::Scenes::Find("Annexe")));
}

}  // namespace
}  // namespace Testing
