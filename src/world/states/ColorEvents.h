#pragma once

#include <vector>

#include "engine/animation/SlotMask.h"
#include "engine/maths/Color.h"
#include "world/states/EmotionEvent.h"

namespace Stage {
class MeshRenderer;
class SkeletonRenderer;
class SpriteRenderer;
}  // namespace Stage

// Emotion events that tint or fade one renderer, by default the nearest. They write to it directly: where several
// things colour the same visual, use a `GlobalColor` and its events.
namespace Wendrake {

// The base of those that run from one colour to another.
class ColorRangeEvent : public ProgressiveEmotionEvent {
public:
    static void Describe(Stage::Type<ColorRangeEvent>& type);

    bool useStartColor = true;  // `from` is the colour that the target has when the collection starts
    Stage::Color from = Stage::Colors::white;
    Stage::Color to = Stage::Colors::white;
    bool affectAlphaChannel = false;

protected:
    // What a target that shows `current` becomes.
    Stage::Color Recolored(const Stage::Color& current, float progress) const;
};

class SpriteColorEmotionEvent : public ColorRangeEvent {
public:
    static void Describe(Stage::Type<SpriteColorEmotionEvent>& type);

    std::string ToString() const override;
    void Init() override;

    Stage::Ref<Stage::SpriteRenderer> spriteRenderer;

private:
    void OnAuthoringReset() override;
    void OnProgressUpdate(float progress) override;
};

// Colours one mesh, and leaves the material that it shares with others as it is.
class ColorEmotionEvent : public ColorRangeEvent {
public:
    static void Describe(Stage::Type<ColorEmotionEvent>& type);

    std::string ToString() const override;
    void Init() override;

    Stage::Ref<Stage::MeshRenderer> meshRenderer;
    std::string colorPropertyName = "_Color";

private:
    void OnAuthoringReset() override;
    void OnProgressUpdate(float progress) override;

    Stage::Color MaterialColor() const;
};

class SkeletonColorEmotionEvent : public ColorRangeEvent {
public:
    static void Describe(Stage::Type<SkeletonColorEmotionEvent>& type);

    std::string ToString() const override;
    void Init() override;

    Stage::Ref<Stage::SkeletonRenderer> skeletonRenderer;
    Stage::SlotMask slots;

private:
    void OnAuthoringReset() override;
    void OnProgressUpdate(float progress) override;

    std::vector<std::size_t> m_slots;
};

class SpriteAlphaEmotionEvent : public ProgressiveEmotionEvent {
public:
    static void Describe(Stage::Type<SpriteAlphaEmotionEvent>& type);

    std::string ToString() const override;

    Stage::Ref<Stage::SpriteRenderer> spriteRenderer;
    float from = 1;
    float to = 0;

private:
    void OnAuthoringReset() override;
    void OnProgressUpdate(float progress) override;
};

class SkeletonAlphaEmotionEvent : public ProgressiveEmotionEvent {
public:
    static void Describe(Stage::Type<SkeletonAlphaEmotionEvent>& type);

    std::string ToString() const override;
    void Init() override;

    Stage::Ref<Stage::SkeletonRenderer> skeletonRenderer;
    Stage::SlotMask slots;
    bool useStartAlphaValue = true;  // `from` is the whole figure's alpha when the collection starts
    float from = 1;
    float to = 0;

private:
    void OnAuthoringReset() override;
    void OnProgressUpdate(float progress) override;

    std::vector<std::size_t> m_slots;
};

}  // namespace Wendrake
