/*
 * Answers queued questions about whether the picture is bright enough. While any wait, OnLateFrame
 * asks for a drawing; OnImageEffect then passes the picture on, reads it back and calls each
 * request with its verdict. The analyser is the instance created last, or else the one on the main
 * camera.
 */
#include "world/camera/AnalyseScreenPixels.h"

#include "engine/Stage.h"
#include "engine/render/Camera.h"

namespace Wendrake {
namespace {

Stage::RunState<Stage::Ref<AnalyseScreenPixels>> currentAnalyser;

float LightnessAt(const Stage::Image& picture, const Stage::Vec2& point) {
    // Turns fractions into pixels: in a picture of 200 by 100, the point (0.5, 0.25) becomes
    // column 100, row 25.
    const Stage::Vec2 place = point * Stage::Vec2(picture.Width(), picture.Height());
    const Stage::Color color = picture.At(Stage::ToInt(place.x), Stage::ToInt(place.y)).ToColor();
    return (color.r + color.g + color.b) / 3;
}

// Without points, nothing is too dark.
bool IsSatisfied(const AnalyseScreenPixels::AnalyserProfile& profile, const Stage::Image& picture) {
    float sum = 0;
    for (const Stage::Vec2& point : profile.pixelsToAnalyse) sum += LightnessAt(picture, point);
    // Multiplying the limit by the count compares averages without a division by zero. Points of
    // 0.1, 0.2 and 0.6 sum to 0.9, which passes a limit of 0.2, as that needs 0.6.
    return sum >= profile.minimumLightAverage * static_cast<float>(profile.pixelsToAnalyse.size());
}

}  // namespace

// Copies the limit from the owner, so changing it there later does not affect requests that
// already wait.
AnalyseScreenPixels::AnalyserProfile::AnalyserProfile(Stage::Callback<bool> onAnswer, const AnalyseScreenPixels& owner,
                                                      std::vector<Stage::Vec2> points)
    : callback(std::move(onAnswer)),
      pixelsToAnalyse(std::move(points)),
      minimumLightAverage(owner.minimumLightAverage) {}

void AnalyseScreenPixels::Describe(Stage::Type<AnalyseScreenPixels>& type) {
    type.Field("minimumLightAverage", &AnalyseScreenPixels::minimumLightAverage);
}

Stage::Ref<AnalyseScreenPixels> AnalyseScreenPixels::analyser() {
    if (*currentAnalyser) return *currentAnalyser;
    const Stage::Ref<Stage::Camera> camera = Stage::Camera::Main();
    return camera ? camera->GetComponent<AnalyseScreenPixels>() : nullptr;
}

void AnalyseScreenPixels::OnCreate() {
    *currentAnalyser = this;
}

void AnalyseScreenPixels::OnLateFrame() {
    if (NeedsPicture()) Stage::RequestDrawing();
}

void AnalyseScreenPixels::OnImageEffect(const Stage::RenderTexture& source, Stage::RenderTexture& destination) {
    Stage::Blit(source, destination);
    const Stage::Image picture = Stage::ReadPixels(source);
    // A request that a callback makes waits for the next picture.
    for (const AnalyserProfile& profile : std::exchange(profiles, {})) profile.callback(IsSatisfied(profile, picture));
}

}  // namespace Wendrake
