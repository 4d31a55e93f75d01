/*
 * Plays the carnival in three parts: the crowd and the football up to the kite, the lanterns, and
 * the piano for the dance. Objects that appear or vanish, such as the kite and the stool, tell
 * each part when it is done.
 */
#include "Legs.h"
#include "Pianos.h"

namespace Testing {
namespace {

// Bounds the game of football: 120 runs of 0.7 seconds make 84 seconds at most.
constexpr int mostRunsAtTheBall = 120;
constexpr int runsBetweenPictures = 8;
constexpr float windHalfWidth = 3;
constexpr float secondsARun = 0.7f;
constexpr float secondsOfWatching = 2;

bool IsShown(std::string_view path) {
    return bool(Stage::FindObject(path));
}

void CrossTheCrowd(Player& player) {
    player.WaitForText("through the crowd");
    player.TakePicture("arrival");
    player.WalkTo("/Crowd");
    player.TakePicture("crowd");
    player.WalkTo("/Pitch", [&] { return player.Reads("Pop all three targets"); });
    player.TakePicture("invitation");
}

void BeBlownBack(Player& player) {
    const float wind = player.game.Find("/Wind").GetTransform().Position().x;
    // The kite can come before the wind has its say, so both end the walk.
    player.WalkTo({wind, 0, -8}, [&] { return player.Reads("The wind wanted a kite") || IsShown("/Kite"); });
    if (IsShown("/Kite")) return;  // a lucky run across the pitch
    player.TakePicture("wind");
    player.WaitFor("the wind to win", [&] { return player.Position().x < wind - windHalfWidth || IsShown("/Kite"); });
}

void PlayFootball(Player& player) {
    for (int run = 0; run < mostRunsAtTheBall && !IsShown("/Kite"); ++run) {
        // Each run is cut short after its time, so that the next sets out for the ball afresh.
        const double end = Stage::Time::Now() + secondsARun;
        player.WalkTo("/Pitch/Ball", [end] { return Stage::Time::Now() > end; });
        if (run % runsBetweenPictures == 0) player.TakePicture("football");
    }
    // Also catches the case where the runs are used up without winning the kite, as the text then
    // does not come.
    player.WaitForText("stand in each ring");
}

void FlyTheKite(Player& player) {
    for (const std::string lantern : {"/Lanterns/First", "/Lanterns/Second", "/Lanterns/Third"}) {
        player.WalkTo(lantern, [&] { return IsShown(lantern + "/Lantern/Glow"); });
        player.TakePicture("kite");
    }
}

void PlayForTheDance(Player& player) {
    player.WaitForText("Oswin waits");
    player.WalkTo({35, 0, -5}, [&] { return player.Reads("ring by the piano"); });
    player.TakePicture("floor");
    // The stool disappears when it is reached, and the piano is played after that.
    player.WalkTo("/Stool", [] { return !IsShown("/Stool"); });
    PlayScreenPiano(player);
    player.WaitForText("Six pairs danced");
    player.game.Run(secondsOfWatching);
    player.TakePicture("dance");
}

}  // namespace

void PlayCarnival(Player& player) {
    // Checkpoint 1 starts at the lanterns and checkpoint 2 at the dance, which is played from any
    // of them.
    if (player.Checkpoint() < 1) {
        CrossTheCrowd(player);
        BeBlownBack(player);
        PlayFootball(player);
    }
    if (player.Checkpoint() < 2) FlyTheKite(player);
    PlayForTheDance(player);
    player.LeaveByTheArch();
}

}  // namespace Testing
