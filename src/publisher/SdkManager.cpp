/*
 * Carries requests from the game to the Android activity and handles the JSON that comes back. A
 * request is logged and sent by method name through CallActivity; an answer is parsed by
 * ReadMessage, printed or logged, and then acted on. Adverts link the two directions: ShowAd
 * stores a reward under the video id, and AndroidCallBackVesk looks it up by the id in the answer.
 * The sign-in methods are separate and work on a first day kept in the preferences.
 */
#include "publisher/SdkManager.h"

#include <strings.h>

#include "engine/Stage.h"
#include "engine/core/Preferences.h"
#include "engine/formats/Json.h"
#include "engine/services/AndroidActivity.h"
#include "engine/services/PhoneDevice.h"
#include "publisher/NativeMessages.h"
#include "publisher/StoredDate.h"

namespace Wendrake {
namespace {

constexpr std::string_view firstDayKey = "FirstStr";
constexpr int daysInAWeek = 7;

void CallActivity(const std::string& method, const std::optional<std::string>& argument = {}) {
    // Without a current activity the call is dropped silently, and the caller is not told.
    if (Stage::AndroidActivity* activity = Stage::AndroidActivity::Current()) activity->Call(method, argument);
}

std::string LoggedJson(const auto& record) {
    std::string json = Stage::Json::From(record).ToString();
    Stage::Log::Info("sendStr:{}", json);
    return json;
}

template <class Record>
std::optional<Record> ReadMessage(const std::string& message) {
    try {
        // Parsing and conversion both stand inside the try, so malformed JSON and a record that
        // does not fit end alike, in a logged error and no value.
        return Stage::Json::Parse(message).As<Record>();
    } catch (const Stage::SerializationError& error) {
        Stage::Log::Error("The activity's {} cannot be read: {}", Record::storedName, error.what());
        return std::nullopt;
    }
}

std::optional<SdkManager_self::VideoType> ParseVideoType(std::string_view text) {
    for (const auto& [name, value] : Stage::Enumerators<SdkManager_self::VideoType>()) {
        // The sizes are compared first because strncasecmp looks only at the given length:
        // "BannerAdX" would otherwise pass for BannerAd. Case is ignored, so "rewardad" gives
        // RewardAd.
        if (name.size() == text.size() && strncasecmp(name.data(), text.data(), name.size()) == 0)
            return SdkManager_self::VideoType(value);
    }
    return std::nullopt;
}

}  // namespace

void SdkManager_self::Describe(Stage::Type<SdkManager_self>& type) {
    type.Field("isTest", &SdkManager_self::isTest)
        .Operation("ShowLogin", &SdkManager_self::ShowLogin)
        .Operation("ShowExit", &SdkManager_self::ShowExit)
        .Operation("GetGift", &SdkManager_self::GetGift)
        .Operation("ShowToast", &SdkManager_self::ShowToast)
        .Operation("ShowAnalytics", &SdkManager_self::ShowAnalytics)
        .Operation("AndroidCallBackVesk", &SdkManager_self::AndroidCallBackVesk)
        .Operation("AndroidCallBackVeskPay", &SdkManager_self::AndroidCallBackVeskPay)
        .Operation("AndroidCallBackVeskGift", &SdkManager_self::AndroidCallBackVeskGift);
}

void SdkManager_self::ShowAd(VideoType _videoType, Stage::Callback<> _rewardVideoLister, const std::string& um_str,
                             int videoId) {
    const Stage::Platform platform = Stage::PhoneDevice::Current().RunningPlatform();
    if (platform == Stage::Platform::DesktopEditor) {
        Stage::Log::Info("调用播放广告");
        // In the editor the reward runs at once, with no advert, and is not stored.
        return _rewardVideoLister();
    }
    // On other platforms neither an advert nor a reward follows.
    if (platform != Stage::Platform::Android) return;

    const std::string name(Stage::EnumeratorName(_videoType));
    Stage::Log::Info("videoType:{}", name);
    const std::string json = LoggedJson(VideoMessage{.videoType = name, .videoId = videoId, .um_Str = um_str});
    // Stored before the activity is called, so that the answer can find it. try_emplace leaves an
    // existing entry alone, where operator[] with an assignment would replace it.
    m_rewardDic.try_emplace(videoId, std::move(_rewardVideoLister));
    // RewardAd becomes "showRewardAd", so renaming an enumerator also changes the method that is
    // called on the activity.
    const std::string method = "show" + name;
    Stage::Log::Info("{}", method);
    CallActivity(method, json);
}

void SdkManager_self::ShowPay(const std::string& goodsId, int price) const {
    // In test mode the method returns before anything reaches the activity.
    if (isTest) {
        Stage::Log::Info("isTest...调用支付...goodsId:{}", goodsId);
        return Stage::Log::Info("isTest...cpOrderID is NULL....");
    }
    Stage::Log::Info("调用支付");
    // The order id goes out as an empty text, while goodsName and orderID are left unset and so
    // travel as null.
    CallActivity("ShowPay",
                 LoggedJson(PayMessage{.goodsId = goodsId, .price = static_cast<double>(price), .cpOrderID = ""}));
}

void SdkManager_self::RemoveOldOrder(const std::string& oldId) const {
    CallActivity("RemovePayMessage", oldId);
}

void SdkManager_self::ShowLogin() const {
    Stage::Log::Info("调用登录方法");
    CallActivity("ShowLogin");
}

void SdkManager_self::ShowExit() const {
    Stage::Log::Info("调用退出方法");
    CallActivity("ShowExit");
}

void SdkManager_self::GetGift(const std::string& code) const {
    Stage::Log::Info("调用礼包兑换Android：********");  // whoever reads the log could redeem the code
    CallActivity("GetGift", code);
}

void SdkManager_self::ShowToast(const std::string& text) const {
    CallActivity("ShowToast", text);
}

void SdkManager_self::ShowAnalytics(const std::string& text) const {
    CallActivity("ShowAnalytics", text);
}

void SdkManager_self::AndroidCallBackVesk(const std::string& message) {
    const auto video = ReadMessage<VideoMessage>(message);
    if (!video) return;
    video->Print();
    const std::optional<VideoType> videoType = ParseVideoType(video->videoType.value_or(""));
    // A missing type was turned into an empty text above, which matches no enumerator and so ends
    // here too.
    if (!videoType) return Stage::Log::Error("'{}' is no kind of advert", video->videoType.value_or(""));

    Stage::Log::Info("{}", Stage::EnumeratorName(*videoType));
    const auto reward = m_rewardDic.find(video->videoId);
    // Other kinds of advert are only logged. The entry stays in the map, so a further answer with
    // the same id runs the same reward again.
    if (videoType == VideoType::RewardAd && reward != m_rewardDic.end()) reward->second();
}

void SdkManager_self::AndroidCallBackVeskPay(const std::string& messag) const {
    const auto payment = ReadMessage<PayMessage>(messag);
    if (!payment) return;
    payment->Print();
    const std::string order = payment->cpOrderID.value_or("");
    // A null order id and an empty one both stop here, as there is no order to name to the
    // activity.
    if (order.empty()) return Stage::Log::Info("orderID...02:");
    Stage::Log::Info("cpOrderID...01:{}", order);
    RemoveOldOrder(order);
}

void SdkManager_self::AndroidCallBackVeskGift(const std::string& message) const {
    Stage::Log::Info("收到Android层礼包兑换的回调:{}", message);
    const auto gift = ReadMessage<GiftMessage>(message);
    if (!gift) return;
    // An optional without a value is unequal to any text, so a gift without a type is refused as
    // well.
    if (gift->propType != coinsGift) return Stage::Log::Info("礼包兑换失败！");
    Stage::Log::Info("获得golds数目为：{}", gift->propNumber);
}

std::string SdkManager_self::GetFirstTime() const {
    std::string stored = Stage::Preferences::String(firstDayKey);
    // DaysSince serves as the check that the text is a date. The optional is tested for holding a
    // value, so a count of 0 still passes.
    return StoredDate::DaysSince(stored) ? stored : "";
}

void SdkManager_self::SetFirstTime() const {
    Stage::Preferences::SetString(firstDayKey, StoredDate::Today());
}

void SdkManager_self::SetFirstStartTime() const {
    // A readable date is kept, so the count goes on from the first launch; otherwise it begins
    // today.
    if (GetFirstTime().empty()) SetFirstTime();
    Stage::Preferences::SetInt("isFirt", 1);
}

int SdkManager_self::GetSpaceDay() const {
    const double days = StoredDate::DaysSince(GetFirstTime()).value_or(0);
    Stage::Log::Info("{}", days);
    // The fraction is cut off. Days turn at midnight: with a first launch on the 9th at 18:00, the
    // 10th at 06:00 gives 1.25 and so 1, after only twelve hours.
    return static_cast<int>(days);
}

int SdkManager_self::ShowNorDay() const {
    // Gives 0 to 6 for a first day that is not in the future: 9 days give 2. For a negative count
    // the remainder keeps the sign, so -3 gives -3.
    const int day = GetSpaceDay() % daysInAWeek;
    Stage::Log::Info("{}", day);
    return day;
}

void SdkManager_self::ShowCanQian() const {
    const int days = GetSpaceDay();
    Stage::Log::Info("SpaceDay:{}", days);
    // The count starts at 0, so a first launch on the 1st reaches 7, and the clearing, on the 8th.
    if (days < daysInAWeek) return;
    Stage::Log::Info("清除上一周签到数据");
    for (int day = 1; day <= daysInAWeek; ++day) Stage::Preferences::Delete("day_" + std::to_string(day));
}

}  // namespace Wendrake
