#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"
#include "engine/ui/PointerEvent.h"
#include "toolkit/ui/UIParticlesManager.h"

namespace Stage {
class Button;
class Selectable;
class Text;
}  // namespace Stage

namespace Helper::UI {

// Marks one word of a text to be found: every occurrence glimmers, a click on one succeeds and any other click fails.
// Its object carries a raycast target that covers the text.
class ClickableText : public Stage::Component, public Stage::PointerPressHandler {
public:
    static void Describe(Stage::Type<ClickableText>& type);

    // Selects, and answers, the first pad button that can be used among the active widgets below `root`.
    static Stage::Ref<Stage::Selectable> SelectFirstAvailable(const Stage::Object& root);
    static Stage::Vec2 GetMainGameViewSize();

    const std::string& targetText() const { return m_targetText; }
    const std::string& text() const;
    // On the screen, as of the last frame in which it showed: one for each line that an occurrence lies on.
    const std::vector<Stage::Rect>& Rects() const { return m_rects; }

    void OnPointerClick(const Stage::PointerEvent& event) override;
    void OnPointerClickExternal(const Stage::PointerEvent& event) { OnPointerClick(event); }
    void OnSubmit() { OnSuccessMethod(true, false); }
    // Colours the word and ends its glimmer. Only when `clicked` are the success events raised.
    void OnSuccessMethod(bool clicked, bool DisableAfter);
    void OnFailMethod();

    // Both switch its object and its particles. A disabled widget is not shown again.
    void Show();
    void Hide();

    // What the canvas groups on and above its object make of it.
    bool IsInteractable() const;
    float GetAlpha() const;

    void OnDrawAids(Stage::Aids& aids) override;

    Stage::Ref<Stage::Text> targetUIText;
    int targetTextIndex = 0;
    Stage::Vec3 DebugLastClick;
    float HitBoxSizeMultiplier = 2;  // only for the outlines among the aids
    Stage::SceneEvent OnSuccess;
    Stage::Event<std::string> OnScuccessParam;
    Stage::SceneEvent OnFail;
    Stage::Event<std::string> OnFailParam;
    Stage::Ref<UIParticlesManager> UIManager;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void OnLanguageChange(int languageIndex);
    void ReadTarget();
    void FindOccurrences();
    void CheckParticles();
    void PlaceParticles();
    void SetShown(bool shown);

    std::string m_targetText;
    std::u32string m_lowerTargetText;
    std::string m_searchedText;
    std::u32string m_lowerText;
    std::vector<Stage::Rect> m_rects;
    std::vector<std::shared_ptr<UIParticlesManager::UIParticles>> m_particles;  // one for each rectangle
    Stage::Ref<Stage::Button> m_padButton;
};

}  // namespace Helper::UI
