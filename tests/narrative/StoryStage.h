/*
 * Runs stories without any real presentation and returns what happened as a list of short strings.
 * The manager tells the audience what comes next; the stage steps the game, takes that offer,
 * writes the line down and selects it in the manager, which moves the story on. At a player's turn
 * it stops and leaves the offer standing for a later choice. What was heard is handed out once, so
 * each call returns just what is new since the last.
 */
#pragma once

#include <gmock/gmock.h>

#include "narrative/driver/FictionStateObject.h"
#include "narrative/driver/Presentation.h"
#include "narrative/driver/StoryManager.h"
#include "narrative/model/Punchline.h"
#include "narrative/rules/Story.h"
#include "support/Stories.h"

namespace Testing {

using namespace RezazidEruraz::Engine;
using Lines = std::vector<std::string>;

// Stands where the bubbles and buttons would, and writes down what it is told.
class Audience : public FictionStateObject, public StoryAnimators, public DisruptionButtons, public LinePacing {
public:
    Lines heard;
    // What the story offers now. Whoever takes it swaps in an empty list, and emptiness is the
    // sign to step the game until the next offer.
    FictionObjects offered;
    bool isPlayerTurn = false;
    std::vector<std::function<void()>> atLineEnd;

private:
    void OnMoveNext(const FictionObjects& objects, bool playerTurn) override {
        offered = objects;
        isPlayerTurn = playerTurn;
    }
    void OnInterruption() override { heard.push_back("(interruption)"); }
    void OnKillStory() override { heard.push_back("(kill)"); }
    void OnEndStory() override { heard.push_back("(end)"); }

    void SetTrigger(const std::string& VPID, float delay, int id) override {
        heard.push_back(fmt::format("({} {} {})", VPID, id == Stage::NameHash("Wave") ? "waves" : "?", delay));
    }
    void AddDisruptionButton(const std::string& text, int) override { heard.push_back("(+" + text + ")"); }
    void RemoveDisruptionButton(int) override { heard.push_back("(-)"); }
    void WhenCurrentLineEnds(std::function<void()> call) override { atLineEnd.push_back(std::move(call)); }
};

// A scene with a story manager and an audience.
class StoryStage {
public:
    explicit StoryStage(const Stories::Options& options = {}) : stories(game, options) {
        // The scene text below names Audience as a component, so the class has to be registered
        // before loading.
        game.Register<Audience>();
        game.Load(R"(
            - name: Rezazid Eruraz Objects
              components: [StoryManager, Audience]
              children:
                - {name: Buttons, children: [{name: Force Button, active: false}]}
        )");
        manager = &game.Find<StoryManager>();
        audience = &game.Find<Audience>();
    }

    Lines Start(std::string_view source, int language = 0) {
        stories.Write("test", source);
        manager->Start("test", language, 3);
        return Listen();
    }

    Lines Choose(std::string_view text) {
        // The list is taken out first because Select may bring a new offer while the loop is still
        // running over the old one. A text that matches no choice selects nothing, and the offer
        // is gone all the same.
        for (const FictionObjectPtr& choice : std::exchange(audience->offered, {})) {
            if (AsLine(choice)->GetText() == text) manager->Select(choice);
        }
        return Listen();
    }

    // Lets lines pass until the story ends or offers choices, which come last, sorted, as "a | b".
    Lines Listen() {
        // The limit of 200 rounds ends the wait for a story that neither finishes nor offers
        // choices, such as an endless loop of silent steps.
        for (int frame = 0; frame < 200 && manager->RunningStory(); ++frame) {
            if (audience->offered.empty()) {
                game.Step();
            } else if (audience->isPlayerTurn) {
                audience->heard.push_back(Choices());
                break;
            } else {
                Speak(std::exchange(audience->offered, {}).front());
            }
        }
        return std::exchange(audience->heard, {});
    }

    Game game;
    Stories stories;
    StoryManager* manager;
    Audience* audience;

private:
    // As the line pacing does, it leaves alone whatever is not a line.
    void Speak(const FictionObjectPtr& line) {
        if (!AsLine(line)) return audience->heard.push_back("(not a line)");
        // The text is noted before Select so that whatever its effects report comes after it. The
        // waiting calls are swapped out before they run, so one that is added meanwhile waits for
        // the next line.
        audience->heard.push_back(AsLine(line)->GetText());
        manager->Select(line);
        for (const auto& call : std::exchange(audience->atLineEnd, {})) call();
    }

    std::string Choices() const {
        Lines texts;
        for (const FictionObjectPtr& choice : audience->offered) texts.push_back(AsLine(choice)->GetText());
        std::ranges::sort(texts);
        return fmt::to_string(fmt::join(texts, " | "));
    }
};

}  // namespace Testing
