#pragma once

#include <map>
#include <optional>

#include "engine/core/Component.h"
#include "engine/services/AchievementsService.h"

namespace Helper::Social {

// Connects the game's named achievements to the platform's service. It outlives scenes.
class Social : public Stage::Component {
public:
    using Progress = std::vector<Stage::AchievementProgress>;

    struct Achievement {
        static constexpr std::string_view storedName = "Helper.Social.Social+Achievement";
        static void Members(auto& self, auto visit) {
            visit("name", self.name);
            visit("ids", self.ids);
        }

        std::string name;
        std::map<std::string, std::string> ids;  // the service's identifier, by the name of the class that asks
    };

    static constexpr std::string_view tableFile = "Data/achievements.bytes";

    static void Describe(Stage::Type<Social>& type);

    // When the user is signed in already, nothing happens and the callback is not called.
    virtual void Authenticate(Stage::Callback<bool> callback = {});
    virtual void AuthenticateCallback(bool response);
    virtual void OnAchievementsLoaded(const Progress& loaded) { m_achievements = loaded; }
    virtual void ShowAchievements();
    // Until a report of that name has succeeded. `progress` is a percentage.
    virtual void CompleteAchievement(const std::string& achievement, double progress);
    virtual void ReportProgress(const std::string& achievement, double progress, Stage::Callback<bool> callback);

    // None until they are loaded.
    const std::optional<Progress>& achievements() const { return m_achievements; }

protected:
    void OnCreate() override;

private:
    // The copy kept for that origin and class, other than `except`.
    static Stage::Ref<Social> FindKeptCopy(const std::string& origin, const Stage::TypeInfo* type,
                                           const Social* except = nullptr);
    bool TakeOverFromKeptCopy();
    template <class... Args, class Answer>
    Stage::Callback<Args...> ToKeptCopy(Answer answer) const;

    std::string m_origin;                                    // the scene and the path that it was loaded from
    std::map<std::string, std::string> m_localAchievements;  // identifiers by name, of those still to be reported
    std::optional<Progress> m_achievements;
};

}  // namespace Helper::Social
