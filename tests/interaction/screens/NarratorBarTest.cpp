/*
 * Measures how the narrator's bar follows the width of its text over time, and how it gives way
 * while the cinematic bars are shown.
 */
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "interaction/screens/CinematicBars.h"
#include "narrative/presentation/DialogueStage.h"

namespace Testing {
namespace {

class NarratorBar : public DialogueStage {};

TEST_F(NarratorBar, StretchesToTheWidestLineDrawsBackAndGivesWayToTheCinematicBars) {
    Stage::Screen::SetSize(2400, 1080);
    game.Load("[{template: Persistent/SceneController}, {template: Persistent/CinematicBars}]", "Bars");
    const Stage::RectTransform& bar = game.Find<Stage::RectTransform>("Narrator/Body/Bar");
    SpeechBubble& narrator = Bubble("Narrator");
    narrator.Activate("Short\nA very much longer line, which takes time to come out and to be read", false);
    game.Step(4);
    // The extent belongs to the whole text, so the long second line sets the width from the start,
    // while the narrator is still at "Short".
    const float widest = narrator.displayer()->textComponent()->Layout().Extent().width;
    EXPECT_NEAR(bar.Width(), 0.8f * widest, 0.04f * widest);
    game.Run(1.2f);
    EXPECT_GT(bar.Width(), 0.95f * widest);

    Wendrake::CinematicBars::cinematicBars()->SetReveal(true);
    game.Step();
    EXPECT_EQ(bar.Width(), 0);

    Wendrake::CinematicBars::cinematicBars()->SetReveal(false);
    // The bar had been at 0 and must settle at 0.8 of the widest line, not at the fuller width
    // reached in between.
    game.Run(3);
    EXPECT_NEAR(bar.Width(), 0.8f * widest, 0.04f * widest);
}

}  // namespace
}  // namespace Testing
