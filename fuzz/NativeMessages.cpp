// The JSON messages that the Android activity sends back: a video's, a payment's, a gift's, and the archive answer.
#include "publisher/NativeMessages.h"

#include "engine/formats/Json.h"
#include "engine/services/PublisherSdk.h"
#include "fuzz/Fuzz.h"

namespace {

// A record read is written and read again, as the game and the activity pass it back and forth, and must not change.
template <class Record>
void Read(const Stage::Json& message) {
    Record record;
    if (!Fuzz::Decodes([&] { record = message.As<Record>(); })) return;
    const std::string written = Stage::Json::From(record).ToString();
    Record again;
    if (!Fuzz::Decodes([&] { again = Stage::Json::Parse(written).As<Record>(); })) {
        Fuzz::Fail("a message written cannot be read back");
    }
    if (Stage::Json::From(again).ToString() != written) Fuzz::Fail("a message written reads back otherwise");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Stage::Json message;
    if (!Fuzz::Decodes([&] { message = Stage::Json::Parse(Fuzz::Bytes(data, size)); })) return 0;
    Read<Wendrake::VideoMessage>(message);
    Read<Wendrake::PayMessage>(message);
    Read<Wendrake::GiftMessage>(message);
    Fuzz::Decodes([&] { (void)message[Stage::PublisherResults::archiveKey].As<std::string>(); });
    return 0;
}
