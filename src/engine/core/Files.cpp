/*
 * Reads and replaces whole files through raw descriptors that `OpenFile` owns, and reports
 * failures as `std::system_error`. `Replace` writes a draft, flushes it, renames it over the
 * target and flushes the folder, in that order. The rest finds the program's folder, keeps a
 * temporary one and checks relative paths.
 */
#include "engine/core/Files.h"

#include <algorithm>
#include <mutex>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

namespace Stage::Files {
namespace {

namespace fs = std::filesystem;

class OpenFile {
public:
    OpenFile(fs::path path, int flags)
        : m_path(std::move(path)), m_descriptor(open(m_path.c_str(), flags | O_CLOEXEC, 0666)) {
        // Throwing here skips the destructor, so no invalid descriptor is closed.
        if (m_descriptor < 0) Fail("open");
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(m_descriptor); }

    std::string ReadAll() const {
        // The size is only a first guess: if the file shrinks meanwhile, the loop ends at a count
        // of 0 and the buffer is cut to what was read.
        std::string bytes(fs::file_size(m_path), '\0');
        std::size_t filled = 0;
        while (filled < bytes.size()) {
            const auto count = TEMP_FAILURE_RETRY(read(m_descriptor, bytes.data() + filled, bytes.size() - filled));
            if (count < 0) Fail("read");
            if (count == 0) break;
            filled += count;
        }
        bytes.resize(filled);
        return bytes;
    }

    void WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            const auto count = TEMP_FAILURE_RETRY(write(m_descriptor, bytes.data(), bytes.size()));
            if (count < 0) Fail("write");
            bytes.remove_prefix(count);
        }
    }

    void Flush() const {
        if (fsync(m_descriptor) != 0) Fail("flush");
    }

private:
    [[noreturn]] void Fail(std::string_view verb) const {
        // Saved first, since formatting the message may change `errno`.
        const int error = errno;
        throw std::system_error(error, std::generic_category(), fmt::format("Cannot {} '{}'", verb, m_path.string()));
    }

    fs::path m_path;
    int m_descriptor;
};

}  // namespace

std::optional<std::string> Read(const fs::path& file) {
    std::error_code ignored;
    if (!fs::is_regular_file(file, ignored)) return std::nullopt;
    return OpenFile(file, O_RDONLY).ReadAll();
}

void Replace(const fs::path& file, std::string_view bytes) {
    // The draft's name is fixed so that crashes leave at most one behind; writers therefore take turns.
    static std::mutex oneAtATime;
    const std::scoped_lock lock(oneAtATime);

    // Made absolute because a bare name such as `save` has an empty parent, which could not be
    // created or opened.
    const fs::path folder = fs::absolute(file).parent_path();
    fs::create_directories(folder);
    const fs::path draft = fs::path(file) += ".draft";
    try {
        const OpenFile output(draft, O_WRONLY | O_CREAT | O_TRUNC);
        output.WriteAll(bytes);
        // Must precede the rename, or a crash could leave the final name on data that never
        // reached the disk.
        output.Flush();
        fs::rename(draft, file);
    } catch (const std::system_error&) {
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw;
    }
    // Makes the rename itself last through a crash; if this throws, the new file is already in
    // place.
    OpenFile(folder, O_RDONLY | O_DIRECTORY).Flush();
}

fs::path ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "wendrake-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "Cannot make " + pattern);
    m_path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

bool StaysInside(const fs::path& path) {
    const bool hasNul = path.native().find('\0') != std::string::npos;
    // Compares whole parts: `a..b/c` passes, while `a/../b` fails although it would not leave the
    // folder.
    return path.is_relative() && !hasNul && std::find(path.begin(), path.end(), "..") == path.end();
}

}  // namespace Stage::Files
