#include <gtest/gtest.h>
#include <malloc.h>

#include "Player.h"
#include "engine/assets/Resources.h"
#include "support/StoryScenes.h"
#include "world/flow/SceneController.h"

namespace Testing {
namespace {

using namespace Stage;

struct Holdings {
    std::size_t objects = Scenes::Kept().ObjectCount();
    std::size_t components = FindComponents<Component>(Inactive::Include).size();
    std::size_t resources = Resources::CachedCount();
    // Nothing under the address sanitizer, which has a heap and a leak check of its own.
    std::size_t heapBytes = mallinfo2().uordblks + mallinfo2().hblkhd;
};

// Every page for a moment, and back to the title.
Holdings LeafThrough(Player& player) {
    const auto turnTo = [&](const std::string& scene) {
        constexpr float fadeSeconds = 0.1f;
        Wendrake::SceneController::instance()->FadeAndLoadScene(scene, fadeSeconds, Color(), false);
        player.WaitForScene(scene);
        player.game.Run(2);
    };
    for (const char* scene : storyScenes) turnTo(scene);
    turnTo("Title");
    player.game.TakeInfos();
    player.game.TakeWarnings();

    Holdings holdings;
    for (const Ref<Scene>& scene : Scenes::Loaded()) holdings.objects += scene->ObjectCount();
    return holdings;
}

TEST(SceneSwitches, LeaveNothingBehind) {
    constexpr std::size_t switches = 200;
    constexpr std::size_t heapSlack = 256 * 1024;
    Game game;
    Player player(game);
    player.Launch();
    const Holdings first = LeafThrough(player);
    Holdings last;
    for (std::size_t done = 0; done < switches; done += storyScenes.size() + 1) last = LeafThrough(player);

    EXPECT_EQ(last.objects, first.objects);
    EXPECT_EQ(last.components, first.components);
    EXPECT_EQ(last.resources, first.resources);
    EXPECT_LE(last.heapBytes, first.heapBytes + heapSlack);
    RecordProperty("heapBytes", fmt::format("{} to {}", first.heapBytes, last.heapBytes));
}

}  // namespace
}  // namespace Testing
