/*
 * Checks that preferences survive a restart of the game with their values and kinds, and that
 * damaged files, unfitting numbers and failed writes are handled without an exception. Set values
 * are read back after Restart, which also stores what has not been saved yet. Other tests put a
 * preferences.json into the data folder before the first read.
 */
#include <gmock/gmock.h>

#include "engine/core/Preferences.h"
#include "support/Game.h"

namespace {

using namespace Stage;

TEST(StoredPreferences, LastFromRunToRunWithTheirKinds) {
    Testing::Game game;
    Preferences::SetInt("Lives", -3);
    Preferences::SetFloat("Volume", 0.1f);
    // A whole number stored as a float must still read as a float after the trip through text.
    Preferences::SetFloat("Whole", 2);
    Preferences::SetString("Name", "Zoé\n灯");
    Preferences::SetInt("Gone", 1);
    Preferences::Delete("Gone");
    game.Restart();

    EXPECT_EQ(Preferences::Int("Lives"), -3);
    EXPECT_EQ(Preferences::Float("Volume"), 0.1f);
    EXPECT_EQ(Preferences::Float("Whole"), 2);
    EXPECT_EQ(Preferences::String("Name"), "Zoé\n灯");
    // The key exists but holds a string, so the fallback is returned.
    EXPECT_EQ(Preferences::Int("Name", 7), 7);
    EXPECT_FALSE(Preferences::Has("Gone"));

    Preferences::DeleteAll();
    game.Restart();
    EXPECT_FALSE(Preferences::Has("Lives"));
}

TEST(StoredPreferences, ADamagedFileIsLoggedAndReadsAsEmpty) {
    // The three cases are JSON cut off in the middle, valid JSON that is not an object, and
    // nesting deep enough to exhaust the stack of a recursive parser.
    for (const std::string& damaged :
         {std::string(R"({"Lives": 3, "Vol)"), std::string("[3]"), std::string(100'000, '[')}) {
        Testing::Game game;
        Files::Replace(game.DataFolder() / "preferences.json", damaged);
        EXPECT_FALSE(Preferences::Has("Lives"));
        EXPECT_THAT(game.TakeWarnings(), testing::ElementsAre(testing::HasSubstr("damaged")));
    }
}

TEST(StoredPreferences, ANumberThatDoesNotFitItsKindReadsAsTheFallback) {
    Testing::Game game;
    // 4294967296 is 2^32 and would wrap to 0 in 32 bits, and -2147483649 lies one below INT_MIN.
    // 3.4e38 is just under the largest float, while 1e300 and -1e39 are beyond its range.
    Files::Replace(game.DataFolder() / "preferences.json",
                   R"({"globalGama": 1e300, "Far": -1e39, "Lives": 4294967296, "Debt": -2147483649,)"
                   R"( "Most": 2147483647, "Least": -2147483648, "Near": 3.4e38})");
    for (const char* key : {"globalGama", "Far"}) EXPECT_EQ(Preferences::Float(key, 0.5f), 0.5f) << key;
    EXPECT_EQ(Preferences::Float("Near"), 3.4e38f);
    EXPECT_EQ(Preferences::Int("Lives", 7), 7);
    EXPECT_EQ(Preferences::Int("Debt", 7), 7);
    EXPECT_EQ(Preferences::Int("Most"), INT_MAX);
    EXPECT_EQ(Preferences::Int("Least"), INT_MIN);
}

TEST(StoredPreferences, AFailedWriteIsLoggedAndLeavesTheOldFile) {
    Testing::Game game;
    Preferences::SetInt("Lives", 3);
    Preferences::Save();
    // Writes to /dev/full fail as on a full disk. Since new contents go to the draft first, the
    // failure leaves the real file with its 3.
    std::filesystem::create_symlink("/dev/full", game.DataFolder() / "preferences.json.draft");
    Preferences::SetInt("Lives", 4);
    game.Restart();
    EXPECT_THAT(game.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Cannot write")));
    EXPECT_EQ(Preferences::Int("Lives"), 3);
}

}  // namespace
