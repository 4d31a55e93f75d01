#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Whole files as bytes. Safe from any thread.
namespace Stage::Files {

// Nothing when there is no such file; throws std::system_error when there is one that cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);

// Writes beside the file, flushes to disk and renames, so that a crash or a full disk leaves the old file whole.
// Makes the folders it needs. Throws std::system_error.
void Replace(const std::filesystem::path& file, std::string_view bytes);

// The folder that holds the running program.
std::filesystem::path ProgramFolder();

// A new, empty folder that is removed, with all in it, when this goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// Whether a path, taken from some folder, stays inside it: it is relative and never climbs.
bool StaysInside(const std::filesystem::path& path);

}  // namespace Stage::Files
