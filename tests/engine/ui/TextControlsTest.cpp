/*
 * Plays a dropdown and an input field through taps and keys, and checks what they show and report.
 * Each test loads its controls with Show and then acts through the hand. Where handlers are
 * joined, they append to a local list, so one comparison at the end covers both the events and
 * their order.
 */
#include "engine/input/Input.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"

namespace {

using namespace Stage;
using namespace Testing;
using testing::ElementsAre;

using TextControls = UiFixture;

TEST_F(TextControls, ADropdownOpensOverItsNeighboursWhereThereIsRoom) {
    Show(R"(
    - name: Quality
      components:
        - RectTransform: {anchor: bottom, size: [200, 50]}
        - UiImage: {}
        - Dropdown: {options: [Low, Medium, High], value: 9}
      children: [{name: Caption, components: [RectTransform: stretch, Text: {}]}]
    - {name: Neighbour, components: [RectTransform: {size: [400, 300]}, UiImage: {}]}
    )");
    std::vector<int> values;
    Dropdown& dropdown = game.Find<Dropdown>();
    dropdown.onValueChanged.Join(&dropdown, [&](int value) { values.push_back(value); });
    // Index 9 is past the three options, and the last of them is shown.
    EXPECT_EQ(game.Find<Text>("Caption").Content(), "High");

    hand.Tap("Quality");
    // The rows stack up from the control's top edge at 50: High, then Medium at 100 and Low at
    // 150. Low lies over Neighbour, so the tap has to reach the list first.
    EXPECT_THAT(Box("Low"), Is(400, 150, 200, 50));
    hand.Tap("Low");
    EXPECT_EQ(game.Find<Text>("Caption").Content(), "Low");
    EXPECT_FALSE(FindObject("List"));

    hand.Tap("Quality");
    hand.Tap(Vec2(990, 490));
    EXPECT_FALSE(FindObject("List"));

    // Return opens the list, Down goes from Low to Medium and Return picks it. The values 0 and 1
    // also show that the tap outside reported nothing.
    dropdown.Select();
    for (const Key key : {Key::Return, Key::Down, Key::Return}) hand.TapKey(key);
    EXPECT_THAT(values, ElementsAre(0, 1));
}

constexpr std::string_view field = R"(
    - name: Name
      components:
        - RectTransform: {size: [120, 50]}
        - UiImage: {}
        - InputField: {placeholder: Hint, characterLimit: 24}
      children:
        - {name: Hint, components: [RectTransform: stretch, Text: {}]}
        - {name: Typed, components: [RectTransform: stretch, Text: {}]}
    )";

TEST_F(TextControls, AFieldEditsByCharactersWhileItHasTheFocus) {
    Show(field);
    std::vector<std::string> heard;
    InputField& input = game.Find<InputField>();
    input.onValueChanged.Join(&input, [&](const std::string& text) { heard.push_back(text); });
    input.onEndEdit.Join(&input, [&](const std::string& text) { heard.push_back("end " + text); });

    hand.Type("unheard");
    hand.Tap("Name");
    hand.Type("é灯a");
    // The first Backspace removes the whole of 灯; the second, at the start, changes and reports
    // nothing; Delete takes é.
    for (const Key key : {Key::Left, Key::Backspace, Key::Home, Key::Backspace, Key::Delete}) hand.TapKey(key);
    EXPECT_FALSE(game.Find<Text>("Hint").IsEnabled());
    hand.Tap(Vec2(5, 5));
    EXPECT_FALSE(Input::IsTyping());

    // Select alone starts no edit. Return does, with the caret after the a.
    input.Select();
    hand.TapKey(Key::Return);
    hand.Type("b");
    hand.TapKey(Key::Return);
    EXPECT_THAT(heard, ElementsAre("é灯a", "éa", "a", "end a", "ab", "end ab"));
}

TEST_F(TextControls, ALongTextIsCutToTheLimitAndSlidesWithTheCaret) {
    Show(field);
    const Text& shown = game.Find<Text>("Typed");
    hand.Tap("Name");
    hand.Type("abcdefghijklmnopqrstuvwxyz");
    // Of 26 letters the first 24 stay, up to x, and only the stretch near the caret fits the width
    // of 120.
    EXPECT_THAT(shown.Content(), testing::EndsWith("uvwx"));
    EXPECT_LE(shown.PreferredWidth(), 121);
    hand.TapKey(Key::Home);
    EXPECT_THAT(shown.Content(), testing::StartsWith("abcd"));
    EXPECT_LE(shown.PreferredWidth(), 121);

    game.Find("Name").SetActive(false);
    EXPECT_FALSE(Input::IsTyping());
}

}  // namespace
