#include <cstdio>

#include <gtest/gtest.h>
#include <malloc.h>

#include "Player.h"
#include "engine/assets/Resources.h"
#include "support/StoryScenes.h"
#include "world/flow/SceneController.h"

namespace Testing {
namespace {

using namespace Stage;

// The value of `attribute` in the first element of the XML that begins with `element`; 0 when there is none.
std::size_t Attribute(std::string_view xml, std::string_view element, std::string_view attribute) {
    const std::size_t at = xml.find(element);
    if (at == std::string_view::npos) return 0;
    const std::string key = fmt::format(" {}=\"", attribute);
    const std::size_t value = xml.find(key, at);
    return value == std::string_view::npos ? 0 : std::stoull(std::string(xml.substr(value + key.size(), 24)));
}

// The bytes in use, in every arena: `mallinfo2` counts the main thread's alone, and the workers that parse scenes and
// stories allocate in arenas of their own. Nothing under the address sanitizer, which has a heap and a leak check of
// its own.
std::size_t HeapBytes() {
    char* text = nullptr;
    std::size_t size = 0;
    FILE* stream = open_memstream(&text, &size);
    malloc_info(0, stream);
    std::fclose(stream);
    const std::string xml(text, size);
    std::free(text);
    const std::size_t totals = xml.rfind("<total type=\"fast\"");
    if (totals == std::string::npos) return 0;
    const std::string_view last = std::string_view(xml).substr(totals);
    return Attribute(last, "<system type=\"current\"", "size") - Attribute(last, "<total type=\"fast\"", "size") -
           Attribute(last, "<total type=\"rest\"", "size") + Attribute(last, "<total type=\"mmap\"", "size");
}

struct Holdings {
    std::size_t objects = 0;
    std::size_t components = 0;
    std::size_t resources = 0;
    std::size_t heapBytes = 0;
};

// Every page and the workshop for a moment, and back to the title.
Holdings LeafThrough(Player& player, std::size_t& switches) {
    const auto turnTo = [&](const std::string& scene) {
        constexpr float fadeSeconds = 0.1f;
        Wendrake::SceneController::instance()->FadeAndLoadScene(scene, fadeSeconds, Color(), false);
        player.WaitForScene(scene);
        player.game.Run(2);
        ++switches;
    };
    for (const char* scene : storyScenes) turnTo(scene);
    turnTo("Workshop");
    turnTo("Title");
    player.game.TakeInfos();
    player.game.TakeWarnings();

    Holdings holdings;
    holdings.objects = Scenes::Kept().ObjectCount();
    for (const Ref<Scene>& scene : Scenes::Loaded()) holdings.objects += scene->ObjectCount();
    holdings.components = FindComponents<Component>(Inactive::Include).size();
    holdings.resources = Resources::CachedCount();
    holdings.heapBytes = HeapBytes();
    return holdings;
}

TEST(SceneSwitches, LeaveNothingBehind) {
    // The first round fills what lasts for the run (caches of glyphs, names and shaders); the second may still round
    // some of them up. From then on a round that kept as little as one object with its components would add more than
    // this over the rest of the run.
    constexpr std::size_t heapSlack = 64 * 1024;
    Game game;
    Player player(game);
    player.Launch();
    std::size_t switches = 0;
    const Holdings first = LeafThrough(player, switches);
    const Holdings second = LeafThrough(player, switches);
    Holdings last;
    while (switches < 200) last = LeafThrough(player, switches);

    EXPECT_EQ(last.objects, first.objects);
    EXPECT_EQ(last.components, first.components);
    EXPECT_EQ(last.resources, first.resources);
    EXPECT_LE(last.heapBytes, second.heapBytes + heapSlack);
    EXPECT_LE(second.heapBytes, first.heapBytes + heapSlack);
    RecordProperty("heapBytes", fmt::format("{}, {}, then {}", first.heapBytes, second.heapBytes, last.heapBytes));
}

}  // namespace
}  // namespace Testing
