#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/formats/Nrbf.h"
#include "engine/formats/XmlSerializer.h"

// Objects to and from MS-NRBF and XML, in memory or on disk. Safe from any thread. A missing file is no value; other
// failures throw, except where it is said otherwise. A file is replaced whole or not at all.
namespace Helper::Utilities::DataManager {

// Bytes in memory, as opposed to a path.
struct Buffer {
    explicit Buffer(std::string_view bytes) : bytes(bytes) {}

    std::string_view bytes;
};

using ExtraTypes = std::span<const Stage::XmlType>;

// Adds the zeros with which stored buffers end: their length is a power of two, and at least 256.
std::string PadToCapacity(std::string stream);

template <class T>
std::string ToBinaryData(const T& object) {
    return PadToCapacity(Stage::Nrbf::Encode(object));
}

// Damaged bytes are no value. A sound stream of another type throws a CastError.
template <class T>
std::optional<T> LoadBinaryData(Buffer buffer) {
    try {
        return Stage::Nrbf::Decode<T>(buffer.bytes);
    } catch (const Stage::SerializationError&) {
        return std::nullopt;
    }
}

template <class T>
std::optional<T> LoadBinaryData(const std::filesystem::path& path) {
    Stage::Log::Info("LoadBinaryData");
    const std::optional<std::string> bytes = Stage::Files::Read(path);
    if (!bytes) return std::nullopt;
    return Stage::Nrbf::Decode<T>(*bytes);
}

template <class T>
void SaveBinaryData(const std::filesystem::path& path, const T& object) {
    Stage::Log::Info("SaveBinaryData at '{}'", path.string());
    Stage::Files::Replace(path, Stage::Nrbf::Encode(object));
}

void SaveXmlData(const std::filesystem::path& path, Stage::XmlType type, const std::any& object, ExtraTypes extra = {});

// A missing file gives a fresh instance of the type.
std::any LoadXmlData(const std::filesystem::path& path, Stage::XmlType type, ExtraTypes extra = {});

template <Stage::Stored::Record T>
void SaveXmlData(const std::filesystem::path& path, const T& object, ExtraTypes extra = {}) {
    SaveXmlData(path, Stage::XmlType::Of<T>(), object, extra);
}

template <class T>
T LoadXmlData(Buffer buffer, ExtraTypes extra = {}) {
    return std::any_cast<T>(Stage::XmlSerializer(Stage::XmlType::Of<T>(), extra).Deserialize(buffer.bytes));
}

template <class T>
std::optional<T> LoadXmlData(const std::filesystem::path& path, ExtraTypes extra = {}) {
    const std::optional<std::string> bytes = Stage::Files::Read(path);
    if (!bytes) return std::nullopt;
    return LoadXmlData<T>(Buffer(*bytes), extra);
}

}  // namespace Helper::Utilities::DataManager
