/*
 * Decides when the elements of an animation manager are revealed, and leaves the revealing to that
 * manager. While listening it looks for an element near the player; Reveal then either shows
 * everything at once or fills a list of delays, which Revealing works off frame by frame. The
 * component switches itself on for a wave and off when finished, so its enabled state is part of
 * the logic.
 */
#include "scenes/effects/RevealGroup.h"

#include "engine/Stage.h"
#include "scenes/effects/RevealAnimationManager.h"

namespace Wendrake {

void RevealGroup::Describe(Stage::Type<RevealGroup>& type) {
    type.Field("type", &RevealGroup::type)
        .Field("spreadSpeed", &RevealGroup::spreadSpeed)
        .Field("spreadDuration", &RevealGroup::spreadDuration)
        .Field("spreadCurve", &RevealGroup::spreadCurve)
        .Field("animationManager", &RevealGroup::animationManager)
        .Field("actAsTrigger", &RevealGroup::actAsTrigger)
        .Field("distanceFromPlayer", &RevealGroup::distanceFromPlayer)
        .Field("distanceFromPlayerSqr", &RevealGroup::distanceFromPlayerSqr)
        .Field("onReveal", &RevealGroup::onReveal)
        .Operation("Reveal", &RevealGroup::Reveal)
        .Operation("CancelRevealing", &RevealGroup::CancelRevealing);
}

void RevealGroup::OnEnable() {
    // A group that is done goes off again whenever something enables it.
    if (m_revealed) SetEnabled(false);
}

void RevealGroup::OnStart() {
    m_player = Stage::FindTagged("Player");
    TakeElements();
    distanceFromPlayerSqr = distanceFromPlayer * distanceFromPlayer;
    if (actAsTrigger) return;
    m_listening = false;
    // A scene may have called Reveal before this, and then the wave under way must keep its
    // frames.
    if (m_waiting.empty()) SetEnabled(false);
}

void RevealGroup::OnFrame() {
    m_listening ? Listening() : Revealing();
}

// A wave cannot be stopped this way.
void RevealGroup::OnDisable() {
    // CancelRevealing empties the list, after which the group can be disabled.
    if (!m_waiting.empty()) SetEnabled(true);
}

void RevealGroup::TakeElements() {
    if (!animationManager) return Stage::Log::Error(GetObject(), "Animation Manager is missing !");
    m_transforms = animationManager->GetTransforms();
}

void RevealGroup::Listening() {
    const Stage::Vec3 player = PlayerPosition();
    for (int element = 0; element < ElementCount(); ++element) {
        // The first element in list order that is within reach becomes the origin, even if another
        // is nearer.
        if (IsInReach(element, player, distanceFromPlayerSqr)) return Reveal(m_transforms[element]);
    }
}

bool RevealGroup::IsInReach(int element, const Stage::Vec3& point, float squaredReach) const {
    const Stage::Ref<Stage::Transform>& transform = m_transforms[element];
    return transform && Stage::SquaredLength(transform->Position() - point) <= squaredReach;
}

Stage::Vec3 RevealGroup::PlayerPosition() const {
    return m_player->GetTransform().Position();
}

void RevealGroup::Reveal(Stage::Ref<Stage::Transform> from) {
    if (m_transforms.empty()) TakeElements();  // a scene may ask before the group has started
    m_listening = false;
    // Must be cleared before StartWave enables the group, or OnEnable would switch it off again.
    m_revealed = false;
    m_timer = 0;
    m_waiting.clear();
    if (type == Type::Normal) {
        for (int element = 0; element < ElementCount(); ++element) animationManager->RevealObjectAtIndex(element);
        Finish();
    } else {
        // Only a wave needs `from`; the `Normal` type never looks at it.
        StartWave(from->Position());
    }
    onReveal.Raise();
}

// Goes through the elements twice, because a delay may depend on the farthest distance, known only
// after the first pass.
void RevealGroup::StartWave(const Stage::Vec3& origin) {
    std::vector<float> distances;
    float farthest = 0;
    for (const Stage::Ref<Stage::Transform>& transform : m_transforms) {
        farthest = std::max(farthest, distances.emplace_back(Stage::Distance(origin, transform->Position())));
    }
    for (int element = 0; element < ElementCount(); ++element) {
        m_waiting.push_back({element, DelayAt(distances[element], farthest)});
    }
    SetEnabled(true);
}

float RevealGroup::DelayAt(float distance, float farthest) const {
    // At speed 2 an element 6 units away waits 3 seconds. The origin itself skips the division and
    // waits 0.
    if (type == Type::Spread) return distance > 0 ? distance / spreadSpeed : 0;
    // With a linear curve and a duration of 3, an element at 5 of 10 units waits 1.5 seconds.
    return Stage::Lerp(0.f, spreadDuration, spreadCurve.Evaluate(Stage::InverseLerp(0, farthest, distance)));
}

void RevealGroup::Revealing() {
    // A wave cancelled between frames ends here, without being marked as revealed.
    if (m_waiting.empty()) return;
    m_timer += Stage::Time::Delta();
    // Looked up afresh each time: revealing an element may cancel the wave, or start another.
    const auto isDue = [this](const Waiting& waiting) { return waiting.delay <= m_timer; };
    for (auto due = std::ranges::find_if(m_waiting, isDue); due != m_waiting.end();
         due = std::ranges::find_if(m_waiting, isDue)) {
        // Copied out first, as erasing makes `due` invalid. The element leaves the list before its
        // reveal, so that a call back into this group does not find it waiting.
        const int element = due->element;
        m_waiting.erase(due);
        animationManager->RevealObjectAtIndex(element);
    }
    if (m_waiting.empty()) Finish();
}

void RevealGroup::Finish() {
    m_timer = 0;
    m_revealed = true;
    SetEnabled(false);
}

}  // namespace Wendrake
