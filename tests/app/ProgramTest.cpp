/*
 * Starts the built program through a shell in a temporary folder and judges it from outside, by
 * exit code, output and screenshot. The constructor writes a small game of two scenes there; `Run`
 * starts the program on it or on the sample content, and `Read` fetches what the run left behind.
 * Runs within one test share the folder, so a later run overwrites `output`.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "engine/core/Files.h"
#include "engine/render/Image.h"
#include "support/Game.h"

namespace Wendrake {
namespace {

using testing::HasSubstr;

// Runs the real program, on content of its own, with no display.
class ProgramTest : public testing::Test {
protected:
    ProgramTest() {
        Write("Game.yaml", "scenes: [First, Faulty]");
        // Holds nothing but the camera, so a screenshot shows plain green.
        Write("Scenes/First.yaml", "objects: [{name: Camera, components: [Camera: {backgroundColor: [0, 1, 0]}]}]");
        // Nothing written here provides "Absent", so loading this scene fails, while a run that
        // stays in First succeeds.
        Write("Scenes/Faulty.yaml", "objects: [{name: Tree, components: [SpriteRenderer: Absent]}]");
    }

    int Run(std::string_view options, std::string_view launcher = "", std::string_view content = ".") const {
        // `launcher` stands behind `env`, so it can hold variable settings, a wrapper command or
        // both. The display variables are removed first, which leaves `xvfb-run` to set its own.
        const std::string command = fmt::format(
            "cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY {} '{}/wendrake' --content '{}' --data-dir data {} >output "
            "2>&1",
            m_folder.Path().string(), launcher, Stage::Files::ProgramFolder().string(), content, options);
        const int status = std::system(command.c_str());
        // A command that did not exit normally gives -1, which passes neither a test for 0 nor one
        // for more than 0.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string Read(std::string_view name) const { return Stage::Files::Read(m_folder.Path() / name).value_or(""); }

private:
    void Write(std::string_view name, std::string_view text) const {
        Stage::Files::Replace(m_folder.Path() / name, text);
    }

    Stage::Files::TemporaryFolder m_folder;
};

TEST_F(ProgramTest, TakesAScreenshotHeadlessAndInAWindow) {
    const std::string onDisplay =
        fmt::format("LSAN_OPTIONS=suppressions='{}' xvfb-run -a", Testing::FixturePath("desktop-leaks.txt").string());
    for (const auto& [options, launcher] : {std::pair("--headless", ""), std::pair("", onDisplay.c_str())}) {
        SCOPED_TRACE(launcher);
        ASSERT_EQ(Run(fmt::format("{} --frames 3 --size 400x300 --screenshot shot.png", options), launcher), 0)
            << Read("output");
        EXPECT_THAT(Read("output"), HasSubstr("Loaded scene 'First'"));
        const Stage::Image shot = Stage::Image::FromPng(Read("shot.png")).value();
        EXPECT_EQ(std::pair(shot.Width(), shot.Height()), std::pair(400, 300));
        EXPECT_EQ(shot.At(200, 150), Stage::Pixel::From(Stage::Colors::green));
    }
}

// The pages where the most components offer aids: the character, crowds, paths, triggers, areas and the camera.
TEST_F(ProgramTest, DrawsTheAuthoringAidsOfTheSampleWithoutAnError) {
    const std::string sample = (Stage::Files::ProgramFolder() / "content").string();
    for (const char* scene : {"Workshop", "4_Village", "6_Lake", "14_Carnaval", "15_Lovers"}) {
        std::string shots[2];
        for (const bool aids : {false, true}) {
            const auto options =
                fmt::format("--headless {} --scene {} --frames 60 --screenshot shot.png", aids ? "--aids" : "", scene);
            ASSERT_EQ(Run(options, "", sample), 0) << Read("output");
            shots[aids] = Read("shot.png");
        }
        // A file that is absent reads as empty, so two runs without a screenshot would count as
        // equal and fail here.
        EXPECT_NE(shots[false], shots[true]) << scene;
    }
}

TEST_F(ProgramTest, FailsWithAMessageThatSaysWhatIsWrong) {
    // Each case names a word that the output must hold. The first has neither a display nor
    // `--headless`; the second names an EGL library that does not exist.
    const struct {
        const char *options, *launcher, *message;
    } cases[] = {
        {"--frames 1", "", "--headless"},
        {"--headless --screenshot shot.png", "SDL_VIDEO_EGL_DRIVER=absent.so", "libgl1-mesa-dri"},
        {"--headless --frames 1 --scene Faulty", "", "Absent"},
        {"--headless --scene Nowhere", "", "Nowhere"},
        {"--headless --screenshot no/folder.png", "", "no/folder.png"},
        {"--headless --size 0x5", "", "--size"},
    };
    for (const auto& [options, launcher, message] : cases) {
        EXPECT_GT(Run(options, launcher), 0) << options;
        EXPECT_THAT(Read("output"), HasSubstr(message));
    }
}

}  // namespace
}  // namespace Wendrake
