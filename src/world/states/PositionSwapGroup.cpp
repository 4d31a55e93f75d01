/*
 * Makes scenery fade out, trade places and fade in again, at a pace set by progress. OnCreate
 * notes the original positions and wraps each member that has a renderer, OnEnable ranks those by
 * distance to the player, and OnFrame moves each one's fade along. A member that has faded out
 * swaps with any that already wait at alpha 0, or else waits itself until a later one swaps with
 * it.
 */
#include "world/states/PositionSwapGroup.h"

#include "engine/Stage.h"
#include "engine/render/SpriteRenderer.h"
#include "toolkit/utilities/ComponentExtensions.h"
#include "world/states/GlobalColor.h"

namespace Wendrake {

// alpha() reads m_renderer and m_colorManager, so both must stay declared before m_startingAlpha.
// The alpha found here is the one that every fade-in returns to.
FadingObjectSwaping::FadingObjectSwaping(PositionSwapGroup& owner, Stage::Transform& member,
                                         Stage::SpriteRenderer& renderer)
    : transform(&member),
      m_owner(&owner),
      m_renderer(&renderer),
      m_colorManager(renderer.GetComponent<GlobalColor>()),
      m_startingAlpha(alpha()),
      m_targetAlpha(m_startingAlpha) {}

void FadingObjectSwaping::Update() {
    if (!IsPresent()) return;
    // The member is at rest here. The percentage is asked only now, so a member that has begun to
    // fade carries on even if the share drops.
    if (alpha() == m_targetAlpha && alpha() == m_startingAlpha && IsInPercentage()) m_targetAlpha = 0;
    if (alpha() == m_targetAlpha) return;

    SetFadingSpeed();
    // Infinity times a delta of 0 would be NaN, so an instant fade skips the product.
    const float step = std::isinf(m_fadingSpeed) ? Stage::infinity : m_fadingSpeed * Stage::Time::Delta();
    SetAlpha(Stage::MoveTowards(alpha(), m_targetAlpha, step));
    if (alpha() == m_targetAlpha) OnEndFading();
}

bool FadingObjectSwaping::IsInPercentage() const {
    const float share = static_cast<float>(index + 1) / static_cast<float>(m_owner->m_fadingObjects.size());
    // With 4 members the shares are 0.25, 0.5, 0.75 and 1: a percentage of 0.6 takes the nearest
    // two, and 0.5 only the nearest one. The last share is not below 1, hence the separate test
    // for 1.
    return m_owner->percentage == 1 || share < m_owner->percentage;
}

float FadingObjectSwaping::alpha() const {
    // A GlobalColor can overwrite the renderer's alpha each frame, so the fade works on its base
    // value instead.
    return m_colorManager ? m_colorManager->startAlpha : m_renderer->color.a;
}

void FadingObjectSwaping::SetAlpha(float value) {
    (m_colorManager ? m_colorManager->startAlpha : m_renderer->color.a) = value;
}

void FadingObjectSwaping::SetFadingSpeed() {
    const Stage::Vec2& range = m_owner->m_currentDeltatTimeRange;
    // Drawn anew in each frame of a fade, so a new range takes effect midway. A duration of 2
    // gives a speed of 0.5 alpha a second.
    const float duration = Stage::Random::Range(range.x, range.y);
    m_fadingSpeed = duration > 0 ? 1 / duration : Stage::infinity;
}

void FadingObjectSwaping::OnEndFading() {
    if (m_targetAlpha == 0) Swap();
}

// With every member that waits, one after the other.
void FadingObjectSwaping::Swap() {
    for (FadingObjectSwaping& other : m_owner->m_fadingObjects) {
        // The target tells a waiting member from one that has swapped already and is about to fade
        // in, as both are at alpha 0.
        if (&other == this || !other.IsPresent() || other.alpha() != 0 || other.m_targetAlpha != 0) continue;
        const Stage::Vec3 place = transform->Position();
        // If A finds both B and C waiting, A ends up at C's place, B at A's and C at B's.
        transform->SetPosition(other.transform->Position());
        other.transform->SetPosition(place);
        m_targetAlpha = m_startingAlpha;
        other.m_targetAlpha = other.m_startingAlpha;
    }
}

void PositionSwapGroup::Describe(Stage::Type<PositionSwapGroup>& type) {
    type.Base<ProgressiveBehaviour>()
        .Field("objs", &PositionSwapGroup::objs)
        .Field("from", &PositionSwapGroup::from)
        .Field("to", &PositionSwapGroup::to)
        .Field("percentage", &PositionSwapGroup::percentage)
        .Field("debug_progress", &PositionSwapGroup::debug_progress)
        .Field("debugCleanList", &PositionSwapGroup::debugCleanList);
}

void PositionSwapGroup::OnAuthoringReset() {
    objs.assign(GetTransform().Children().begin(), GetTransform().Children().end());
}

void PositionSwapGroup::OnAuthoringEdit() {
    if (std::exchange(debugCleanList, false)) std::erase(objs, Stage::Ref<Stage::Transform>());
}

void PositionSwapGroup::OnCreate() {
    m_currentDeltatTimeRange = from;
    for (const Stage::Ref<Stage::Transform>& member : objs) {
        // Noted before the renderer is looked for, so that the indices match those of `objs`,
        // which OnDisable relies on.
        m_originPositions.push_back(member->Position());
        const auto renderer = ComponentExtensions::GetComponentInChildrenRecursively<Stage::SpriteRenderer>(*member);
        if (renderer) {
            m_fadingObjects.emplace_back(*this, *member, *renderer);
        } else {
            Stage::Log::Error(member->GetObject(), "No renderer on swapping object");
        }
    }
}

void PositionSwapGroup::OnEnable() {
    const Stage::Vec3 player = Stage::FindTagged("Player")->GetTransform().Position();
    for (FadingObjectSwaping& member : m_fadingObjects) {
        // A member whose transform is gone sorts to the end, yet still counts in the shares.
        member.distanceAtStart =
            member.transform ? Stage::Distance(member.transform->Position(), player) : Stage::infinity;
    }
    std::ranges::stable_sort(m_fadingObjects, {}, &FadingObjectSwaping::distanceAtStart);
    int rank = 0;
    for (FadingObjectSwaping& member : m_fadingObjects) member.index = rank++;
}

void PositionSwapGroup::OnFrame() {
    for (FadingObjectSwaping& member : m_fadingObjects) member.Update();
    // Calls the update directly, so the stored progress stays as it was. A value left at 0 applies
    // nothing.
    if (std::exchange(m_appliedDebugProgress, debug_progress) != debug_progress) OnProgressUpdate(debug_progress);
}

void PositionSwapGroup::OnDisable() {
    for (std::size_t i = 0; i < m_originPositions.size(); ++i) {
        // Only positions go back; alphas and fade targets keep their state.
        if (objs.at(i)) objs[i]->SetPosition(m_originPositions[i]);
    }
}

void PositionSwapGroup::OnProgressUpdate(float progress) {
    m_currentDeltatTimeRange = Stage::Lerp(from, to, progress);
}

}  // namespace Wendrake
