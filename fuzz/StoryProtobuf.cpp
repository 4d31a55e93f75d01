// A story's files in the encoding "Protobuf": its info file and its files of objects, each read as both, and what was
// read written again.
#include "fuzz/Fuzz.h"
#include "narrative/files/StoryEncoding.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace RezazidEruraz::Engine;
    const StoryEncoding& encoding = StoryEncoding::Named("Protobuf");
    const std::string_view bytes = Fuzz::Bytes(data, size);

    Infos infos;
    if (Fuzz::Decodes([&] { infos = encoding.DecodeInfos(bytes); })) {
        Infos again;
        if (!Fuzz::Decodes([&] { again = encoding.DecodeInfos(encoding.EncodeInfos(infos)); })) {
            Fuzz::Fail("the info file written cannot be read back");
        }
        if (again.players != infos.players) Fuzz::Fail("the info file written reads back otherwise");
    }
    FictionObjects objects;
    if (Fuzz::Decodes([&] { objects = encoding.DecodeObjects(bytes); })) {
        const std::string written = encoding.EncodeObjects(objects);
        if (!Fuzz::Decodes([&] { objects = encoding.DecodeObjects(written); })) {
            Fuzz::Fail("the objects written cannot be read back");
        }
        if (encoding.EncodeObjects(objects) != written) Fuzz::Fail("the objects written read back otherwise");
    }
    return 0;
}
