/*
 * Adds the layer's components to the type registry, grouped as SDK bridges, then adverts and tips,
 * then panels.
 */
#include "publisher/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"
#include "publisher/Adverts.h"
#include "publisher/FirstIn.h"
#include "publisher/IosBridge.h"
#include "publisher/SdkManager.h"
#include "publisher/Tips.h"
#include "publisher/panels/AdsPanel.h"
#include "publisher/panels/CanvasManager.h"
#include "publisher/panels/LoginPanel.h"
#include "publisher/panels/MainPanel.h"
#include "publisher/panels/Markers.h"
#include "publisher/panels/OtherPanel.h"
#include "publisher/panels/PayPanel.h"

namespace Wendrake::PublisherLayer {

void RegisterTypes(Stage::TypeRegistry& types) {
    // A new component of this layer must join one of these lists before scene files can use it.
    // EventBus is absent because it is a plain singleton, not a component.
    types.Add<SdkManager_self, IosVeskCallBack, IOSSDKManager>();
    types.Add<FirstIn, IntersManager, ADManager, InterTipManager, TipManager, TipsShow>();
    types.Add<CanvasManager, LoginPanel, AdsPanel, PayPanel, OtherPanel, MainPanel, image, test>();
}

}  // namespace Wendrake::PublisherLayer
