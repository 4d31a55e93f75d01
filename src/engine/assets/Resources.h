#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/assets/Reader.h"
#include "engine/assets/Resource.h"

// The files of the content folder. Paths use '/' and never leave the folder: one that tries to reads as missing.
//
// A class is loaded from "<path>.yaml" through its `Codec` (a `Describe` is enough), unless it loads itself:
//
//     static constexpr std::string_view suffix = ".png";
//     static Resource<Picture> Load(const ResourceFile& file);  // throws when the file is damaged
//
// Such a class is media: a scene that names a missing or damaged file of it logs one error and runs on without it.
namespace Stage {

struct ResourceFile {
    std::string path;  // as it was asked for, without the suffix
    std::string name;  // with the suffix: what errors call it
    std::string bytes;
};

template <class T>
concept Media = requires(const ResourceFile& file) {
    T::Load(file);
};

namespace Resources {

// These take a path with its suffix.
std::optional<std::filesystem::path> Locate(std::string_view file);
std::optional<std::string> ReadBytes(std::string_view file);
// Throws `ContentError` when the file is not YAML.
std::optional<Node> ReadYaml(std::string_view file);
// The files below a folder ("" for all) that end in `suffix`, as sorted paths without it.
std::vector<std::string> List(std::string_view folder, std::string_view suffix);

// Drops the cached resources that nothing else holds.
void ReleaseUnused();
std::size_t CachedCount();

namespace Detail {

struct Loader {
    const std::type_info& type;
    std::string_view suffix;
    bool isMedia;
    Resource<void> (*load)(const ResourceFile& file);
};

template <class T>
Resource<void> LoadFile(const ResourceFile& file) {
    if constexpr (Media<T>) {
        return T::Load(file);
    } else {
        const auto resource = std::make_shared<T>();
        Reader().Read(Node::Parse(file.bytes, file.name), *resource);
        return resource;
    }
}

template <class T>
Loader LoaderOf() {
    if constexpr (Media<T>) {
        return {typeid(T), T::suffix, true, &LoadFile<T>};
    } else {
        return {typeid(T), ".yaml", false, &LoadFile<T>};
    }
}

enum class IfMissing { Silent, Report };

Resource<void> Load(std::string_view path, const Loader& loader, IfMissing ifMissing);
Resource<void> LoadNamedBy(const Node& node, const Loader& loader);

}  // namespace Detail

// Cached. Null when the file is missing or damaged, which is logged once.
template <class T>
Resource<T> Load(std::string_view path) {
    return std::static_pointer_cast<T>(
        Detail::Load(path, Detail::LoaderOf<std::remove_const_t<T>>(), Detail::IfMissing::Report));
}

// The same, but a missing file is no error.
template <class T>
Resource<T> Find(std::string_view path) {
    return std::static_pointer_cast<T>(
        Detail::Load(path, Detail::LoaderOf<std::remove_const_t<T>>(), Detail::IfMissing::Silent));
}

}  // namespace Resources
}  // namespace Stage
