/*
 * Drives form widgets on a loaded screen with simulated taps and keys: a list, a multiple choice
 * with conditional rows, and a text field checked against a pattern. Each test shows a YAML
 * layout, lets time run so that rows settle or a typing pause elapses, then reads positions,
 * button locks and active flags. The widgets act on other objects through the calls named in the
 * layout, so many checks look at a target such as Details or Complaint rather than at the widget.
 */
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiFixture.h"
#include "toolkit/ui/InputValidation.h"
#include "toolkit/ui/List.h"
#include "toolkit/ui/ListItem.h"

namespace Testing {
namespace {

using namespace Helper::UI;

class Forms : public UiFixture {
protected:
    // Anchored y grows upwards, so a row hanging below a top anchor has a negative y; the sign is
    // turned to give the distance down from the top.
    float Depth(std::string_view path) const { return -RectOf(path).AnchoredPosition().y; }
    bool IsUnlocked(std::string_view path) const { return game.Find<Stage::Button>(path).interactable; }
    List::Entry Entry(std::string_view path) const { return &game.Find<IListItem>(path); }

    // The layout goes through fmt, so its own braces are doubled; those in the pattern argument,
    // as in \d{3}, are left alone. The pattern lands between single YAML quotes, which keep
    // backslashes but would end at a quote inside it.
    void ShowValidatedField(std::string_view pattern) {
        Show(fmt::format(R"(
  - name: Code
    components:
      - UiImage
      - InputField
      - InputValidation:
          pattern: '{}'
          onShowErrorMessage: {{target: ../Complaint, call: SetActive, with: true}}
          onHideErrorMessage: {{target: ../Complaint, call: SetActive, with: false}}
    children: [{{name: Shown, components: [Text]}}]
  - {{name: Complaint, active: false}}
  - {{name: Submit, components: [Button, InputValidationButton: {{inputs: [../Code]}}]}}
)",
                         pattern));
        hand.Tap("Code");
    }
};

TEST_F(Forms, AListStacksSelectsAndClosesUp) {
    Show(R"(
  - name: List
    components:
      - RectTransform: {anchor: top, size: [200, 0]}
      - List: {onSelection: {target: ../Details, call: ActivationListModule.OnSelection}}
  - {name: A, components: &entry [RectTransform: {size: [50, 40]}, UiImage, Button, NamedListItem]}
  - {name: B, components: *entry}
  - {name: C, components: *entry}
  - {name: Details, components: [ActivationListModule]}
  - {name: Confirm, components: [Button, ConfirmValueButton: {items: [../List]}]}
)");
    List& list = game.Find<List>();
    list.Add(Entry("A"));
    list.Add(Entry("C"));
    list.Insert(Entry("B"), 1);
    game.Run(0.3f);
    // Three rows of 40 on a canvas 500 high: C starts 80 down, so its lower edge is at 500 - 120 =
    // 380. The list also widens each entry from 50 to its own 200.
    EXPECT_THAT(Box("C"), Is(400, 380, 200, 40));
    EXPECT_EQ(RectOf("List").Height(), 120);
    EXPECT_FALSE(IsUnlocked("Confirm"));

    hand.Tap("A");
    hand.Tap("B");
    EXPECT_EQ(list.ValueAsText(), "B");
    // The chosen entry is locked while it stays chosen, and choosing B gives A back.
    EXPECT_TRUE(IsUnlocked("A") && !IsUnlocked("B") && IsUnlocked("Confirm"));
    EXPECT_TRUE(game.Find("Details").IsActive());

    list.RemoveCurrent();
    game.Run(0.3f);
    EXPECT_EQ(Depth("C"), 40);
    EXPECT_FALSE(list.HasValue() || IsUnlocked("Confirm") || game.Find("Details").IsActive());

    list.Clear();
    EXPECT_TRUE(list.items().empty());
    EXPECT_FALSE(game.Find("A").IsActive());
}

TEST_F(Forms, RowsComeAndGoWithAChoiceAndCloseUp) {
    Show(R"(
  - name: Choice
    components: [MultipleChoice: {defaultButton: 1}]
    children:
      - {name: "No", components: [RectTransform: left, UiImage, Button]}
      - {name: "Yes", components: [RectTransform: right, UiImage, Button]}
  - name: Rows
    components: [ReorderablesManager]
    children:
      - {name: First, components: &row [RectTransform: {anchor: top, size: 30}, Reorderable: {startActive: true}]}
      - name: Middle
        components:
          - RectTransform: {anchor: top, size: 50}
          - Reorderable
          - ConditionalItem: {m_conditions: [{item: /Canvas/Choice, not: true, value: "0"}]}
      - {name: Last, components: *row}
)");
    game.Run(0.3f);
    EXPECT_FALSE(IsUnlocked("Yes"));
    EXPECT_TRUE(game.Find("Middle").IsActive());
    // Middle's condition holds while the choice is not "0", so its 50 adds to First's 30. Tapping
    // "No" makes the value "0" and Last closes up to 30.
    EXPECT_EQ(Depth("Last"), 80);

    hand.Tap("No");
    game.Run(0.3f);
    EXPECT_FALSE(game.Find("Middle").IsActive());
    EXPECT_EQ(Depth("Last"), 30);
}

TEST_F(Forms, AFieldComplainsOnlyOnceTheTypingStops) {
    ShowValidatedField(R"(^\d{3}$)");
    const Stage::Object& complaint = game.Find("Complaint");
    for (const char* digit : {"1", "2"}) {
        hand.Type(digit);
        // Each pause is shorter than the delay, and the second digit restarts the count; otherwise
        // the 1.6 seconds in all would bring up the complaint. The later 0.3 takes the pause to
        // 1.1, which is long enough.
        game.Run(0.8f);
        EXPECT_FALSE(complaint.IsActive() || IsUnlocked("Submit"));
    }
    game.Run(0.3f);
    EXPECT_TRUE(complaint.IsActive());

    hand.Type("3");
    game.Step();
    EXPECT_TRUE(!complaint.IsActive() && IsUnlocked("Submit"));

    hand.Type("4");
    // Return has the content judged at once, without the pause.
    hand.TapKey(Stage::Key::Return);
    EXPECT_TRUE(complaint.IsActive() && !IsUnlocked("Submit"));

    game.Find<Stage::InputField>().SetContent("");
    game.Run(1.1f);
    // An empty field draws no complaint, yet it does not unlock Submit either.
    EXPECT_FALSE(complaint.IsActive() || IsUnlocked("Submit"));
}

TEST_F(Forms, APatternThatDoesNotCompileIsAnErrorAndMatchesNothing) {
    ShowValidatedField("(");
    hand.Type("(");
    EXPECT_TRUE(game.Find<InputValidation>().error());
    hand.TapKey(Stage::Key::Return);
    EXPECT_TRUE(game.Find("Complaint").IsActive());
    EXPECT_THAT(game.TakeErrors(), testing::Contains(testing::HasSubstr("Regular expression")));
}

}  // namespace
}  // namespace Testing
