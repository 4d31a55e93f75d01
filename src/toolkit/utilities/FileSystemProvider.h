#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace Helper::Utilities {

// The service through which the game reaches its own files. Nothing may be asked of it before `Initialize`.
class FileSystemProvider {
public:
    // Ask on the main thread; the provider itself may then be used from any.
    static FileSystemProvider& instance();

    virtual ~FileSystemProvider() = default;

    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
    virtual bool FileExists(const std::filesystem::path& path) const = 0;
    // A missing file reads as empty. Any other failure throws, a missing folder included.
    virtual std::string ReadFile(const std::filesystem::path& path) const = 0;
    // As much of the file as fits; answers how much that was.
    virtual std::size_t ReadFile(const std::filesystem::path& path, std::span<char> data) const = 0;
    // Replaces the file whole, or throws and leaves it as it was.
    virtual void WriteFile(const std::filesystem::path& path, std::string_view data) = 0;
};

// Files under the persistent data folder.
class GenericFileSystem final : public FileSystemProvider {
public:
    void Initialize() override;
    void Deinitialize() override {}
    bool FileExists(const std::filesystem::path& path) const override;
    std::string ReadFile(const std::filesystem::path& path) const override;
    std::size_t ReadFile(const std::filesystem::path& path, std::span<char> data) const override;
    void WriteFile(const std::filesystem::path& path, std::string_view data) override;

private:
    std::filesystem::path ResolvePath(const std::filesystem::path& path) const;

    std::filesystem::path m_rootPath;
};

}  // namespace Helper::Utilities
