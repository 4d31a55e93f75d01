/*
 * Covers the screen, switches or adds scenes, and tells when an object is in the active scene. The
 * two fades give the fader a callback that finishes them, so they last until it is called.
 * LoadScene either switches directly or, for a name in storyScenes, starts a sequence of tip,
 * advert and switch that runs on after the action itself has finished.
 */
#include "scripting/actions/SceneActions.h"

#include "engine/Stage.h"
#include "engine/services/PublisherSdk.h"
#include "publisher/EventBus.h"
#include "toolkit/utilities/PlaneFader.h"
#include "world/flow/SceneController.h"

namespace Wendrake::Loomwork::Actions {
namespace {

using Helper::Utilities::PlaneFader;

// The scenes before which the publisher has its say.
constexpr std::string_view storyScenes[] = {
    "2_WhiteTransition", "3_Paradise",  "4_Village",   "5_Aveugle", "6_Lake",
    "7_Voyage 1",        "8_Sculpture", "9_Voyage 2",  "10_Church", "11_Voyage 3",
    "12_Labo Oswin",     "13_Boat",     "14_Carnaval", "15_Lovers", "16_Cabane",
};
constexpr float tipDuration = 2;  // seconds

// The publisher's tip, on screen for as long as this lives: also when the wait is cut short by the unloading of the
// scene that waits, which would otherwise leave the tip over every page that follows.
class ShownTip {
public:
    ShownTip() { EventBus::Instance().Dispatch(EventBus::showInterTip, ""); }
    // Not copyable, since the destructor of a copy would hide the tip while the first object still
    // lives.
    ShownTip(const ShownTip&) = delete;
    ShownTip& operator=(const ShownTip&) = delete;
    ~ShownTip() { EventBus::Instance().Dispatch(EventBus::hideInterTip, ""); }
};

}  // namespace

void BlackFadeIn::Describe(Stage::Type<BlackFadeIn>& type) {
    type.Field("duration", &BlackFadeIn::duration)
        .AsShorthand()
        .Field("finishEvent", &BlackFadeIn::finishEvent)
        .Field("hideText", &BlackFadeIn::hideText)
        .Field("stopPlayer", &BlackFadeIn::stopPlayer);
}

void BlackFadeIn::OnEnter() {
    PlaneFader::instance()->FadeIn(*duration, FinishLater(finishEvent), *hideText, *stopPlayer);
}

void BlackFadeOut::Describe(Stage::Type<BlackFadeOut>& type) {
    type.Field("duration", &BlackFadeOut::duration).AsShorthand().Field("finishEvent", &BlackFadeOut::finishEvent);
}

void BlackFadeOut::OnEnter() {
    PlaneFader::instance()->FadeOut(*duration, FinishLater(finishEvent));
}

void LoadScene::Describe(Stage::Type<LoadScene>& type) {
    type.Field("sceneName", &LoadScene::sceneName)
        .AsShorthand()
        .Field("fadeDuration", &LoadScene::fadeDuration)
        .Field("fadeColor", &LoadScene::fadeColor)
        .Field("showLoadingScreen", &LoadScene::showLoadingScreen);
}

void LoadScene::OnEnter() {
    // Switch uses the controller without a test, so this check has to come before either path, and
    // before any tip is shown.
    if (!SceneController::instance()) return Finish();
    // The whole name must match: "3_Paradise" takes the longer path, while "3_paradise" would be
    // switched to directly.
    if (std::ranges::find(storyScenes, *sceneName) != std::end(storyScenes)) {
        // The sequence reads the scene and fade fields only in Switch, after the tip, so a
        // variable changed during those 2 seconds decides which scene is loaded.
        StartSequence(SwitchAfterPublisher());
    } else {
        Switch();
    }
    Finish();
}

Stage::Sequence LoadScene::SwitchAfterPublisher() const {
    Stage::Log::Info("show inters");
    {
        // The inner block ends the tip's life once the wait is over, before the advert is asked
        // for.
        const ShownTip tip;
        co_await Stage::Seconds(tipDuration);
    }
    // Catches what derives from std::exception, so such a failure still reaches Switch; anything
    // else thrown would leave the scene unchanged.
    try {
        Stage::PublisherSdk::Current().ShowInterstitial();
    } catch (const std::exception&) {
        // The story goes on without its advert.
    }
    Switch();
}

void LoadScene::Switch() const {
    SceneController::instance()->FadeAndLoadScene(*sceneName, *fadeDuration, *fadeColor, *showLoadingScreen);
}

void LoadSceneAdditive::Describe(Stage::Type<LoadSceneAdditive>& type) {
    type.Field("sceneName", &LoadSceneAdditive::sceneName)
        .AsShorthand()
        .Field("unload", &LoadSceneAdditive::unload)
        .Field("setAsActiveScene", &LoadSceneAdditive::setAsActiveScene);
}

void LoadSceneAdditive::OnEnter() {
    // setAsActiveScene plays no part in an unload. Without a controller nothing is loaded or
    // unloaded, and the action still finishes.
    if (const auto controller = Stage::FindComponent<SceneController>()) {
        *unload ? controller->UnloadSpecificScene(*sceneName)
                : controller->LoadSceneAdditive(*sceneName, *setAsActiveScene);
    }
    Finish();
}

void IsInActiveScene::Describe(Stage::Type<IsInActiveScene>& type) {
    type.Field("target", &IsInActiveScene::target)
        .Field("isTrue", &IsInActiveScene::isTrue)
        .Field("everyFrame", &IsInActiveScene::everyFrame);
}

// The first check happens on entry, so without everyFrame there is exactly one, and a miss
// finishes without sending isTrue.
void IsInActiveScene::OnEnter() {
    OnFrame();
    if (!everyFrame) Finish();
}

void IsInActiveScene::OnFrame() {
    // Compares the scenes' identities, not their names, so another scene that shares the active
    // one's name does not count.
    if (&OwnerOr(target).GetScene() == &Stage::Scenes::Active()) FinishWith(isTrue);
}

}  // namespace Wendrake::Loomwork::Actions
