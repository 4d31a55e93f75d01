/*
 * Signs the user in, loads the service's achievements and reports progress under the game's own
 * names. OnCreate fills the table from name to identifier, or takes it from the kept copy of the
 * same origin; a successful Authenticate then loads what the service knows, and only after that
 * does CompleteAchievement report anything. Answers from the service are routed by origin and
 * class rather than by object, because the object that asked may be gone by then.
 */
#include "toolkit/utilities/Social.h"

#include "engine/core/Object.h"
#include "engine/core/SceneSearch.h"
#include "engine/core/Scenes.h"
#include "toolkit/utilities/DataManager.h"
#include "toolkit/utilities/SerializableValues.h"

namespace Helper::Social {
namespace {

using Service = Stage::AchievementsService;

// Data passes one argument, so the two of `CompleteAchievement` travel as a record.
struct Completion {
    static void Describe(Stage::Type<Completion>& type) {
        type.Field("achievement", &Completion::achievement).AsShorthand().Field("progress", &Completion::progress);
    }

    std::string achievement;
    // An achievement given without progress counts as finished.
    float progress = Stage::AchievementProgress::complete;
};

void Complete(Social& social, const Completion& completion) {
    social.CompleteAchievement(completion.achievement, completion.progress);
}

std::vector<Social::Achievement> ReadTable() {
    using Table = Serialization::ObjectsContainer<Social::Achievement>;
    const std::string bytes = Stage::Resources::ReadBytes(Social::tableFile).value_or("");
    const auto table = Utilities::DataManager::LoadBinaryData<Table>(Utilities::DataManager::Buffer(bytes));
    if (!table) throw std::runtime_error(fmt::format("{} is missing or damaged", Social::tableFile));
    return table->values;
}

}  // namespace

void Social::Describe(Stage::Type<Social>& type) {
    // A pointer to Authenticate would still need its callback argument, so a lambda leaves it to
    // the default; the plus sign makes it a plain function pointer.
    type.Operation(
            "Authenticate", +[](Social& social) { social.Authenticate(); })
        .Operation("ShowAchievements", &Social::ShowAchievements)
        .Operation("CompleteAchievement", &Complete);
}

void Social::OnCreate() {
    // Taken before the object is kept across loads, while it still belongs to the scene it was
    // loaded from; a later copy must arrive at the same string.
    m_origin = fmt::format("{}:{}", GetObject().GetScene().Name(), GetObject().Path());
    Stage::KeepAcrossLoads(GetObject());
    // A taken-over table already lacks the achievements that were reported, so reading the file
    // again would bring them back.
    if (TakeOverFromKeptCopy()) return;
    const std::string platform(Description()->Name());
    for (const auto& [name, ids] : ReadTable()) {
        if (!ids.contains(platform))
            throw std::runtime_error(fmt::format("The achievement '{}' has no identifier for '{}'", name, platform));
        // emplace does not overwrite, so a repeated name shows up as false here and stops the
        // setup.
        if (!m_localAchievements.emplace(name, ids.at(platform)).second)
            throw std::runtime_error(fmt::format("Two achievements are named '{}'", name));
    }
}

Stage::Ref<Social> Social::FindKeptCopy(const std::string& origin, const Stage::TypeInfo* type, const Social* except) {
    for (const Stage::Ref<Social>& kept : Stage::FindComponentsIn<Social>(Stage::Scenes::Kept())) {
        // The new copy is itself among the kept objects by now, hence the exception. The class
        // must match exactly; a derived one does not count.
        if (kept.Get() != except && kept->m_origin == origin && kept->Description() == type) return kept;
    }
    return {};
}

// Loading its scene again brings a copy of the one kept from before. What the scene binds reaches the copy, so the copy
// stays, with all that the kept one knew, and the kept one goes.
bool Social::TakeOverFromKeptCopy() {
    const Stage::Ref<Social> kept = FindKeptCopy(m_origin, Description(), this);
    if (!kept) return false;
    m_localAchievements = std::move(kept->m_localAchievements);
    m_achievements = std::move(kept->m_achievements);
    // Both members have been moved out by now. The old object goes at once, so that later searches
    // do not find it beside this one.
    Stage::DestroyNow(Stage::Ref(&kept->GetObject()));
    return true;
}

// The service may answer after a copy of a reloaded scene has taken this one's place, so its answer goes to the copy
// that is kept when it comes.
template <class... Args, class Answer>
Stage::Callback<Args...> Social::ToKeptCopy(Answer answer) const {
    // Captures the origin and class by value instead of this object, which may be destroyed before
    // the answer comes. If no copy is found then, the answer is dropped.
    return {&Stage::Scenes::Kept(), [origin = m_origin, type = Description(), answer](Args... args) {
                if (const Stage::Ref<Social> kept = FindKeptCopy(origin, type)) answer(*kept, args...);
            }};
}

void Social::Authenticate(Stage::Callback<bool> callback) {
    if (Service::Current().IsSignedIn()) return;
    // The callback also hears of a failed sign-in. It runs before loading is requested, so it
    // cannot count on the achievements from this sign-in.
    Service::Current().SignIn(ToKeptCopy<bool>([callback](Social& kept, bool signedIn) {
        callback(signedIn);
        kept.AuthenticateCallback(signedIn);
    }));
}

void Social::AuthenticateCallback(bool response) {
    if (!response) return;
    Service::Current().Load(
        ToKeptCopy<const Progress&>([](Social& kept, const Progress& loaded) { kept.OnAchievementsLoaded(loaded); }));
}

void Social::ShowAchievements() {
    if (Service::Current().IsSignedIn()) return Service::Current().ShowScreen();
    Authenticate({this, [](bool signedIn) {
                      if (signedIn) Service::Current().ShowScreen();
                  }});
}

void Social::CompleteAchievement(const std::string& achievement, double progress) {
    // Calls made before the achievements are loaded are dropped, not queued, and so are unknown
    // names and names already reported.
    if (!Service::Current().IsSignedIn() || !m_achievements || !m_localAchievements.contains(achievement)) return;
    const auto known =
        std::ranges::find(*m_achievements, m_localAchievements.at(achievement), &Stage::AchievementProgress::id);
    // An achievement that is absent from the loaded list counts as unfinished and is reported.
    if (known != m_achievements->end() && known->percent >= Stage::AchievementProgress::complete) return;

    ReportProgress(achievement, progress, ToKeptCopy<bool>([achievement](Social& kept, bool accepted) {
                       // A refused report keeps the name, so a later call can try again.
                       if (accepted) kept.m_localAchievements.erase(achievement);
                   }));
}

void Social::ReportProgress(const std::string& achievement, double progress, Stage::Callback<bool> callback) {
    const auto id = m_localAchievements.find(achievement);
    // For an unknown name nothing is sent and the callback is not called.
    if (id != m_localAchievements.end()) Service::Current().Report(id->second, progress, std::move(callback));
}

}  // namespace Helper::Social
