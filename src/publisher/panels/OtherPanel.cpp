/*
 * Tries the SDK's data address, archive, analytics, word check and channel calls, one per button.
 * For the address, the word check and the archive calls, the press first sets the matching result
 * handler and then makes the call, so the handler is there however soon the answer comes. The
 * answers are written to the log in Chinese and then in English.
 */
#include "publisher/panels/OtherPanel.h"

#include "engine/Stage.h"
#include "engine/formats/Json.h"
#include "engine/services/PublisherSdk.h"
#include "engine/ui/Button.h"

namespace Wendrake {
namespace {

// Storing, reading and clearing share this key, so the three buttons work on the same archive.
constexpr const char* archiveKey = "1";
constexpr const char* testWord = "zz";

void LogAddress(const std::string& address) {
    Stage::Log::Info("url地址：{}", address);
    Stage::Log::Info("URL address:：{}", address);
}

void LogArchive(const std::string& answer) {
    // The whole answer is logged before it is parsed, so it can still be read in the log if
    // parsing fails.
    Stage::Log::Info("游戏数据{}", answer);
    Stage::Log::Info("Game data{}", answer);
    // This archiveKey belongs to PublisherResults and names the member of the JSON answer that
    // holds the text; it is not the "1" above, which is sent with the request.
    const auto data = Stage::Json::Parse(answer)[Stage::PublisherResults::archiveKey].As<std::string>();
    Stage::Log::Info("存档数据{}", data);
    Stage::Log::Info("archived data{}", data);
}

void LogBlockedWords(bool succeeded, bool contains) {
    // Spells the flags with a capital: a query that succeeds and finds nothing logs True, then
    // False.
    const auto spelt = [](bool value) { return value ? "True" : "False"; };
    Stage::Log::Info("查询是否成功：{}      是否包括敏感词：{}", spelt(succeeded), spelt(contains));
    Stage::Log::Info("Query results：{}      Include sensitive words：{}", spelt(succeeded), spelt(contains));
}

}  // namespace

void OtherPanel::Describe(Stage::Type<OtherPanel>& type) {
    type.Field("getQueryGameDateURL", &OtherPanel::getQueryGameDateURL)
        .Field("setGameArchive", &OtherPanel::setGameArchive)
        .Field("getGameArchive", &OtherPanel::getGameArchive)
        .Field("UmCustomEvent", &OtherPanel::UmCustomEvent)
        .Field("UmCustomEvents", &OtherPanel::UmCustomEvents)
        .Field("getBlockedWords", &OtherPanel::getBlockedWords)
        .Field("clearGameArchive", &OtherPanel::clearGameArchive)
        .Field("requestChannelValue", &OtherPanel::requestChannelValue);
}

void OtherPanel::OnStart() {
    Bind(getQueryGameDateURL, [this] {
        Sdk().results.address = {this, LogAddress};
        Sdk().QueryDataAddress("1.0.1");
    });
    Bind(setGameArchive,
         [this] { LoggingArchives().StoreArchive(archiveKey, "存档的游戏数据/Game data to be archived"); });
    Bind(getGameArchive, [this] { LoggingArchives().ReadArchive(archiveKey); });
    Bind(clearGameArchive, [this] { LoggingArchives().ClearArchive(archiveKey); });
    Bind(UmCustomEvent, [] { Sdk().SendAnalytics("CustomEvent"); });
    Bind(UmCustomEvents, [] { Sdk().SendAnalytics("Coin", "100"); });
    Bind(getBlockedWords, [this] {
        Sdk().results.blockedWords = {this, LogBlockedWords};
        Sdk().QueryBlockedWords(testWord);
    });
    Bind(requestChannelValue, [] { Sdk().RequestChannelValue(); });
}

// Returns the SDK with the archive handler already set, so the caller can chain its request and
// can't forget the handler.
Stage::PublisherSdk& OtherPanel::LoggingArchives() {
    Sdk().results.archive = {this, LogArchive};
    return Sdk();
}

}  // namespace Wendrake
