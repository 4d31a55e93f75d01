#include <thread>

#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "narrative/files/StoryFiles.h"
#include "support/Game.h"
#include "world/flow/SceneController.h"
#include "world/save/GameDataManager.h"

namespace Testing {
namespace {

using namespace Stage;
using RezazidEruraz::Engine::StoryFiles;
using Wendrake::GameDataManager;
using Wendrake::SceneController;

// The sample as it runs in a window, where frames go on while the workers work: the thread sanitizer's case.
class BackgroundWork : public testing::Test {
protected:
    BackgroundWork() {
        // No sound device: the sanitizer cannot see how the sound library orders the work of its own thread.
        setenv("ALSOFT_DRIVERS", "none", true);
        runtime.emplace(
            RuntimeOptions{
                .contentFolders = {Files::ProgramFolder() / "content"}, .dataFolder = data.Path(), .headless = false},
            Wendrake::GameTypes());
        Scenes::Load(SceneController::persistentScene);
        StepUntil([] { return Scenes::Active().Name() == "Title"; });
    }
    ~BackgroundWork() override {
        runtime.reset();
        EXPECT_EQ(Log::ErrorCount(), earlierErrors);
    }

    void StepUntil(const std::function<bool()>& isDone) {
        constexpr int mostFrames = 20000;
        for (int frame = 0; !isDone(); ++frame) {
            if (frame == mostFrames) throw std::runtime_error("The work never ended");
            runtime->Step(frameTime);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    const decltype(Log::ErrorCount()) earlierErrors = Log::ErrorCount();
    Files::TemporaryFolder data;
    std::optional<Runtime> runtime;
};

TEST_F(BackgroundWork, ScenesAreParsedStoriesDecodedAndSavesWrittenAllAtOnce) {
    const StoryFiles stories;
    for (const std::string scene : {"5_Aveugle", "15_Lovers", "3_Paradise"}) {
        ASSERT_TRUE(SceneController::instance()->FadeAndLoadScene(scene, 0.1f, Color(), false));
        auto loading = stories.LoadObjectsAsync("Maud/Tune", 0);
        StepUntil([&] {
            const bool isLoading = SceneController::instance()->IsBusy();
            if (!loading->IsDone()) return false;
            // The main thread decodes too, as it does when a story starts.
            EXPECT_EQ(loading->Take().size(), stories.LoadObjects("Maud/Tune", 0).size());
            loading = stories.LoadObjectsAsync("Maud/Tune", 0);
            GameDataManager::instance()->Save();
            return !isLoading;
        });
        EXPECT_EQ(Scenes::Active().Name(), scene);
    }

    ASSERT_TRUE(GameDataManager::instance()->Load());
    StepUntil([] { return !SceneController::instance()->IsBusy(); });
    EXPECT_EQ(Scenes::Active().Name(), "3_Paradise");
}

}  // namespace
}  // namespace Testing
