#pragma once

#include "engine/core/Component.h"

namespace Stage {
class RectTransform;
}

namespace RezazidEruraz::Engine {
class TextDisplayer;
}

namespace Wendrake {

// The narrator's bar: it stretches to the width of each page, draws back a little once the page is out, and gives way
// to the cinematic bars.
class NarratorUIBarScaler : public Stage::Component {
public:
    static void Describe(Stage::Type<NarratorUIBarScaler>& type);

    Stage::Ref<RezazidEruraz::Engine::TextDisplayer> textDisplayer;
    float targetLenght = 100;  // canvas units
    float maxLengt = 100;      // the widest line of the last page

private:
    void OnCreate() override;
    void OnFrame() override;

    void OnBegin();
    void OnEnd();

    Stage::Ref<Stage::RectTransform> m_rectTransform;
};

}  // namespace Wendrake
