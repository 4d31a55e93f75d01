#pragma once

#include "engine/core/Component.h"
#include "engine/maths/Curve.h"

namespace Stage {
class CanvasScaler;
class LayoutElement;
class Text;
}  // namespace Stage

namespace Wendrake {

// Lets the screen's shape decide how far a canvas keeps its width (0) or its height (1).
class ResolutionScaler : public Stage::Component {
public:
    static void Describe(Stage::Type<ResolutionScaler>& type);

    Stage::Curve curveRatioToScaler;  // over width / height
    Stage::Ref<Stage::CanvasScaler> scaler;

private:
    void OnAuthoringReset() override;
    void OnFrame() override;
};

// Picks one of the resolutions that the device offers.
class SetDefaultResolution : public Stage::Component {
public:
    static void Describe(Stage::Type<SetDefaultResolution>& type);

    // Keeps the screen awake, and goes to the authored resolution, in full screen, by way of the lowest.
    void SetStartingResolution();
    // Here 0 is the lowest. Throws for an index that is not offered.
    void SetResolution(int index, bool inFullScreen);

    int resolutionIndex = 0;  // 0 is the highest, 1 the next lower
    bool fullscreen = false;

private:
    Stage::Sequence StepToResolution();
};

// Asks a layout for its text's own width, up to a limit at which the text wraps.
class TextMaxWidth : public Stage::Component {
public:
    static void Describe(Stage::Type<TextMaxWidth>& type);

    float maxWidth = 0;

private:
    void OnCreate() override;
    void OnFrame() override;

    Stage::Ref<Stage::Text> m_text;
    Stage::Ref<Stage::LayoutElement> m_element;
};

}  // namespace Wendrake
