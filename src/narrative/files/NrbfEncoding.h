#pragma once

#include "engine/formats/Nrbf.h"
#include "narrative/files/StoryEncoding.h"

namespace RezazidEruraz::Engine {

// The root of a stream of story objects, or of their used flags.
template <class T>
struct ObjectsContainer {
    static constexpr std::string_view storedName = "RezazidEruraz.Engine.ObjectsContainer";
    static void Members(auto& self, auto visit) { visit(Stage::Stored::Property("objects"), self.objects); }

    Stage::Nrbf::ObjectArray<T> objects;
};

// Story files as MS-NRBF streams.
class NrbfEncoding final : public StoryEncoding {
public:
    Infos DecodeInfos(std::string_view bytes) const override;
    std::string EncodeInfos(const Infos& infos) const override;
    std::string EncodeObjects(const FictionObjects& objects) const override;

private:
    FictionObjects DecodeAnyObjects(std::string_view bytes) const override;
};

}  // namespace RezazidEruraz::Engine
