/*
 * Maps the name of a serialization mode to its encoding, and checks what either encoding has
 * decoded before a story gets it.
 */
#include "narrative/files/StoryEncoding.h"

#include <fmt/format.h>

#include "narrative/files/NrbfEncoding.h"
#include "narrative/files/ProtobufManager.h"
#include "narrative/model/Punchline.h"

namespace RezazidEruraz::Engine {

const StoryEncoding& StoryEncoding::Named(std::string_view mode) {
    static const NrbfEncoding nrbf;
    // Built once and kept until the program ends, so callers may hold on to the reference.
    static const ProtobufManager protobuf;
    if (mode == "NETBinary") return nrbf;
    if (mode == "Protobuf") return protobuf;
    throw std::runtime_error(fmt::format("The serialization mode '{}' is neither NETBinary nor Protobuf", mode));
}

FictionObjects StoryEncoding::DecodeObjects(std::string_view bytes) const {
    FictionObjects objects = DecodeAnyObjects(bytes);
    for (const FictionObjectPtr& object : objects) {
        const IFictionObject& decoded = *object;
        // `typeid` compares the exact class, so being derived from `Node` is not enough to pass.
        if (typeid(decoded) != typeid(CustomPunchline) && !IsSystemObject(decoded)) {
            throw Stage::SerializationError("A story object is neither a Node nor a CustomPunchline");
        }
    }
    return objects;
}

}  // namespace RezazidEruraz::Engine
