/*
 * Writes the text of a console anew each frame, according to the current step, and scatters copies
 * of one image as screenshots. The uninstall keeps its own time: it fills a percentage level by
 * level and raises events near and at the end. The reinstall follows the animator's current state
 * instead, while its pictures gather in a cloud that is updated every frame. Nothing here goes
 * from the uninstall to the reinstall by itself; that takes a call of SetStep.
 */
#include "scenes/levels/End_QuennaGlitch.h"

#include "engine/Stage.h"
#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "toolkit/utilities/GenericExtensions.h"
#include "world/text/Language.h"

namespace Wendrake {
namespace {

constexpr int uninstallText = 6666;
constexpr int finishedText = 6667;
constexpr int reinstallText = 6668;

constexpr std::string_view activateTrigger = "Activate";
constexpr int complete = 100;  // percent
constexpr int standUpLevel = 1;
constexpr float cloudTimerRate = 50;
constexpr float cloudFinalScale = 2;

// In seconds.
constexpr float cursorShownTime = 0.5f;  // of every second
constexpr float flickerLifeTime = 0.25f;
constexpr float lookAroundDelay = 1;
constexpr float longestFadeIn = 5;

float RandomSign() {
    return Stage::Random::Range(0, 2) == 0 ? -1.f : 1.f;
}

}  // namespace

void End_QuennaGlitch::LevelGlitched::Describe(Stage::Type<LevelGlitched>& type) {
    type.Field("name", &LevelGlitched::name).Field("images", &LevelGlitched::images);
}

void End_QuennaGlitch::Describe(Stage::Type<End_QuennaGlitch>& type) {
    type.Field("displayText", &End_QuennaGlitch::displayText)
        .Field("displayImage", &End_QuennaGlitch::displayImage)
        .Field("imageOffsetRandom", &End_QuennaGlitch::imageOffsetRandom)
        .Field("animator", &End_QuennaGlitch::animator)
        .Field("playerAnimator", &End_QuennaGlitch::playerAnimator)
        .Field("step", &End_QuennaGlitch::step)
        .Field("levels", &End_QuennaGlitch::levels)
        .Field("timeForEachLevel", &End_QuennaGlitch::timeForEachLevel)
        .Field("screenshotFrequency", &End_QuennaGlitch::screenshotFrequency)
        .Field("OnSlow", &End_QuennaGlitch::OnSlow)
        .Field("OnEndUnistall", &End_QuennaGlitch::OnEndUnistall)
        .Field("OnMiddleReinstall", &End_QuennaGlitch::OnMiddleReinstall)
        .Field("OnEndReinstall", &End_QuennaGlitch::OnEndReinstall)
        .Field("backlogLengh", &End_QuennaGlitch::backlogLengh)
        .Operation("LaunchDesinstallation", &End_QuennaGlitch::LaunchDesinstallation)
        .Operation("SetStep", &End_QuennaGlitch::SetStep);
}

void End_QuennaGlitch::OnAuthoringReset() {
    animator = GetComponent<Stage::Animator>();
}

void End_QuennaGlitch::LaunchDesinstallation() {
    step = Step::Desinstall;
    currentLevel = 0;
    animator->SetTrigger(activateTrigger);
}

void End_QuennaGlitch::SetStep(Step next) {
    step = next;
    // Makes the first picture of a reinstall due at once, without waiting for the timer to fill.
    m_timer = Stage::infinity;
}

void End_QuennaGlitch::OnFrame() {
    m_listing.clear();
    if (step == Step::Disabled) return;
    if (step == Step::Desinstall) {
        ListLevels();
    } else if (step == Step::Reinstall) {
        Reinstall();
    }
    if (std::fmod(Stage::Time::Now(), 1) <= cursorShownTime) m_listing += '|';
    displayText->SetContent(m_listing);
}

void End_QuennaGlitch::ListLevels() {
    // Nothing is listed while currentLevel is -1. With currentLevel at 5 and a backlog of 3,
    // levels 2, 3 and 4 show as finished and the older ones are dropped.
    for (int level = 0; level <= currentLevel && level < std::ssize(levels); ++level) {
        if (level == currentLevel) {
            ListLevel(levels[level], fmt::format("{}%", Stage::ToInt(currentLevelProgress)));
            // Finishing a level raises currentLevel, so the loop goes on to list the next level at
            // 0 percent and starts on it in the same frame.
            UninstallCurrentLevel();
        } else if (static_cast<float>(currentLevel - level) <= backlogLengh) {
            ListLevel(levels[level], Language::GetTextAtIndex(finishedText));
        }
    }
}

void End_QuennaGlitch::ListLevel(const LevelGlitched& level, const std::string& status) {
    m_listing += fmt::format("{} \"{}\" {}\n", Language::GetTextAtIndex(uninstallText), level.name, status);
}

void End_QuennaGlitch::UninstallCurrentLevel() {
    // Here the frequency is a chance for each frame: 0.2 shows a picture in about one frame of
    // five.
    if (Stage::Random::Value() < screenshotFrequency) ShowScreenshot(levels[currentLevel], flickerLifeTime);
    currentLevelProgress += complete * Stage::Progress(Stage::Time::Delta(), timeForEachLevel);
    if (currentLevelProgress < complete) return;
    // What goes beyond 100 is dropped, so each level starts from nothing.
    currentLevelProgress = 0;
    // The finished level is passed on, while currentLevel already stands at the next one when the
    // events are raised.
    OnLevelFinished(currentLevel++);
}

void End_QuennaGlitch::OnLevelFinished(int level) {
    const auto levelsLeft = std::ssize(levels) - 1 - level;
    if (level == standUpLevel) playerAnimator->SetTrigger("Stand up");
    // Of five levels, this is the moment when the fourth is finished. A list of one level never
    // gets here and goes straight to the end event.
    if (levelsLeft == 1) {
        animator->SetTrigger(activateTrigger);
        OnSlow.Raise();
        StartSequence(LookAroundLater());
    }
    if (levelsLeft == 0) OnEndUnistall.Raise();
}

Stage::Sequence End_QuennaGlitch::LookAroundLater() {
    co_await Stage::Seconds(lookAroundDelay);
    playerAnimator->SetTrigger("LookAround");
}

void End_QuennaGlitch::Reinstall() {
    // Clamped because a state's normalized time can run past 1.
    const int percent = Stage::ToInt(Stage::Clamp01(animator->CurrentState().normalizedTime) * complete);
    m_listing += fmt::format("{}{}%", Language::GetTextAtIndex(reinstallText), percent);

    m_timer += Stage::Time::Delta() * cloudTimerRate;
    // Here the frequency is a rate. The timer gains 50 a second, so at 0.2 it has to pass 5, which
    // takes a tenth of a second. At most one picture is added in a frame.
    if (m_timer * screenshotFrequency > 1) {
        m_timer = 0;
        AddToCloud();
    }
    GrowCloud();

    // The flag is never cleared, so the event is raised once in the component's life. A jump from
    // below 50 straight to 100 percent still raises it, ahead of the end event.
    if (percent >= complete / 2 && !std::exchange(m_middleReinstall, true)) OnMiddleReinstall.Raise();
    if (percent < complete) return;
    // Set before the event, so that a listener's own SetStep is not overwritten.
    step = Step::Wait;
    animator->SetTrigger(activateTrigger);
    OnEndReinstall.Raise();
}

void End_QuennaGlitch::AddToCloud() {
    if (levels.empty()) return;
    const Stage::Ref<Stage::UiImage> image = ShowScreenshot(GenericExtensions::GetRandom(levels), timeForEachLevel);
    if (!image) return;
    // Starts unseen, and GrowCloud fades it in from the same frame on.
    image->color.a = 0;
    m_glitchImages.push_back({.image = image, .lifeTime = timeForEachLevel});
}

void End_QuennaGlitch::GrowCloud() {
    // Pictures destroy themselves when their time is up, which leaves empty references. They have
    // to go first, as the loop below uses each image without a check.
    std::erase_if(m_glitchImages, [](const GlitchImage& picture) { return !picture.image; });
    const float delta = Stage::Time::Delta();
    for (GlitchImage& picture : m_glitchImages) {
        float& alpha = picture.image->color.a;
        // The fade takes half of the picture's life, but 5 seconds at most: a life of 5 gives 2.5
        // seconds, and a life of 20 gives 5.
        alpha = Stage::Clamp01(alpha + Stage::Progress(delta, std::min(picture.lifeTime / 2, longestFadeIn)));

        const float shareOfLife = Stage::Progress(delta, picture.lifeTime);
        // Grows evenly from 0 to cloudFinalScale over the picture's life.
        picture.scale += shareOfLife * cloudFinalScale;
        Stage::Transform& transform = picture.image->GetTransform();
        // Replaces the random mirroring that ShowScreenshot gave the picture.
        transform.SetLocalScale(Stage::Vec3(picture.scale));
        // Moves by a share of the way that is left, so the picture nears the middle without quite
        // arriving; about a third of its offset remains at the end.
        transform.SetLocalPosition(Stage::Lerp(transform.LocalPosition(), Stage::Vec3(0), shareOfLife));
    }
}

Stage::Ref<Stage::UiImage> End_QuennaGlitch::ShowScreenshot(const LevelGlitched& level, float lifeTime) const {
    if (level.images.empty()) return {};
    Stage::Transform& transform = displayImage->GetTransform();
    // The original is placed, mirrored and given its sprite first, and then copied, so it keeps
    // the look of the latest picture.
    displayImage->Rectangle().SetAnchoredPosition({Stage::Random::Range(imageOffsetRandom.x, imageOffsetRandom.y),
                                                   Stage::Random::Range(imageOffsetRandom.z, imageOffsetRandom.w)});
    transform.SetLocalScale({RandomSign(), RandomSign(), 1});
    displayImage->SetSprite(GenericExtensions::GetRandom(level.images));

    const Stage::Ref<Stage::Object> copy = Stage::Copy(displayImage->GetObject(), transform.Parent());
    // The copy starts out as active as the original, which may be hidden.
    copy->SetActive(true);
    Stage::Destroy(copy, lifeTime);
    return copy->GetComponent<Stage::UiImage>();
}

}  // namespace Wendrake
