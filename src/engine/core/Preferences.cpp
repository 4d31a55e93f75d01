/*
 * Holds the preferences in memory as one flat JSON map and writes them to a file through a worker.
 * The getters check the stored kind and fall back when it does not fit, while the setters mark a
 * change only if the kind or value differs. At the end of a frame a changed map is written out
 * whole if the worker is idle. Save hands changes over at once and waits.
 */
#include "engine/core/Preferences.h"

#include <cfloat>
#include <climits>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/core/Worker.h"

namespace Stage::Preferences {
namespace {

using Json = nlohmann::json;

class PreferenceStore : public Service<PreferenceStore> {
public:
    PreferenceStore() : m_file(Runtime::Current().Options().dataFolder / "preferences.json"), m_values(Read(m_file)) {
        Join(Phase::EndOfFrame, &PreferenceStore::WriteWhenIdle);
    }
    ~PreferenceStore() override { HandOverChanges(); }

    // Null for a missing key.
    const Json& Find(std::string_view key) const {
        static const Json missing;
        const auto found = m_values.find(key);
        return found == m_values.end() ? missing : *found;
    }

    Json& Edit() {
        // Marks the map as changed whatever the caller does next, so reading goes through Find.
        m_changed = true;
        return m_values;
    }

    void Save() {
        HandOverChanges();
        // Waits even when nothing changed just now, as an earlier write may still be under way.
        m_writer.WaitUntilIdle();
    }

private:
    static Json Read(const std::filesystem::path& file) {
        try {
            // When there is nothing to read, the map starts empty without a warning.
            Json values = Json::parse(Files::Read(file).value_or("{}"));
            if (!values.is_object()) throw std::runtime_error("it is not a map of values");
            if (std::ranges::any_of(values, &Json::is_structured)) throw std::runtime_error("it holds nested values");
            return values;
        } catch (const std::exception& error) {
            Log::Warning("The preferences in '{}' are damaged and start empty: {}", file.string(), error.what());
            return Json::object();
        }
    }

    // A value that changes every frame, such as a slider's, never builds up a queue of writes.
    void WriteWhenIdle() {
        // While the worker is busy the mark stays set, so a later frame writes the newest values.
        if (m_changed && m_writer.IsIdle()) HandOverChanges();
    }

    void HandOverChanges() {
        if (!std::exchange(m_changed, false)) return;
        constexpr int indent = 2;
        // Text that is not valid UTF-8 gets replacement characters here, where the default handler
        // would throw.
        const std::string text = m_values.dump(indent, ' ', false, Json::error_handler_t::replace);
        // The job owns copies of the path and text, so the map can change while it runs.
        m_writer.Post([file = m_file, text] { Files::Replace(file, text); });
    }

    std::filesystem::path m_file;
    Json m_values;
    bool m_changed = false;
    Worker m_writer;
};

const Json& Find(std::string_view key) {
    return PreferenceStore::Get().Find(key);
}

void Set(std::string_view key, Json value) {
    // The kinds are compared too, as JSON numbers 1 and 1.0 are equal: without that, SetFloat of
    // 1.0 over an integer 1 would be dropped and Float would still fall back.
    if (Find(key).type() != value.type() || Find(key) != value) PreferenceStore::Get().Edit()[key] = std::move(value);
}

}  // namespace

// A number that the kind cannot hold is no value: the file may have been written by hand or by another build.
int Int(std::string_view key, int fallback) {
    const Json& value = Find(key);
    if (!value.is_number_integer()) return fallback;
    // The parser keeps non-negative integers as unsigned, while SetInt stores signed ones, hence
    // the two checks. A 3000000000 in the file exceeds INT_MAX and gives the fallback.
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= INT_MAX ? value.get<int>() : fallback;
    const auto number = value.get<std::int64_t>();
    return number >= INT_MIN && number <= INT_MAX ? static_cast<int>(number) : fallback;
}

float Float(std::string_view key, float fallback) {
    const Json& value = Find(key);
    // Integers do not count: 2 in the file gives the fallback, 2.0 is read.
    if (!value.is_number_float()) return fallback;
    const auto number = value.get<double>();
    // Checked before the cast, as a double such as 1e39 does not fit a float.
    return std::isfinite(number) && std::abs(number) <= FLT_MAX ? static_cast<float>(number) : fallback;
}

std::string String(std::string_view key, std::string_view fallback) {
    return Find(key).is_string() ? Find(key).get<std::string>() : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, value);
}

bool Has(std::string_view key) {
    // A null stored in the file counts as missing.
    return !Find(key).is_null();
}

void Delete(std::string_view key) {
    // Deleting a missing key causes no write.
    if (Has(key)) PreferenceStore::Get().Edit().erase(key);
}

void DeleteAll() {
    PreferenceStore::Get().Edit().clear();
}

void Save() {
    PreferenceStore::Get().Save();
}

}  // namespace Stage::Preferences
