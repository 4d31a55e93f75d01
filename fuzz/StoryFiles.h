#pragma once

#include "fuzz/Fuzz.h"
#include "narrative/files/StoryEncoding.h"

namespace Fuzz {

// A story's files in one encoding: its info file and its files of objects, each read as both, and what was read written
// again.
inline void FuzzStoryFiles(std::string_view encodingName, std::string_view bytes) {
    using namespace RezazidEruraz::Engine;
    const StoryEncoding& encoding = StoryEncoding::Named(encodingName);

    Infos infos;
    if (Decodes([&] { infos = encoding.DecodeInfos(bytes); })) {
        Infos again;
        if (!Decodes([&] { again = encoding.DecodeInfos(encoding.EncodeInfos(infos)); })) {
            Fail("the info file written cannot be read back");
        }
        if (again.players != infos.players) Fail("the info file written reads back otherwise");
    }
    FictionObjects objects;
    if (Decodes([&] { objects = encoding.DecodeObjects(bytes); })) {
        const std::string written = encoding.EncodeObjects(objects);
        if (!Decodes([&] { objects = encoding.DecodeObjects(written); }))
            Fail("the objects written cannot be read back");
        if (encoding.EncodeObjects(objects) != written) Fail("the objects written read back otherwise");
    }
}

}  // namespace Fuzz
