/*
 * Runs the cooking and the checking of content on temporary folders and looks at the resulting
 * files, the report and the log. The fixture catches log entries for the whole test, so that
 * mistakes can be compared as text.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "tools/Check.h"
#include "tools/Cook.h"

namespace {

using namespace Stage;
using namespace Wendrake::Tools;

struct ContentTool : testing::Test {
    Files::TemporaryFolder source;
    Files::TemporaryFolder cooked;
    // Declared before redirection, which writes into it: members are destroyed in reverse order,
    // so the log outlives its writer.
    std::vector<std::string> log;
    Log::Redirection redirection{[this](const Log::Entry& entry) { log.push_back(entry.text); }};
};

TEST_F(ContentTool, CookFollowsTheSourcesAndRemovesOnlyWhatItMade) {
    Files::Replace(source.Path() / "Scenes/Old.yaml", "objects: []");
    // Not made by Cook, so the clean-up in the second run must leave it alone.
    Files::Replace(cooked.Path() / "notes.txt", "mine");
    ASSERT_TRUE(Cook(source.Path(), cooked.Path()));

    std::filesystem::rename(source.Path() / "Scenes/Old.yaml", source.Path() / "Scenes/New.yaml");
    ASSERT_TRUE(Cook(source.Path(), cooked.Path()));
    EXPECT_FALSE(Files::Read(cooked.Path() / "Scenes/Old.yaml"));
    EXPECT_TRUE(Files::Read(cooked.Path() / "Scenes/New.yaml"));
    EXPECT_TRUE(Files::Read(cooked.Path() / "notes.txt"));
}

TEST_F(ContentTool, CheckCountsObjectsAndFailsOnAMistake) {
    // The unnamed parent, its child A, and B make three objects.
    Files::Replace(cooked.Path() / "Scenes/Good.yaml", "objects: [{children: [name: A]}, name: B]");
    std::ostringstream report;
    EXPECT_TRUE(Check(cooked.Path(), report));
    EXPECT_EQ(report.str(), "Good: 3 objects\n");

    Files::Replace(cooked.Path() / "Scenes/Bad.yaml", "objects:\n  - nam: A");
    EXPECT_FALSE(Check(cooked.Path(), report));
    EXPECT_THAT(log, testing::ElementsAre("Scenes/Bad.yaml:2: unknown key 'nam'; did you mean 'name'?"));
}

}  // namespace
