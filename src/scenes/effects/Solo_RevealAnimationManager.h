#pragma once

#include "engine/assets/Resource.h"
#include "engine/maths/Curve.h"
#include "engine/maths/Vectors.h"
#include "scenes/effects/RevealAnimationManager.h"

namespace Stage {
class SpriteRenderer;
}

namespace LoomworkCustomEnums {
enum class RevealType { POP, FADE, FADE_AND_POP };  // by scale, by alpha, by both
}

namespace Wendrake {

class GlobalColor;
class RevealGroup;

// How elements appear and disappear. A curve gives the share of the full scale or alpha, and may overshoot.
struct RevealTemplate {
    static void Describe(Stage::Type<RevealTemplate>& type);

    float revealSpeed = 1;  // progress a second
    LoomworkCustomEnums::RevealType revealType = LoomworkCustomEnums::RevealType::POP;
    Stage::Curve revealCurve = Stage::Curve::Linear();
    float hideSpeed = 1;
    LoomworkCustomEnums::RevealType hideType = LoomworkCustomEnums::RevealType::POP;
    Stage::Curve hideCurve = Stage::Curve::Linear();
};

// Each sprite below it is an element, which grows or fades in to the size and alpha that it was authored with.
class Solo_RevealAnimationManager : public RevealAnimationManager {
public:
    enum class RevealProgress { Reveal, Hide, None };

    struct RevealState {
        static constexpr Stage::Vec3 minScale{0};
        static constexpr float minAlpha = 0;

        static void Describe(Stage::Type<RevealState>& type);

        Stage::Vec3 GetScale(float share) const { return Stage::LerpUnclamped(minScale, maxScale, share); }
        float GetAlpha(float share) const { return Stage::LerpUnclamped(minAlpha, MaxAlpha, share); }
        void Reveal() {
            revealed = true;
            targetProgress = 1;
        }
        void Hide() { targetProgress = 0; }

        bool revealed = false;  // at some time: it stays set when the element is hidden again
        float progress = 0;
        float targetProgress = 1;
        Stage::Vec3 maxScale{1};
        float MaxAlpha = 1;
    };

    static void Describe(Stage::Type<Solo_RevealAnimationManager>& type);

    std::vector<Stage::Ref<Stage::Transform>> GetTransforms() const override { return targets; }
    void RevealObjectAtIndex(int index) override;
    void HideObjectAtIndex(int index);
    // Does nothing before the first reveal.
    void RevealAll();
    // Also stops the group's wave.
    void HideAll();
    void SetTemplate(Stage::Resource<const RevealTemplate> newTemplate) { revealTemplate = std::move(newTemplate); }
    void SetupAtStart();
    // Fills the lists from the sprites below, as they stand. The loader does so unless the scene gives the lists.
    void UpdateLists();

    RevealProgress startState = RevealProgress::Reveal;  // which of the template's types hides them at first
    bool setupAtStart = true;
    Stage::Resource<const RevealTemplate> revealTemplate;  // "template" in scene files
    // One entry for each element.
    std::vector<Stage::Ref<Stage::Transform>> targets;
    std::vector<Stage::Ref<Stage::SpriteRenderer>> renderers;
    std::vector<Stage::Ref<GlobalColor>> globalColors;
    std::vector<RevealState> wantedStaes;
    Stage::Ref<RevealGroup> revealGroup;
    bool revealed = false;  // anything, at some time

private:
    using RevealType = LoomworkCustomEnums::RevealType;

    void OnAuthoringEdit() override;
    void OnCreate() override;
    void OnFrame() override;

    const RevealTemplate& Template() const;
    int ElementCount() const { return static_cast<int>(wantedStaes.size()); }
    void Prepare(RevealType type, int index, const Stage::Curve& curve);
    void Apply(RevealType type, int index, float share);
    void SetAlpha(int index, float alpha);
};

}  // namespace Wendrake
