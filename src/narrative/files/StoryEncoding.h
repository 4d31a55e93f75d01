#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "narrative/model/IFictionObject.h"

namespace RezazidEruraz::Engine {

// What a story's info file holds.
struct Infos {
    static constexpr std::string_view storedName = "RezazidEruraz.Engine.Infos";
    static void Members(auto& self, auto visit) { visit(Stage::Stored::Field("players", 1), self.players); }

    std::int16_t players = 0;
};

// One of the two ways in which story files are stored. An encoding has no state, and may be used from any thread.
// Decoding throws when the bytes are not what was asked for.
class StoryEncoding {
public:
    // By its name in the settings: "NETBinary" or "Protobuf". Throws for any other.
    static const StoryEncoding& Named(std::string_view mode);

    virtual ~StoryEncoding() = default;

    virtual Infos DecodeInfos(std::string_view bytes) const = 0;
    virtual std::string EncodeInfos(const Infos& infos) const = 0;

    // Every object is a system object or a spoken line.
    FictionObjects DecodeObjects(std::string_view bytes) const;
    virtual std::string EncodeObjects(const FictionObjects& objects) const = 0;

private:
    virtual FictionObjects DecodeAnyObjects(std::string_view bytes) const = 0;
};

}  // namespace RezazidEruraz::Engine
