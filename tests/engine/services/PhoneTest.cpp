#include "engine/services/DesktopActivity.h"
#include "engine/services/DesktopDevice.h"
#include "engine/services/DesktopPublisherSdk.h"
#include "engine/services/Phone.h"
#include "support/Game.h"
#include "support/Matchers.h"

namespace Stage {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class NativeReceiver : public Component {
public:
    // Makes the method reachable by its name, which the activity's scripted replies use instead of
    // a pointer.
    static void Describe(Type<NativeReceiver>& type) { type.Operation("Hear", &NativeReceiver::Hear); }

    void Hear(const std::string& text) { heard.push_back(text); }

    std::vector<std::string> heard;
};

class PhoneTest : public testing::Test {
protected:
    Testing::Game game;
    Ref<NativeReceiver> receiver = Object::Create("Bridge")->AddComponent<NativeReceiver>();
};

TEST_F(PhoneTest, TheActivityRepliesByNameOnALaterFrameAndOnlyOnAndroid) {
    auto& activity = Phone::Get().Desktop<DesktopActivity>();
    activity.replies["Echo"] = {"Bridge", "Hear"};
    // No object is called Nobody, so this reply finds no receiver and accounts for the single
    // warning expected below.
    activity.replies["Stray"] = {"Nobody", "Hear"};
    AndroidActivity::Current()->Call("Echo", "hello");
    AndroidActivity::Current()->Call("Stray");
    EXPECT_THAT(activity.Calls(), ElementsAre("Echo(hello)", "Stray()"));
    EXPECT_THAT(receiver->heard, IsEmpty());
    game.Step();
    EXPECT_THAT(receiver->heard, ElementsAre("hello"));
    EXPECT_EQ(game.TakeWarnings().size(), 1u);

    Phone::Get().Desktop<DesktopDevice>().platform = Platform::iOS;
    EXPECT_EQ(AndroidActivity::Current(), nullptr);
}

TEST_F(PhoneTest, ThePublisherAnswersAsScriptedAndNotToTheDead) {
    auto& sdk = Phone::Get().Desktop<DesktopPublisherSdk>();
    sdk.results.rewardVideo = sdk.results.archive = {receiver.Get(), &NativeReceiver::Hear};
    sdk.results.redeem = {receiver.Get(),
                          [&](int count, auto, auto message) { receiver->Hear(fmt::format("{} {}", count, message)); }};
    sdk.gifts["SPRING"] = {50, "golds"};

    sdk.ShowVideo();
    // With no advert ready the second video brings no answer, hence a single "1" in the list.
    sdk.advertsReady = false;
    sdk.ShowVideo();
    sdk.Redeem("SPRING");
    // A gift code works once: the first try yields 50, the second 0 and a failure.
    sdk.Redeem("SPRING");
    sdk.StoreArchive("1", "a \"page\"");
    EXPECT_THAT(receiver->heard, IsEmpty());
    game.Step();
    EXPECT_THAT(receiver->heard, ElementsAre("1", "50 success", "0 failure", R"({"gameArchive":"a \"page\""})"));

    // The answer is still pending when its receiver dies, and the step must drop it instead of
    // calling a destroyed component.
    sdk.Redeem("LATE");
    DestroyNow(&receiver->GetObject());
    game.Step();
}

TEST(DesktopDeviceTest, NamesLanguagesInEnglish) {
    EXPECT_EQ(LanguageName("fr", "CA"), "French");
    EXPECT_EQ(LanguageName("zh", ""), "ChineseSimplified");
    EXPECT_EQ(LanguageName("zh", "TW"), "ChineseTraditional");
    EXPECT_EQ(LanguageName("C", ""), "Unknown");
}

}  // namespace
}  // namespace Stage
