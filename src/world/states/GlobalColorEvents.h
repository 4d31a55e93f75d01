#pragma once

#include "world/states/EmotionEvent.h"
#include "world/states/GlobalColor.h"

namespace Wendrake {

// An emotion event that works through an item of a `GlobalColor`: by default, the nearest.
class GlobalColorContributor : public ProgressiveEmotionEvent {
public:
    static void Describe(Stage::Type<GlobalColorContributor>& type);

    std::string ToString() const override;

    Stage::Ref<GlobalColor> globalColor;

private:
    void OnAuthoringReset() override;
};

// Pulls a visual towards a colour as the value rises.
class GlobalColorEmotionEvent : public GlobalColorContributor {
public:
    static void Describe(Stage::Type<GlobalColorEmotionEvent>& type);

    void Init() override;

    float weight = 1;
    Stage::Color targetColor = Stage::Colors::white;

private:
    void OnProgressUpdate(float progress) override;

    Stage::Color m_originColor;
    std::shared_ptr<GlobalColor::ColorItem> m_item = std::make_shared<GlobalColor::ColorItem>();
};

// Fades a visual towards an alpha as the value rises.
class GlobalAlphaEmotionEvent : public GlobalColorContributor {
public:
    static void Describe(Stage::Type<GlobalAlphaEmotionEvent>& type);

    void Init() override;

    float target = 0;

private:
    void OnProgressUpdate(float progress) override;

    float m_originAlpha = 1;
    std::shared_ptr<GlobalColor::AlphaItem> m_item = std::make_shared<GlobalColor::AlphaItem>();
};

}  // namespace Wendrake
