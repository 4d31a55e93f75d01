// The achievements resource: each achievement's name and its identifiers by platform.
#include "fuzz/Fuzz.h"
#include "toolkit/utilities/SerializableValues.h"
#include "toolkit/utilities/Social.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Table = Helper::Serialization::ObjectsContainer<Helper::Social::Social::Achievement>;
    Fuzz::FuzzNrbf<Table>(Fuzz::Bytes(data, size));
    return 0;
}
