#pragma once

#include <memory>
#include <vector>

#include "engine/animation/SlotMask.h"
#include "engine/core/Component.h"
#include "engine/maths/Color.h"
#include "toolkit/animation/BaseAlpha.h"

namespace Stage {
class Graphic;
class SkeletonRenderer;
class SpriteRenderer;
}  // namespace Stage

namespace Wendrake {

// Owns the colour and the alpha of one visual. Whatever wants to tint or fade that visual registers an item here, or
// moves the base values; each frame they are blended and written to the renderers.
class GlobalColor : public Stage::Component, public Helper::Animation::BaseAlpha {
public:
    enum class Mode { Sprite, SkelvaneSkeleton, SpritesChildren, UIChildren, UI_List };

    // Whoever registers an item keeps it, and changes it at will.
    struct ColorItem {
        Stage::Color color;
        float weight = 0;
    };
    struct AlphaItem {
        float alpha = 1;
    };

    static void Describe(Stage::Type<GlobalColor>& type);

    void AddColor(std::shared_ptr<const ColorItem> item) { m_colors.push_back(std::move(item)); }
    void RemoveColor(const std::shared_ptr<const ColorItem>& item) { std::erase(m_colors, item); }
    // While there are any, the lowest decides and `startAlpha` does not count.
    void AddAlpha(std::shared_ptr<const AlphaItem> item) { m_alphas.push_back(std::move(item)); }
    void RemoveAlpha(const std::shared_ptr<const AlphaItem>& item) { std::erase(m_alphas, item); }

    // Writes colour and alpha now, whatever `useAlpha` says.
    void ForceUpdate();
    Stage::Color GetFinalColor();

    // The one that `Mode::Sprite` drives.
    Stage::Ref<Stage::SpriteRenderer> spriteRenderer() const;
    void SetSpriteRenderer(Stage::Ref<Stage::SpriteRenderer> renderer);

    float StartAlpha() const override { return startAlpha; }
    void SetStartAlpha(float alpha) override { startAlpha = alpha; }

    Mode mode = Mode::SkelvaneSkeleton;
    Stage::Ref<Stage::SpriteRenderer> editorField;  // an authoring aid, which the game does not read
    std::vector<Stage::Ref<Stage::SpriteRenderer>> spritesRenderers;
    std::vector<Stage::Ref<Stage::Graphic>> graphics;
    Stage::Ref<Stage::SkeletonRenderer> skeletonRenderer;
    Stage::SlotMask slots;
    Stage::Color startColor = Stage::Colors::white;
    bool useAlpha = true;
    float startAlpha = 1;

private:
    void OnCreate() override;
    void OnFrame() override;

    template <class Change>
    void ForEachTarget(Change change) const;
    void WriteColor(const Stage::Color& color) const;
    void WriteAlpha() const;
    void SortByFallingWeight();
    float FinalAlpha() const;

    std::vector<std::size_t> m_slots;
    std::vector<std::shared_ptr<const ColorItem>> m_colors;
    std::vector<std::shared_ptr<const AlphaItem>> m_alphas;
};

}  // namespace Wendrake
