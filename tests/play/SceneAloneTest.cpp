#include <cctype>

#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scenes.h"
#include "support/Game.h"
#include "world/text/Language.h"

namespace Testing {
namespace {

using testing::IsEmpty;

constexpr float secondsAlone = 4;  // of game time: past a page's fade in

// The scenes that the cooked sample's Game.yaml lists, as the game reads them, so that a scene added to the build later
// is in the table too.
std::vector<std::string> ScenesInBuild() {
    const Stage::Runtime runtime({.contentFolders = {Stage::Files::ProgramFolder() / "content"}}, {});
    return Stage::Scenes::InBuild();
}

std::string NameOf(const testing::TestParamInfo<std::string>& scene) {
    // A test's name holds letters, digits and underscores alone.
    const auto isBarred = [](unsigned char c) { return !std::isalnum(c); };
    std::string name = scene.param;
    std::ranges::replace_if(name, isBarred, '_');
    return name;
}

class SceneAlone : public testing::TestWithParam<std::string> {};

// `--scene` starts any scene of the build by itself, a neighbour of the workshop too.
TEST_P(SceneAlone, RunsWithoutAnError) {
    Game game;
    // As the program starts it.
    ASSERT_TRUE(Stage::Scenes::Load(GetParam()));
    Wendrake::Language::Initialise();
    game.Run(secondsAlone);
    EXPECT_THAT(game.TakeErrors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Build, SceneAlone, testing::ValuesIn(ScenesInBuild()), NameOf);

}  // namespace
}  // namespace Testing
