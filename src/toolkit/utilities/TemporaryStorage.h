#pragma once

#include <string>
#include <unordered_map>

namespace Helper::Utilities {

// Bytes kept in memory by path, for the rest of the run.
class TemporaryStorage {
public:
    static TemporaryStorage& instance();

    bool Exists(const std::string& path) const { return m_storage.contains(path); }
    void Write(const std::string& path, std::string data) { m_storage.insert_or_assign(path, std::move(data)); }
    // Throws for a path that was never written.
    const std::string& Read(const std::string& path) const { return m_storage.at(path); }
    void Erase(const std::string& path) { m_storage.erase(path); }

private:
    std::unordered_map<std::string, std::string> m_storage;
};

}  // namespace Helper::Utilities
