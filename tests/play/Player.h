#pragma once

#include <functional>
#include <optional>
#include <string>

#include "support/Hand.h"

namespace Testing {

// Someone playing the sample story. They may look at anything, but act only by pointer and keys, on what is on screen.
// Whatever they wait for in vain throws, and so ends the test. Times are seconds of the game.
class Player {
public:
    using Condition = std::function<bool()>;
    struct CalledAway : std::exception {};
    static constexpr float patience = 40;

    explicit Player(Game& game) : game(game), hand(game) {}

    // Starts the game in a scene, and waits for it.
    void Open(std::string_view scene);
    // Starts the game as a player does, and waits for the title.
    void Launch();

    // Answers whether the condition came to hold.
    bool RunUntil(const Condition& condition, float seconds);
    // How long they would wait for something that may take so long.
    float Patience(float seconds) const;
    void WaitFor(std::string_view what, const Condition& condition, float seconds = patience);
    // Until the scene is the active one and the cover has lifted.
    void WaitForScene(std::string_view name);
    // Returns as the page begins to turn.
    void WaitForPageTurn(float seconds = patience);
    // These take a part of a text in English, in any case of its letters, and know it in every language.
    bool Reads(std::string_view text) const { return bool(FindText(text)); }
    bool SeesButton(std::string_view label) const { return bool(FindText(label, true)); }
    void WaitForText(std::string_view text, float seconds = patience);

    // Taps the ground on the way until the traveller stands there, or `until` holds. It waits out any lock.
    void WalkTo(Stage::Vec3 place, const Condition& until = nullptr);
    void WalkTo(std::string_view path, const Condition& until = nullptr);
    // Walks to the object "/Exit" once it is there. Returns as the page begins to turn.
    void LeaveByTheArch();
    // By the pause menu.
    void LeaveForTheTitle();

    // Both wait until a finger can reach it: a control by its label, or any object by its path.
    void TapButton(std::string_view label);
    void Tap(std::string_view path);
    // Between two points of the screen, given as fractions from its bottom left.
    void Swipe(Stage::Vec2 from, Stage::Vec2 to, float seconds = 0.3f);

    // Saves the frame as "<scene>-<number>-<name>.png", when WENDRAKE_PICTURES names a folder.
    void TakePicture(std::string_view name);

    Stage::Vec3 Position() const;
    static bool IsPageTurning();
    // The last one that was reached in this scene.
    static int Checkpoint();

    Game& game;
    Hand hand;
    // For taking up a page that is in an unknown state: what does not come soon is passed over, as it may be done
    // already.
    bool skipsWhatIsMissing = false;
    // Reads a text in whichever language it is shown, not only the game's.
    bool readsAnyLanguage = false;
    // Once it holds, `CalledAway` is thrown in the middle of whatever they wait for.
    Condition isCalledAway = [] { return false; };

private:
    Stage::Ref<Stage::Object> FindText(std::string_view text, bool onControl = false) const;
    void TapWhenInReach(std::string_view what, const std::function<Stage::Ref<Stage::Object>()>& find);
    void GiveUp(std::string_view what);

    int m_pictures = 0;
};

}  // namespace Testing
