#pragma once

#include "narrative/files/StoryEncoding.h"

namespace RezazidEruraz::Engine {

// Story files as protocol buffers. A derived class's members travel in a message nested in that of its base, under a
// sub-type number; the numbers are fixed in StoredClasses.h, so nothing has to be registered at run time.
class ProtobufManager final : public StoryEncoding {
public:
    Infos DecodeInfos(std::string_view bytes) const override;
    std::string EncodeInfos(const Infos& infos) const override;
    std::string EncodeObjects(const FictionObjects& objects) const override;

private:
    FictionObjects DecodeAnyObjects(std::string_view bytes) const override;
};

}  // namespace RezazidEruraz::Engine
