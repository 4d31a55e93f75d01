/*
 * Gives the game one file service, rooted in the data folder that the runtime's options name.
 * `Initialize` fixes the root; existence tests, reads and writes then turn their paths into full
 * ones through `ResolvePath`, which throws while the root is still empty.
 */
#include "toolkit/utilities/FileSystemProvider.h"

#include "engine/core/Files.h"
#include "engine/core/RunState.h"
#include "engine/core/Runtime.h"

namespace Helper::Utilities {
namespace {

namespace fs = std::filesystem;

Stage::RunState<GenericFileSystem> s_instance;

}  // namespace

FileSystemProvider& FileSystemProvider::instance() {
    return *s_instance;
}

void GenericFileSystem::Initialize() {
    // An absolute root stays the same folder if the working directory changes later. Joining with
    // an empty path makes it end in a separator.
    m_rootPath = fs::absolute(Stage::Runtime::Current().Options().dataFolder / "");
    // A folder that cannot be made is reported by whatever needs it; the game can be played without.
    std::error_code ignored;
    fs::create_directories(m_rootPath, ignored);
}

bool GenericFileSystem::FileExists(const fs::path& path) const {
    return fs::is_regular_file(ResolvePath(path));
}

std::string GenericFileSystem::ReadFile(const fs::path& path) const {
    const fs::path file = ResolvePath(path);
    if (std::optional<std::string> bytes = Stage::Files::Read(file)) return *std::move(bytes);
    const auto fail = [&](std::errc why) { throw fs::filesystem_error("Cannot read", file, make_error_code(why)); };
    if (fs::is_directory(file)) fail(std::errc::is_a_directory);
    // What gets past both tests is a file missing from a folder that exists, and only that reads
    // as empty.
    if (!fs::is_directory(file.parent_path())) fail(std::errc::no_such_file_or_directory);
    return {};
}

std::size_t GenericFileSystem::ReadFile(const fs::path& path, std::span<char> data) const {
    // The whole file is read first, then cut to the size of the span. No terminating zero is
    // added, so the caller needs the returned count.
    return ReadFile(path).copy(data.data(), data.size());
}

void GenericFileSystem::WriteFile(const fs::path& path, std::string_view data) {
    Stage::Files::Replace(ResolvePath(path), data);
}

fs::path GenericFileSystem::ResolvePath(const fs::path& path) const {
    if (m_rootPath.empty()) throw std::logic_error("The file system is used before it is initialised");
    return m_rootPath / path;
}

}  // namespace Helper::Utilities
