/*
 * Two scene components that bring adverts on screen. One polls a canvas group's alpha every frame
 * and asks the SDK for an interstitial; the other joins the SDK's client event at start and
 * switches placeholder objects as events arrive.
 */
#include "publisher/Adverts.h"

#include "engine/Stage.h"
#include "engine/services/PublisherSdk.h"
#include "engine/ui/CanvasGroup.h"

namespace Wendrake {

void IntersManager::Describe(Stage::Type<IntersManager>& type) {
    type.Field("canvasGroup", &IntersManager::canvasGroup).Field("showInters", &IntersManager::showInters);
}

void IntersManager::OnFrame() {
    // The comparison is exact, so a canvas fading in at 0.99 still waits. Once the flag is set,
    // the canvas is no longer read.
    if (showInters || canvasGroup->alpha != 1) return;
    Stage::PublisherSdk::Current().ShowInterstitial();
    showInters = true;
}

void ADManager::Describe(Stage::Type<ADManager>& type) {
    type.Field("banner", &ADManager::banner)
        .Field("inter", &ADManager::inter)
        .Field("video", &ADManager::video)
        .Field("bigNative", &ADManager::bigNative);
}

void ADManager::OnStart() {
    Stage::PublisherSdk::Current().clientEvent.Join(this, &ADManager::OnClientEventHandler);
}

void ADManager::OnClientEventHandler(Stage::ClientEvent type) const {
    using enum Stage::ClientEvent;
    switch (type) {
        case ShowBanner: return banner->SetActive(true);
        case HideBanner: return banner->SetActive(false);
        case ShowInter: return inter->SetActive(true);
        case ShowVideo: return video->SetActive(true);
        case ShowBigNative: return bigNative->SetActive(true);
        // Returning to the game changes no placeholder, so one that is showing stays on.
        case ReturnGame: return;
    }
}

}  // namespace Wendrake
