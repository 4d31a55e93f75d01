/*
 * Finds a story's files, reads and decodes them, and keeps the used flags of its objects in
 * temporary storage. Objects can be loaded in place or on the worker; both ways end in
 * `ReadObjects`. For the worker, a shared `Loading` carries either the objects or the text of an
 * error, and its done flag must be seen before `Take` is called. The flags are matched to objects
 * by position alone, so saving and restoring rely on the same order of objects.
 */
#include "narrative/files/StoryFiles.h"

#include "engine/assets/Resources.h"
#include "engine/core/Worker.h"
#include "engine/maths/Random.h"
#include "narrative/files/EngineSettings.h"
#include "narrative/files/NrbfEncoding.h"
#include "toolkit/utilities/DataManager.h"
#include "toolkit/utilities/TemporaryStorage.h"

namespace RezazidEruraz::Engine {
namespace {

namespace DataManager = Helper::Utilities::DataManager;
namespace fs = std::filesystem;
using Helper::Utilities::TemporaryStorage;
using Snapshot = ObjectsContainer<IFictionObject::PersistentData>;

Stage::RunState<Stage::Worker> decoder;

// "<folder>/harbour/night/night"
std::string StemOf(std::string_view story) {
    // For a name without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so "intro" yields
    // "<folder>/intro/intro".
    return fmt::format("{}/{}/{}", StoryFiles::folder, story, story.substr(story.rfind('/') + 1));
}

std::runtime_error Missing(std::string_view file) {
    return std::runtime_error(fmt::format("File is missing : {}", file));
}

fs::path LocateObjects(std::string_view story, int language) {
    if (std::optional<fs::path> file = Stage::Resources::Locate(StoryFiles::ObjectsFile(story, language))) return *file;
    throw Missing(StemOf(story) + ".bytes");
}

// Names the file in a decoder's complaint.
auto Decoding(const fs::path& file, auto decode) {
    try {
        return decode();
    } catch (const std::runtime_error& error) {
        throw Stage::SerializationError(fmt::format("Cannot decode {}: {}", file.filename().string(), error.what()));
    }
}

FictionObjects ReadObjects(const StoryEncoding& encoding, const fs::path& file) {
    const std::optional<std::string> bytes = Stage::Files::Read(file);
    if (!bytes) throw Missing(file.string());
    return Decoding(file, [&] { return encoding.DecodeObjects(*bytes); });
}

std::string NewGuid() {
    Stage::RandomGenerator random = Stage::Random::Independent();
    std::string guid = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";
    constexpr std::string_view digits = "0123456789abcdef";
    for (char& digit : guid) {
        // Only the x's are filled in; the fixed 4 and 8 give the text the form of a random
        // (version 4) GUID.
        if (digit == 'x') digit = digits[random.Bits() % digits.size()];
    }
    return guid;
}

}  // namespace

std::string ReadRequiredFile(const std::string& file) {
    std::optional<std::string> bytes = Stage::Resources::ReadBytes(file);
    if (!bytes) throw Missing(file);
    return *std::move(bytes);
}

std::string StoryFiles::InfosFile(std::string_view story) {
    return StemOf(story) + "_infos.bytes";
}

std::string StoryFiles::ObjectsFile(std::string_view story, int language) {
    return fmt::format("{}_{}.bytes", StemOf(story), language);
}

// The setting is read once, here, so a later change reaches only instances made after it.
StoryFiles::StoryFiles()
    : m_guid(NewGuid()), m_encoding(StoryEncoding::Named(EngineSettings::Get(Settings::serializationMode))) {}

Infos StoryFiles::LoadInfos(std::string_view story) const {
    const std::string file = InfosFile(story);
    const std::string bytes = ReadRequiredFile(file);
    return Decoding(file, [&] { return m_encoding.DecodeInfos(bytes); });
}

FictionObjects StoryFiles::LoadObjects(std::string_view story, int language) const {
    return ReadObjects(m_encoding, LocateObjects(story, language));
}

std::shared_ptr<StoryFiles::Loading> StoryFiles::LoadObjectsAsync(std::string_view story, int language) const {
    const auto loading = std::make_shared<Loading>();
    // The file is located while the capture is built, on the calling thread, so a missing file
    // throws here and not from `Take`. The job captures the encoding and not `this`, so it does
    // not depend on this object's lifetime.
    decoder->Post([loading, &encoding = m_encoding, file = LocateObjects(story, language)] {
        try {
            loading->m_objects = ReadObjects(encoding, file);
        } catch (const std::exception& error) {
            // An error must not leave the job: it is kept as text for `Take`, and the done flag
            // below is still set, so nobody waits for ever.
            loading->m_failure = error.what();
        }
        // Has to come last. The release pairs with the acquire in `IsDone`, so whoever sees true
        // also sees the objects or the failure written before it.
        loading->m_done.store(true, std::memory_order_release);
    });
    return loading;
}

FictionObjects StoryFiles::Loading::Take() {
    if (m_failure) throw std::runtime_error(*m_failure);
    // Moves the objects out, so a second call returns an empty list.
    return std::move(m_objects);
}

void StoryFiles::SaveUsedFlags(std::string_view story, const FictionObjects& objects) const {
    Snapshot snapshot;
    // One flag for each object, in order, with nothing to identify the object but its place.
    for (const FictionObjectPtr& object : objects) snapshot.objects.push_back(object->GetPersistentData());
    TemporaryStorage::instance().Write(SnapshotKey(story), DataManager::ToBinaryData(snapshot));
}

void StoryFiles::RestoreUsedFlags(std::string_view story, const FictionObjects& objects) const {
    const TemporaryStorage& storage = TemporaryStorage::instance();
    const std::string key = SnapshotKey(story);
    // Nothing has been saved for this story yet, so the objects keep the flags they have.
    if (!storage.Exists(key)) return;
    const auto flags = DataManager::LoadBinaryData<Snapshot>(DataManager::Buffer(storage.Read(key))).value().objects;
    // Stops at the shorter list: with 10 flags and 8 objects the last 2 flags are ignored, and
    // with more objects than flags the rest stay unchanged.
    for (std::size_t index = 0; index < std::min(flags.size(), objects.size()); ++index) {
        objects[index]->SetPersistentData(flags[index]);
    }
}

std::string StoryFiles::SnapshotKey(std::string_view story) const {
    std::string name(story);
    // Without slashes each story is one file directly under the GUID: "harbour/night" becomes
    // "<guid>/harbour-night.bytes".
    std::ranges::replace(name, '/', '-');
    return fmt::format("{}/{}.bytes", m_guid, name);
}

}  // namespace RezazidEruraz::Engine
