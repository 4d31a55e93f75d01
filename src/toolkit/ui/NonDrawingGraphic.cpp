/*
 * Lets scene data call for an interstitial advert through `ShowInter`, which passes the request
 * straight to the publisher's SDK.
 */
#include "toolkit/ui/NonDrawingGraphic.h"

#include "engine/Stage.h"
#include "engine/services/PublisherSdk.h"

namespace Helper::UI {

void NonDrawingGraphic::Describe(Stage::Type<NonDrawingGraphic>& type) {
    type.Base<Graphic>().Operation("ShowInter", &NonDrawingGraphic::ShowInter);
}

void NonDrawingGraphic::ShowInter() {
    Stage::PublisherSdk::Current().ShowInterstitial();
}

}  // namespace Helper::UI
