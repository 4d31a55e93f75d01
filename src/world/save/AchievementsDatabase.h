#pragma once

#include <string>
#include <vector>

namespace Stage {
template <class T>
class Type;
}

namespace Wendrake {

// The game's achievements, and which of them were won in this run.
class AchievementsDatabase {
public:
    static constexpr std::string_view defaultPath = "Scriptables/AchievementsDatabase";

    struct Achievement {
        static void Describe(Stage::Type<Achievement>& type);

        // Awards it, the first time.
        void Validate();
        void InternalValidate() { validated = true; }

        int nameID = 0;  // a key of the language's texts
        std::string name;
        int descriptionID = 0;
        std::string description;
        std::string plateformID;
        bool validated = false;
    };

    static void Describe(Stage::Type<AchievementsDatabase>& type);

    // Kept for the whole run. Empty, with an error, when its file is missing or damaged.
    static AchievementsDatabase& achievementsDatabase();

    std::vector<Achievement> allAchievements;
};

}  // namespace Wendrake
