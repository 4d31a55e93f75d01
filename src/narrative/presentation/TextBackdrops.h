#pragma once

#include <string>
#include <vector>

#include "engine/assets/Resource.h"
#include "engine/core/Component.h"

namespace Stage {
class CanvasScaler;
class Sprite;
class Text;
class UiImage;
}  // namespace Stage

namespace RezazidEruraz::Engine {

class TextDisplayer;

// Makes its rectangle as wide as the widest line of a displayer's page, shortly after each page begins.
class Subline : public Stage::Component {
public:
    static void Describe(Stage::Type<Subline>& type);

    void OnTextUpdated();

private:
    void OnAuthoringReset() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Stage::Sequence Resize();

    Stage::Ref<TextDisplayer> m_displayer;
    std::vector<Stage::Ref<Stage::UiImage>> m_toIgnore;  // ornaments at its ends, whose widths are taken off
    float m_additionalWidth = 0;
    float m_widthToSubstract = 0;
};

}  // namespace RezazidEruraz::Engine

namespace Wendrake {

// Puts a soft dark shape behind a text. It is fitted at each page of the displayer on its object or, without one, each
// time the button above it is shown.
class SetTextShadow : public Stage::Component {
public:
    static void Describe(Stage::Type<SetTextShadow>& type);

    // Switches the backdrop along with the component.
    void CustomEnable(bool enabled);
    // An empty text gets no backdrop.
    void RecalculateSize();

    const std::string& text() const;
    Stage::Ref<Stage::CanvasScaler> canvas() const;

    Stage::Ref<Stage::Text> targetUIText;
    Stage::Resource<Stage::Sprite> sprite;  // drawn sliced
    float expand = 10;                      // percent of the text's size
    float fixedExpandX = 0;                 // canvas units
    float fixedExpandY = 0;
    float maxAlpha = 0.25f;
    float scale = 0.5f;  // of the sprite's border; the size makes up for it

private:
    void OnAuthoringReset() override;
    void OnCreate() override { SetUp(); }
    void OnLateFrame() override;
    void OnDestroy() override;

    void SetUp();
    void MakeBackdrop();

    Stage::Ref<Stage::UiImage> m_image;
    bool m_initialized = false;
};

}  // namespace Wendrake
