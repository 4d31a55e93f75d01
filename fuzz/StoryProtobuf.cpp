// A story's files in the encoding "Protobuf".
#include "fuzz/StoryFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::FuzzStoryFiles("Protobuf", Fuzz::Bytes(data, size));
    return 0;
}
