#pragma once

#include <string>
#include <vector>

#include "engine/assets/Resource.h"
#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"
#include "engine/maths/Vectors.h"

namespace Stage {
class Animator;
class Sprite;
class Text;
class UiImage;
}  // namespace Stage

namespace Wendrake {

// The ending: a console listing uninstalls the game's levels one by one while their pictures flicker past, and then
// reinstalls them at the pace of an animation.
class End_QuennaGlitch : public Stage::Component {
public:
    // `Wait` shows only the cursor; `Disabled` leaves the text as it is.
    enum class Step { Desinstall, Reinstall, Wait, Disabled };

    struct LevelGlitched {
        static void Describe(Stage::Type<LevelGlitched>& type);

        std::string name;
        std::vector<Stage::Resource<Stage::Sprite>> images;
    };

    static void Describe(Stage::Type<End_QuennaGlitch>& type);

    void LaunchDesinstallation();
    void SetStep(Step next);

    Stage::Ref<Stage::Text> displayText;
    Stage::Ref<Stage::UiImage> displayImage;  // the original of every picture
    Stage::Vec4 imageOffsetRandom;            // where pictures appear: least x, greatest x, least y, greatest y
    Stage::Ref<Stage::Animator> animator;     // its current state's progress is that of the reinstall
    Stage::Ref<Stage::Animator> playerAnimator;
    Step step = Step::Desinstall;
    std::vector<LevelGlitched> levels;
    int currentLevel = -1;           // until the uninstall starts
    float currentLevelProgress = 0;  // percent
    float timeForEachLevel = 5;      // seconds; also how long a picture of the reinstall lasts
    float screenshotFrequency = 0.2f;
    Stage::SceneEvent OnSlow;  // one level is left
    Stage::SceneEvent OnEndUnistall;
    Stage::SceneEvent OnMiddleReinstall;
    Stage::SceneEvent OnEndReinstall;
    float backlogLengh = 3;  // finished levels that stay listed

private:
    // A picture of the reinstall, which swells and drifts to the middle until it is destroyed.
    struct GlitchImage {
        Stage::Ref<Stage::UiImage> image;
        float lifeTime = 0;
        float scale = 0;
    };

    void OnAuthoringReset() override;
    void OnFrame() override;

    void ListLevels();
    void ListLevel(const LevelGlitched& level, const std::string& status);
    void UninstallCurrentLevel();
    void OnLevelFinished(int level);
    Stage::Sequence LookAroundLater();

    void Reinstall();
    void AddToCloud();
    void GrowCloud();

    // Empty for a level without images.
    Stage::Ref<Stage::UiImage> ShowScreenshot(const LevelGlitched& level, float lifeTime) const;

    std::vector<GlitchImage> m_glitchImages;
    bool m_middleReinstall = false;
    float m_timer = Stage::infinity;  // since the last picture of the reinstall
    std::string m_listing;
};

}  // namespace Wendrake
