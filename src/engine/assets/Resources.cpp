/*
 * Finds files in the content folders, decodes them and caches the results. Load and LoadNamedBy
 * both go through LoadOrThrow, which answers from the cache or else reads, decodes and stores.
 * They differ in what a failure becomes: Load logs it and returns null, while LoadNamedBy does
 * that for media only and lets the error through for the rest.
 */
#include "engine/assets/Resources.h"

#include <map>
#include <set>
#include <typeindex>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/core/Runtime.h"

namespace Stage::Resources {
namespace {

namespace fs = std::filesystem;

using Key = std::pair<std::string, std::type_index>;

// The type is part of the key, so one path can be cached as two types side by side. Only
// successful loads get in; a missing file is looked for again at each request.
RunState<std::map<Key, Resource<void>>> cache;
RunState<std::set<Key>> beingLoaded;
RunState<std::set<std::string>> reportedFiles;

std::string FileOf(std::string_view path, const Detail::Loader& loader) {
    return std::string(path).append(loader.suffix);
}

void ReportOnce(const std::string& file, std::string_view problem) {
    if (reportedFiles->insert(file).second) Log::Error("{}", problem);
}

Resource<void> Decode(const ResourceFile& file, const Detail::Loader& loader) {
    try {
        Resource<void> resource = loader.load(file);
        if (!resource) throw std::runtime_error("it cannot be read");
        return resource;
    } catch (const ContentError&) {
        // Passed on as it is, since wrapping it below would put a second file name in front of the
        // message.
        throw;
    } catch (const std::exception& error) {
        throw ContentError(fmt::format("{}: {}", file.name, error.what()));
    }
}

// Null when the file is missing; throws when it is damaged.
Resource<void> LoadOrThrow(std::string_view path, const Detail::Loader& loader) {
    const Key key(path, loader.type);
    if (const auto cached = cache->find(key); cached != cache->end()) return cached->second;

    const std::string name = FileOf(path, loader);
    std::optional<std::string> bytes = ReadBytes(name);
    // Returning before the key is marked as being loaded leaves nothing to undo.
    if (!bytes) return nullptr;

    // Decoding can load further files through this same function. If A names B and B names A, the
    // second request for A finds its key here and throws instead of recursing without end.
    if (!beingLoaded->insert(key).second) throw ContentError(name + ": it refers to itself");
    try {
        Resource<void> resource = Decode({std::string(path), name, std::move(*bytes)}, loader);
        beingLoaded->erase(key);
        return (*cache)[key] = std::move(resource);
    } catch (...) {
        beingLoaded->erase(key);
        throw;
    }
}

}  // namespace

std::optional<fs::path> Locate(std::string_view file) {
    if (!Files::StaysInside(file)) return std::nullopt;
    for (const fs::path& folder : Runtime::Current().Options().contentFolders) {
        std::error_code ignored;
        // The first folder that has the file wins, so earlier content folders override later ones.
        if (fs::path candidate = folder / file; fs::is_regular_file(candidate, ignored)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> ReadBytes(std::string_view file) {
    const std::optional<fs::path> location = Locate(file);
    return location ? Files::Read(*location) : std::nullopt;
}

std::optional<Node> ReadYaml(std::string_view file) {
    const std::optional<std::string> text = ReadBytes(file);
    return text ? std::optional(Node::Parse(*text, file)) : std::nullopt;
}

std::vector<std::string> List(std::string_view folder, std::string_view suffix) {
    if (!Files::StaysInside(folder)) return {};
    std::set<std::string> paths;
    for (const fs::path& root : Runtime::Current().Options().contentFolders) {
        std::error_code missing;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder, missing)) {
            // Relative to the content folder, not to the folder asked for: listing "Templates/"
            // gives "Templates/Door" for a Door.yaml in it. The set merges a path found in two
            // content folders and sorts the result.
            const std::string path = entry.path().lexically_relative(root).generic_string();
            if (entry.is_regular_file() && path.ends_with(suffix))
                paths.insert(path.substr(0, path.size() - suffix.size()));
        }
    }
    return {paths.begin(), paths.end()};
}

// A use count of 1 is the cache's own hold. The passes end with the first one that erases nothing.
void ReleaseUnused() {
    // A released resource may have been the last holder of another.
    while (std::erase_if(*cache, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) continue;
}

std::size_t CachedCount() {
    return cache->size();
}

Resource<void> Detail::Load(std::string_view path, const Loader& loader, IfMissing ifMissing) {
    try {
        Resource<void> resource = LoadOrThrow(path, loader);
        if (resource || ifMissing == IfMissing::Silent) return resource;
        throw ContentError(FileOf(path, loader) + ": the file is missing");
    } catch (const std::exception& error) {
        ReportOnce(FileOf(path, loader), error.what());
        return nullptr;
    }
}

Resource<void> Detail::LoadNamedBy(const Node& node, const Loader& loader) {
    const std::string& path = node.Text();
    try {
        if (Resource<void> resource = LoadOrThrow(path, loader)) return resource;
        const std::vector<std::string> paths = List("", loader.suffix);
        const std::vector<std::string_view> known(paths.begin(), paths.end());
        node.Fail("the file '{}' is missing{}", FileOf(path, loader), SuggestionFor(path, known));
    } catch (const ContentError& error) {
        // Without a picture or the like a scene can still run, so media ends as one logged error
        // and null. Other types rethrow, and the failure reaches whoever is reading the node.
        if (!loader.isMedia) throw;
        ReportOnce(FileOf(path, loader), error.what());
        return nullptr;
    }
}

}  // namespace Stage::Resources
