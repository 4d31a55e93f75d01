/*
 * Checks how a label takes its text from the language table, changes its case, reveals it bit by
 * bit and fills in placeholders. Load sets up the table before the scene, and the tests then
 * switch language, step time or update parts and compare the resulting content. The part of a text
 * not yet revealed stays in the content inside a transparent colour tag.
 */
#include <gmock/gmock.h>

#include "support/Game.h"
#include "toolkit/ui/EditableText.h"
#include "toolkit/ui/TwoLanguages.h"

namespace Helper::UI {
namespace {

using Testing::TwoLanguages;

class LocalisedText : public testing::Test {
protected:
    MultilangText& Load(std::string_view components) {
        game.Register<TwoLanguages>();
        TwoLanguages::Get().texts = {
            {"Summer", "Été"}, {"{n} of {n}", "{n} sur {n}"}, {"最后的灯笼", "La lanterne"}, {"", ""}};
        game.Load(fmt::format("[{{name: Label, components: [{}]}}]", components));
        return game.Find<MultilangText>();
    }

    Testing::Game game;
};

TEST_F(LocalisedText, FollowsItsIndexAndTheLanguageEvenWhileInactive) {
    MultilangText& text = Load("{MultilangText: {forceSize: ForceMaj}}");
    EXPECT_EQ(text.Content(), "SUMMER");

    text.GetObject().SetActive(false);
    TwoLanguages::Get().Switch();
    EXPECT_EQ(text.Content(), "ÉTÉ");

    text.GetObject().SetActive(true);
    text.index = 2;
    text.forceSize = MultilangText::ForceSize::ForceMin;
    game.Step();
    EXPECT_EQ(text.Content(), "la lanterne");
}

TEST_F(LocalisedText, RevealsWholeCharactersAndCarriesOnInANewLanguage) {
    MultilangText& text = Load("{MultilangText: {index: 2, writeProgressivly: true, speed: 8}}");
    int ends = 0;
    text.onEndWrite.Join(&text, [&] { ++ends; });
    text.LauchWriting();
    // At speed 8, 0.0625 s earns half a character, so nothing shows yet. With 0.25 s more the
    // total is 2.5, which reveals two whole characters.
    game.Step(1, 0.0625f);
    EXPECT_EQ(text.Content(), "");
    game.Step(1, 0.25f);
    EXPECT_EQ(text.Content(), "最后<color=#00000000>的灯笼</color>");

    TwoLanguages::Get().Switch();
    // Progress carries over the switch: 0.375 s at speed 8 is three characters, here "La" and the
    // space.
    game.Step(1, 0.0625f);
    EXPECT_EQ(text.Content(), "La <color=#00000000>lanterne</color>");
    game.Run(3);
    EXPECT_EQ(text.Content(), "La lanterne<color=#00000000></color>");
    EXPECT_EQ(ends, 1);

    text.SetIndex(3);
    text.LauchWriting();
    // Text 3 is empty, and its reveal still reports its end.
    game.Step(1, 0.125f);
    EXPECT_EQ(ends, 2);
}

TEST_F(LocalisedText, TheOldRevealAppendsACharacterAtATime) {
    MultilangText& text = Load("{MultilangText: {index: 2, writeProgressivly: true}}");
    // One call for each of the five characters returns false; the sixth finds nothing left and
    // returns true.
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(text.writeOneCharacerOLD());
    EXPECT_TRUE(text.writeOneCharacerOLD());
    EXPECT_EQ(text.Content(), "最后的灯笼");
}

TEST_F(LocalisedText, PlaceholdersHoldTheirValuesUntilTheTextIsReadAgain) {
    MultilangText& text = Load("{MultilangText: {index: 1}}, {EditableText: {parts: [{key: count, target: '{n}'}]}}");
    EditableText& editable = game.Find<EditableText>();
    editable.UpdatePart("count", "3");
    editable.UpdatePart("other", "9");
    game.Step();
    EXPECT_EQ(text.Content(), "3 of 3");
    // The part remembers "3" as what now stands in the text, so that is what gets replaced.
    editable.UpdatePart("count", "33");
    EXPECT_EQ(text.Content(), "33 of 33");

    TwoLanguages::Get().Switch();
    EXPECT_EQ(text.Content(), "{n} sur {n}");
    // An empty value leaves nothing to find, so the "4" that follows has no place to go until the
    // text is read again.
    editable.UpdatePart("count", "");
    editable.UpdatePart("count", "4");
    EXPECT_EQ(text.Content(), " sur ");
}

}  // namespace
}  // namespace Helper::UI
