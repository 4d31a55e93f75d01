/*
 * Runs the real program in a window on a virtual X display, driven by shell scripts, and judges it
 * by its exit status and its output. One test clicks on the title until the story starts; the
 * other takes the display away and expects an orderly end. Both work in a temporary folder, where
 * the script, the output and the game's data are kept.
 */
#include <gmock/gmock.h>

#include "Player.h"
#include "engine/render/Screen.h"

namespace Testing {
namespace {

// Starts the game, and clicks at a point of its window until the first page has loaded or a minute has passed.
constexpr std::string_view script = R"(
"$1" --data-dir data >output 2>&1 &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Wendrake$')
for attempt in $(seq 240); do
    grep -q "Loaded scene '2_WhiteTransition'" output && break
    kill -0 $game || break
    xdotool mousemove --window "$window" "$2" "$3" click 1
    sleep 0.25
done
kill $game
wait $game
)";

// Starts the game on a display of its own, and closes the display once the window shows.
constexpr std::string_view closingScript = R"(
Xvfb -displayfd 3 -screen 0 1280x720x24 3>display 2>/dev/null &
server=$!
for attempt in $(seq 100); do [ -s display ] && break; sleep 0.1; done
export DISPLAY=:$(cat display)
"$1" --data-dir data >output 2>&1 &
game=$!
timeout 60 xdotool search --sync --onlyvisible --name '^Wendrake$' >/dev/null
sleep 1
kill $server
for attempt in $(seq 300); do kill -0 $game 2>/dev/null || break; sleep 0.1; done
kill -9 $game 2>/dev/null
wait $game
)";

// From the top left, as the window system counts.
glm::ivec2 WhereANewGameIsOffered() {
    // Plays the title inside the test to learn where the button is: the tap leaves the hand on it.
    // This game is gone again before the program starts.
    Game game;
    Player player(game);
    Stage::Scenes::Load(Stage::Scenes::InBuild().front());
    player.TapButton("New game");
    const Stage::Vec2 point = player.hand.Position();
    // The hand counts from the bottom, the window from the top: on a screen 720 high, a y of 200
    // becomes 520.
    return {point.x, Stage::Screen::Size().y - point.y};
}

TEST(Window, AClickOnTheTitleStartsTheStory) {
    const glm::ivec2 button = WhereANewGameIsOffered();
    const Stage::Files::TemporaryFolder folder;
    Stage::Files::Replace(folder.Path() / "click.sh", script);
    // Without the Wayland variable the game has to open its window on the X display. The program
    // and the two coordinates become $1, $2 and $3 of the script.
    const std::string command = fmt::format(
        "cd '{}' && env -u WAYLAND_DISPLAY LSAN_OPTIONS=suppressions='{}' xvfb-run -a sh click.sh '{}/wendrake' {} {}",
        folder.Path().string(), FixturePath("desktop-leaks.txt").string(), Stage::Files::ProgramFolder().string(),
        button.x, button.y);
    // The script ends by waiting for the game, so its status is the game's own: a crash or a leak
    // report fails here even if the story started.
    EXPECT_EQ(std::system(command.c_str()), 0);
    EXPECT_THAT(Stage::Files::Read(folder.Path() / "output").value_or(""),
                testing::HasSubstr("Loaded scene '2_WhiteTransition'"));
}

TEST(Window, TheGameEndsAsOnAQuitWhenItsDisplayGoesAway) {
    const Stage::Files::TemporaryFolder folder;
    Stage::Files::Replace(folder.Path() / "close.sh", closingScript);
    // No xvfb-run here, as the script starts its own display server in order to kill it under the
    // running game.
    const std::string command = fmt::format(
        "cd '{}' && env -u WAYLAND_DISPLAY LSAN_OPTIONS=suppressions='{}' sh close.sh '{}/wendrake'",
        folder.Path().string(), FixturePath("desktop-leaks.txt").string(), Stage::Files::ProgramFolder().string());
    // A game that still runs about 30 seconds after the display has gone is killed, which gives a
    // status other than 0.
    EXPECT_EQ(std::system(command.c_str()), 0);
    const std::string output = Stage::Files::Read(folder.Path() / "output").value_or("");
    EXPECT_THAT(output, testing::HasSubstr("The display of the window has gone away"));
    EXPECT_THAT(output, testing::HasSubstr("settings.bytes"));
}

}  // namespace
}  // namespace Testing
