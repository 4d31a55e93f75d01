#pragma once

#include "engine/core/Component.h"

namespace Stage {
class CanvasGroup;
enum class ClientEvent;
}  // namespace Stage

namespace Wendrake {

// Asks for one interstitial, the first time that a canvas is fully visible.
class IntersManager : public Stage::Component {
public:
    static void Describe(Stage::Type<IntersManager>& type);

    Stage::Ref<Stage::CanvasGroup> canvasGroup;
    bool showInters = false;  // whether it has asked

private:
    void OnFrame() override;
};

// Shows placeholders for adverts where there is no native SDK to show real ones.
class ADManager : public Stage::Component {
public:
    static void Describe(Stage::Type<ADManager>& type);

    void OnClientEventHandler(Stage::ClientEvent type) const;

    Stage::Ref<Stage::Object> banner;
    Stage::Ref<Stage::Object> inter;
    Stage::Ref<Stage::Object> video;
    Stage::Ref<Stage::Object> bigNative;

private:
    void OnStart() override;
};

}  // namespace Wendrake
