/*
 * Opens the shared popup, answers it by tap or key and records what its callback receives, then
 * checks how it resizes and changes type. The last test looks up fixed messages, where an XML file
 * maps a type to an index in the language table.
 */
#include "engine/formats/Stored.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"
#include "toolkit/ui/HardCodedMessages.h"
#include "toolkit/ui/Popup.h"
#include "toolkit/ui/TwoLanguages.h"

namespace Testing {
namespace {

using Helper::UI::HardCodedMessages::GetMessage;
using Helper::Utilities::Popup;

class Popups : public UiFixture {
protected:
    Popups() { game.Load("- components: [AudioManager]"); }

    // The half second lets the popup finish opening before a test touches it.
    void Open(Popup::Type type, const std::string& message = "Really?") {
        Popup::instance()->Activate(message, type,
                                    {Popup::instance().Get(), [this](bool yes) { answers.push_back(yes); }});
        game.Run(0.5f);
    }

    std::vector<bool> answers;
};

TEST_F(Popups, AnswerOnceAndHide) {
    using enum Popup::Type;
    // Escape refuses a validation box but accepts a message box, which has no other answer. The
    // tap at (5, 5) falls outside the box and counts as a refusal.
    const std::tuple<Popup::Type, std::function<void()>, bool> cases[] = {
        {ValidationBox, [&] { hand.Tap("Box/Confirm"); }, true},
        {ValidationBox, [&] { hand.Tap("Box/Cancel"); }, false},
        {ValidationBox, [&] { hand.Tap(Stage::Vec2(5, 5)); }, false},
        {ValidationBox, [&] { hand.TapKey(Stage::Key::Escape); }, false},
        {MessageBox, [&] { hand.TapKey(Stage::Key::Escape); }, true},
        {MessageBox, [&] { hand.Tap("Box/OK"); }, true},
    };
    for (const auto& [type, answer, expected] : cases) {
        Open(type);
        answer();
        // Arrives while the popup is hiding and must not be recorded a second time. The exchange
        // below empties the list for the next case.
        answer();
        game.Run(0.5f);
        EXPECT_THAT(std::exchange(answers, {}), testing::ElementsAre(expected));
        EXPECT_FALSE(Popup::instance()->IsRunning());
    }
}

TEST_F(Popups, GrowWithTheMessageAndTurnRoundWhileHiding) {
    Open(Popup::Type::ValidationBox, "One line");
    const float boxHeight = RectOf("Box").Height();
    const float lineHeight = RectOf("Box/Message").Height();

    hand.Tap("Box/Confirm");
    // No time has run since the tap, so the popup is still hiding when it is given a new message
    // and type.
    Open(Popup::Type::MessageBox, "Two\nlines");
    // The message has one line more than the first, so the box gains one line height.
    EXPECT_NEAR(RectOf("Box").Height(), boxHeight + lineHeight, 1);
    EXPECT_TRUE(game.Find("Box/OK").IsActive());
    EXPECT_FALSE(game.Find("Box/Confirm").IsActive());
}

TEST_F(Popups, FixedMessagesTakeTheLastOfTheirTypeOrElseTheFirstOfAll) {
    game.Register<TwoLanguages>();
    TwoLanguages::Get().texts = {{"zero"}, {"one"}, {"two"}};
    game.WriteContent("Data/Text/system.xml", "<Other/>");
    EXPECT_EQ(GetMessage("Quit"), "");

    game.WriteContent("Data/Text/system.xml", R"(<Messages>
        <a><type>Erase</type><value>0</value></a>
        <b><type>Quit</type><value>1</value></b>
        <c><type>Quit</type><value>2</value></c>
        <d><type>Broken</type><value>two</value></d></Messages>)");
    // Both entries b and c match; the last one gives index 2, which is "two".
    EXPECT_EQ(GetMessage("Quit"), "two");
    // Types are compared with their case, so nothing matches and the first entry's index 0 is
    // used.
    EXPECT_EQ(GetMessage("quit"), "zero");
    EXPECT_THROW(GetMessage("Broken"), Stage::SerializationError);
}

}  // namespace
}  // namespace Testing
