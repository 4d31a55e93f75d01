/*
 * Fits the picture to the device in three independent ways. A canvas scaler follows the screen's
 * aspect and a layout element follows its text, both anew in each frame, so they keep up with
 * changes. The resolution is set on request instead, through a sequence that spans several frames.
 */
#include "interaction/screens/ScreenFitting.h"

#include "engine/Stage.h"
#include "engine/render/Screen.h"
#include "engine/services/PhoneDevice.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"

namespace Wendrake {
namespace {

constexpr int framesAtLowestResolution = 4;

}  // namespace

void ResolutionScaler::Describe(Stage::Type<ResolutionScaler>& type) {
    type.Field("curveRatioToScaler", &ResolutionScaler::curveRatioToScaler).Field("scaler", &ResolutionScaler::scaler);
}

void ResolutionScaler::OnAuthoringReset() {
    scaler = GetComponent<Stage::CanvasScaler>();
}

void ResolutionScaler::OnFrame() {
    scaler->matchWidthOrHeight = curveRatioToScaler.Evaluate(Stage::Screen::Aspect());
}

void SetDefaultResolution::Describe(Stage::Type<SetDefaultResolution>& type) {
    type.Field("resolutionIndex", &SetDefaultResolution::resolutionIndex)
        .Field("fullscreen", &SetDefaultResolution::fullscreen)
        .Operation("SetStartingResolution", &SetDefaultResolution::SetStartingResolution)
        .Operation("SetResolution", &SetDefaultResolution::SetResolution);
}

void SetDefaultResolution::SetStartingResolution() {
    Stage::PhoneDevice::Current().SetScreenMaySleep(false);
    // The change needs a sequence because it waits between two resolutions; this method returns
    // before the final one is set.
    StartSequence(StepToResolution());
}

Stage::Sequence SetDefaultResolution::StepToResolution() {
    const int highest = static_cast<int>(Stage::Screen::Resolutions().size()) - 1;
    SetResolution(0, true);
    for (int frame = 0; frame < framesAtLowestResolution; ++frame) co_await Stage::NextFrame();
    // The authored index counts down from the highest, while `SetResolution` counts up from the
    // lowest. With five resolutions `highest` is 4, so index 1 becomes 3, and an index of 9 is
    // clamped to 4 and becomes 0.
    SetResolution(highest - std::clamp(resolutionIndex, 0, highest), true);
}

void SetDefaultResolution::SetResolution(int index, bool inFullScreen) {
    // The lookup comes before either setter, so an index that is not offered changes nothing.
    const glm::ivec2 size = Stage::Screen::Resolutions().at(index);
    Stage::Screen::SetSize(size.x, size.y);
    Stage::Screen::SetFullScreen(inFullScreen);
}

void TextMaxWidth::Describe(Stage::Type<TextMaxWidth>& type) {
    type.Field("maxWidth", &TextMaxWidth::maxWidth).AsShorthand();
}

void TextMaxWidth::OnCreate() {
    m_text = GetComponent<Stage::Text>();
    m_element = GetComponent<Stage::LayoutElement>();
}

void TextMaxWidth::OnFrame() {
    // With a limit of 400, a text that would take 300 asks for 300, and one that would take 500
    // asks for 400.
    m_element->SetPreferredWidth(std::min(m_text->PreferredWidth(), maxWidth));
}

}  // namespace Wendrake
