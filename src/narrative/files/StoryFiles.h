#pragma once

#include <atomic>
#include <optional>
#include <string>

#include "narrative/files/StoryEncoding.h"

namespace RezazidEruraz::Engine {

// The bytes of a resource, by its path with the suffix. Throws when it is missing.
std::string ReadRequiredFile(const std::string& file);

// Reads a story's files in the encoding that the settings name, and remembers the used flags of those it has left.
// A story is named by its folder below `folder`, such as "harbour/night".
class StoryFiles {
public:
    static constexpr std::string_view folder = "Rezazid Eruraz/Files";

    // "<folder>/harbour/night/night_infos.bytes" and "<folder>/harbour/night/night_0.bytes"
    static std::string InfosFile(std::string_view story);
    static std::string ObjectsFile(std::string_view story, int language);

    // A file on its way through the worker thread, which shares this record and so may outlive the story.
    class Loading {
    public:
        bool IsDone() const { return m_done.load(std::memory_order_acquire); }
        // Once it is done. Throws what went wrong, if anything did.
        FictionObjects Take();

    private:
        friend class StoryFiles;

        FictionObjects m_objects;
        std::optional<std::string> m_failure;
        std::atomic<bool> m_done = false;
    };

    StoryFiles();

    // These throw for a file that is missing or cannot be decoded.
    Infos LoadInfos(std::string_view story) const;
    FictionObjects LoadObjects(std::string_view story, int language) const;
    std::shared_ptr<Loading> LoadObjectsAsync(std::string_view story, int language) const;

    // The flags are those of a story's objects, whatever the language.
    void SaveUsedFlags(std::string_view story, const FictionObjects& objects) const;
    void RestoreUsedFlags(std::string_view story, const FictionObjects& objects) const;

private:
    std::string SnapshotKey(std::string_view story) const;

    std::string m_guid;
    const StoryEncoding& m_encoding;
};

}  // namespace RezazidEruraz::Engine
