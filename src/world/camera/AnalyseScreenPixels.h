#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/render/ImageEffect.h"

namespace Stage {
class RectTransform;
}

namespace Wendrake {

// On the main camera: tells whether the picture is bright enough at given points. All requests of a frame are answered,
// in order, from one read-back.
class AnalyseScreenPixels : public Stage::Component, public Stage::ImageEffect {
public:
    static constexpr float darkGray = 0;
    static constexpr float lightGray = 0.99f;
    static constexpr Stage::Color darkColor{darkGray, darkGray, darkGray};
    static constexpr Stage::Color lightColor{lightGray, lightGray, lightGray};

    // One request.
    struct AnalyserProfile {
        AnalyserProfile(Stage::Callback<bool> onAnswer, const AnalyseScreenPixels& owner,
                        std::vector<Stage::Vec2> points);

        Stage::Callback<bool> callback;
        std::vector<Stage::Vec2> pixelsToAnalyse;  // as fractions of the screen
        float minimumLightAverage;
    };

    static void Describe(Stage::Type<AnalyseScreenPixels>& type);

    static Stage::Ref<AnalyseScreenPixels> analyser();

    // The entry point for interface rectangles. It is switched off: nothing is asked, and the callback never comes.
    void IsLightEnough(const Stage::Callback<bool>&, const Stage::RectTransform&, const Stage::RectTransform&, int) {}

    bool NeedsPicture() const override { return !profiles.empty(); }
    void OnImageEffect(const Stage::RenderTexture& source, Stage::RenderTexture& destination) override;

    std::vector<AnalyserProfile> profiles;  // waiting for the next picture
    float minimumLightAverage = 0.2f;       // for new requests

private:
    void OnCreate() override;
    void OnLateFrame() override;
};

}  // namespace Wendrake
