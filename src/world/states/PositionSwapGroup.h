#pragma once

#include <vector>

#include "engine/maths/Vectors.h"
#include "world/states/ProgressiveBehaviour.h"

namespace Stage {
class SpriteRenderer;
}

namespace Wendrake {

class GlobalColor;
class PositionSwapGroup;

// One member of a `PositionSwapGroup`: it fades out, waits unseen for a partner, and fades in at the partner's place.
class FadingObjectSwaping {
public:
    FadingObjectSwaping(PositionSwapGroup& owner, Stage::Transform& member, Stage::SpriteRenderer& renderer);

    void Update();

    Stage::Ref<Stage::Transform> transform;
    float distanceAtStart = 0;
    int index = 0;  // its rank by that distance, from 0

private:
    bool IsPresent() const { return transform && m_renderer; }
    bool IsInPercentage() const;
    float alpha() const;
    void SetAlpha(float value);
    void SetFadingSpeed();
    void OnEndFading();
    void Swap();

    PositionSwapGroup* m_owner;
    Stage::Ref<Stage::SpriteRenderer> m_renderer;
    Stage::Ref<GlobalColor> m_colorManager;
    float m_startingAlpha;
    float m_targetAlpha;
    float m_fadingSpeed = 0;  // alpha a second
};

// Restless scenery: the members that were nearest to the player when it was enabled keep fading out, trading places and
// fading back in. Its progress sets the pace. Disabling it puts them all back.
class PositionSwapGroup : public ProgressiveBehaviour {
public:
    static void Describe(Stage::Type<PositionSwapGroup>& type);

    std::vector<Stage::Ref<Stage::Transform>> objs;  // by default, its children
    Stage::Vec2 from;                                // the shortest and the longest fade at progress 0, in seconds
    Stage::Vec2 to;                                  // and at progress 1
    float percentage = 0;                            // the share of the members that take part, 0..1
    float debug_progress = 0;                        // applied whenever it changes
    bool debugCleanList = false;                     // drops the empty entries of `objs` on loading

private:
    friend class FadingObjectSwaping;

    void OnAuthoringReset() override;
    void OnAuthoringEdit() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnProgressUpdate(float progress) override;

    std::vector<Stage::Vec3> m_originPositions;  // one for each of `objs`
    std::vector<FadingObjectSwaping> m_fadingObjects;
    Stage::Vec2 m_currentDeltatTimeRange;
    float m_appliedDebugProgress = 0;
};

}  // namespace Wendrake
