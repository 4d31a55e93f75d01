/*
 * Sets up a scene with real bubbles, buttons and pacing, in which tests play stories and act as
 * the player. A test plays a script, waits until a speaker's bubble shows a given text, and taps
 * buttons by their labels. What is read back is what could be seen on screen, so letters still
 * transparent do not count. The game's clock has to be moved on for lines to appear and choices to
 * follow.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/core/Utf8.h"
#include "engine/ui/Text.h"
#include "narrative/driver/StoryManager.h"
#include "narrative/presentation/FictionButton.h"
#include "narrative/presentation/FictionCharacter.h"
#include "narrative/presentation/FictionDelayer.h"
#include "narrative/presentation/SpeechBubble.h"
#include "narrative/presentation/TextDisplayer.h"
#include "support/Hand.h"
#include "support/Stories.h"

namespace Testing {

using namespace RezazidEruraz::Engine;
using Texts = std::vector<std::string>;

// The letters of a text that are not clear.
inline std::string Legible(const Stage::Text& text) {
    const Stage::StyledText styled = Stage::ParseMarkup(text.Content(), {});
    std::string legible;
    for (std::size_t letter = 0; letter < styled.letters.size(); ++letter) {
        // The letter's tint is laid over the colour of the whole text. If the last two letters of
        // "Hello" have an alpha of 0, the result is "Hel".
        if (styled.tints[letter].Over(text.color).a > 0) Stage::Utf8::Append(legible, styled.letters[letter]);
    }
    // A text that is not running yields nothing, whatever content it still holds.
    return text.IsRunning() ? legible : "";
}

// The sample's narrative objects, with the speakers "Ann" and "Player".
class DialogueStage : public testing::Test {
protected:
    DialogueStage() {
        game.Load(R"(
            - {name: Camera, tag: MainCamera, position: [0, 0, -10], components: [Camera]}
            - template: Persistent/Emotions
            - template: Persistent/Texts
            - template: Persistent/SceneController
            - template: Persistent/Sound
              children: [{name: Manager, components: [AudioManager: {sceneController: /SceneController}]}]
            - {name: Rezazid Eruraz Objects, template: Persistent/Narrative}
            - {name: Ann, template: Figures/Woman, children: [{template: Dialogue/Speaker, with: {id: Ann}}]}
            - {name: Player, template: Figures/Traveller, children: [{template: Dialogue/Speaker}]}
        )");
        // Gives the new objects their first frame before a test uses them.
        game.Step();
    }

    void Play(std::string_view source) {
        stories.Write("test", source);
        Manager().Start("test", 0, 5);
        // Gives the story time to reach its first line. Playing again while a story runs replaces
        // it.
        game.Step(2);
    }

    StoryManager& Manager() { return game.Find<StoryManager>(); }
    CharactersFictionDelayer& Delayer() { return game.Find<CharactersFictionDelayer>(); }
    SpeechBubble& Bubble(std::string_view name) { return *game.Find(name).GetComponentInChildren<SpeechBubble>(); }
    // What stands in a speaker's bubble now.
    std::string Said(std::string_view name) { return Legible(*Bubble(name).displayer()->textComponent()); }
    bool Says(std::string_view name, std::string_view text) {
        // Waits for the complete text, so a line that is still appearing does not match yet. False
        // means that it did not show in time.
        return game.RunUntil([&] { return Said(name) == text; });
    }

    // Sorted, since choices are shuffled.
    Texts Offered() {
        Texts labels;
        // Buttons for disruptions are found here too, so a test that expects an empty list rules
        // them out as well.
        for (const auto& button : Stage::FindComponents<FictionButton>()) labels.push_back(LabelOf(*button));
        std::ranges::sort(labels);
        return labels;
    }

    void Choose(std::string_view label) {
        // Gives buttons that have just appeared time to become ready for the tap.
        game.Run(0.5f);
        for (const auto& button : Stage::FindComponents<FictionButton>()) {
            // Leaves the loop at once, as the tap may remove the buttons it is running over.
            if (LabelOf(*button) == label) return hand.Tap(button->GetObject());
        }
        // FAIL marks the test as failed and leaves this method, but the calling test goes on.
        FAIL() << label << " is not offered";
    }

    // Declared first because the two members below are built from it; they are also destroyed
    // before it.
    Game game;
    Stories stories{game};
    Hand hand{game};

private:
    static std::string LabelOf(FictionButton& button) {
        return button.GetComponentInChildren<Stage::Text>()->Content();
    }
};

}  // namespace Testing
