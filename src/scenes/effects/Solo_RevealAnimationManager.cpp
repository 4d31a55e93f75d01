/*
 * Shows and hides child sprites by fading them, scaling them or both, as each one's progress moves
 * between 0 and 1. UpdateLists gathers the sprites into parallel lists, where one index means the
 * same element throughout. Reveal and hide calls change an element's state and give it a starting
 * look through Prepare; OnFrame then moves the progress and passes the curve's value to Apply.
 * Speeds, curves and types come from a template, which must be set before any of this runs.
 */
#include "scenes/effects/Solo_RevealAnimationManager.h"

#include "engine/Stage.h"
#include "engine/render/SpriteRenderer.h"
#include "scenes/effects/RevealGroup.h"
#include "world/states/GlobalColor.h"

namespace Wendrake {

void RevealTemplate::Describe(Stage::Type<RevealTemplate>& type) {
    type.Field("revealSpeed", &RevealTemplate::revealSpeed)
        .Field("revealType", &RevealTemplate::revealType)
        .Field("revealCurve", &RevealTemplate::revealCurve)
        .Field("hideSpeed", &RevealTemplate::hideSpeed)
        .Field("hideType", &RevealTemplate::hideType)
        .Field("hideCurve", &RevealTemplate::hideCurve);
}

void Solo_RevealAnimationManager::RevealState::Describe(Stage::Type<RevealState>& type) {
    type.Field("revealed", &RevealState::revealed)
        .Field("progress", &RevealState::progress)
        .Field("targetProgress", &RevealState::targetProgress)
        .Field("maxScale", &RevealState::maxScale)
        .Field("MaxAlpha", &RevealState::MaxAlpha);
}

void Solo_RevealAnimationManager::Describe(Stage::Type<Solo_RevealAnimationManager>& type) {
    using Self = Solo_RevealAnimationManager;
    type.Field("startState", &Self::startState)
        .Field("setupAtStart", &Self::setupAtStart)
        .Field("template", &Self::revealTemplate)
        .Field("targets", &Self::targets)
        .Field("renderers", &Self::renderers)
        .Field("globalColors", &Self::globalColors)
        .Field("wantedStaes", &Self::wantedStaes)
        .Field("revealGroup", &Self::revealGroup)
        .Field("revealed", &Self::revealed)
        .Operation("RevealObjectAtIndex", &Self::RevealObjectAtIndex)
        .Operation("HideObjectAtIndex", &Self::HideObjectAtIndex)
        .Operation("RevealAll", &Self::RevealAll)
        .Operation("HideAll", &Self::HideAll)
        .Operation("SetTemplate", &Self::SetTemplate)
        .Operation("SetupAtStart", &Self::SetupAtStart);
}

void Solo_RevealAnimationManager::OnAuthoringEdit() {
    // Fills the lists only when there are none, so that changes made by hand survive later edits.
    if (renderers.empty()) UpdateLists();
}

void Solo_RevealAnimationManager::UpdateLists() {
    renderers = GetComponentsInChildren<Stage::SpriteRenderer>(Stage::Inactive::Include);
    // The search also finds a sprite on this very object, which is not one of its elements.
    std::erase_if(renderers, [this](const auto& renderer) { return &renderer->GetObject() == &GetObject(); });
    targets.clear();
    globalColors.clear();
    wantedStaes.clear();
    for (const Stage::Ref<Stage::SpriteRenderer>& renderer : renderers) {
        Stage::Transform& own = renderer->GetTransform();
        const Stage::Vec3 scale =
            targets.emplace_back(own.Parent() == &GetTransform() ? &own : own.Parent())->LocalScale();
        // Pushed even when the sprite has no GlobalColor, to keep the indices in step.
        globalColors.push_back(renderer->GetComponent<GlobalColor>());
        wantedStaes.push_back(
            {.maxScale = Stage::IsZero(scale) ? Stage::Vec3(1) : scale, .MaxAlpha = renderer->color.a});
    }
    revealGroup = GetComponent<RevealGroup>();
}

void Solo_RevealAnimationManager::OnCreate() {
    if (setupAtStart) SetupAtStart();
}

void Solo_RevealAnimationManager::SetupAtStart() {
    // `None` leaves the elements as the scene has them.
    if (startState == RevealProgress::None) return;
    const RevealType type = startState == RevealProgress::Reveal ? Template().revealType : Template().hideType;
    for (int index = 0; index < ElementCount(); ++index) Prepare(type, index, Template().hideCurve);
}

void Solo_RevealAnimationManager::RevealObjectAtIndex(int index) {
    RevealState& state = wantedStaes.at(index);
    // Set even if this element is already fully shown. HideAll does not clear it, so a later
    // RevealAll brings back every element.
    revealed = true;
    if (state.progress == 1) return;
    state.Reveal();
    Prepare(Template().revealType, index, Template().revealCurve);
}

void Solo_RevealAnimationManager::HideObjectAtIndex(int index) {
    wantedStaes.at(index).Hide();
    Prepare(Template().hideType, index, Template().hideCurve);
}

void Solo_RevealAnimationManager::RevealAll() {
    for (int index = 0; index < ElementCount(); ++index) {
        if (revealed || wantedStaes[index].revealed) RevealObjectAtIndex(index);
    }
}

void Solo_RevealAnimationManager::HideAll() {
    for (int index = 0; index < ElementCount(); ++index) {
        // Elements that were not revealed are passed over.
        if (wantedStaes[index].revealed) HideObjectAtIndex(index);
    }
    // A wave still under way would go on revealing the elements it has not reached.
    if (revealGroup) revealGroup->CancelRevealing();
}

void Solo_RevealAnimationManager::OnFrame() {
    for (int index = 0; index < ElementCount(); ++index) {
        RevealState& state = wantedStaes[index];
        // The exact comparison works because MoveTowards stops on the target itself and does not
        // overshoot.
        if (!state.revealed || state.progress == state.targetProgress) continue;
        const RevealTemplate& how = Template();
        const bool appears = state.targetProgress == 1;
        // Speed is progress per second: at 2, the way from 0 to 1 takes half a second.
        const float step = Stage::Time::Delta() * (appears ? how.revealSpeed : how.hideSpeed);
        state.progress = Stage::MoveTowards(state.progress, state.targetProgress, step);
        // Read at the progress, not at the time passed, so hiding runs through its curve from 1
        // back to 0.
        const float share = (appears ? how.revealCurve : how.hideCurve).Evaluate(state.progress);
        Apply(appears ? how.revealType : how.hideType, index, share);
    }
}

const RevealTemplate& Solo_RevealAnimationManager::Template() const {
    // Checked on each use, so a missing template shows up as a clear error at the first element
    // that needs it.
    if (!revealTemplate) throw Stage::MissingReference("The reveal has no template");
    return *revealTemplate;
}

// What the type does not animate goes to its full value. An element in motion is left alone.
void Solo_RevealAnimationManager::Prepare(RevealType type, int index, const Stage::Curve& curve) {
    const RevealState& state = wantedStaes[index];
    // Setting a look now would make a moving element jump; OnFrame carries it on from where it is.
    if (state.progress != 0 && state.progress != 1) return;
    // A fade does not touch the scale, which an earlier pop may have left small. The next line
    // does the same for the alpha that a pop leaves alone.
    if (type == RevealType::FADE) targets.at(index)->SetLocalScale(state.maxScale);
    if (type == RevealType::POP) SetAlpha(index, state.MaxAlpha);
    Apply(type, index, curve.Evaluate(state.progress));
}

void Solo_RevealAnimationManager::Apply(RevealType type, int index, float share) {
    const bool pops = type == RevealType::POP || type == RevealType::FADE_AND_POP;
    const bool fades = type == RevealType::FADE || type == RevealType::FADE_AND_POP;
    if (pops) targets.at(index)->SetLocalScale(wantedStaes[index].GetScale(share));
    if (fades) SetAlpha(index, wantedStaes[index].GetAlpha(share));
    // Reached by a value that is none of the three types; the element then stays as it is.
    if (!pops && !fades) Stage::Log::Error(*this, "Reveal type not suported");
}

void Solo_RevealAnimationManager::SetAlpha(int index, float alpha) {
    // A GlobalColor takes the alpha in place of the sprite. A list shorter than the index counts
    // as having none.
    const Stage::Ref<GlobalColor> globalColor = index < std::ssize(globalColors) ? globalColors[index] : nullptr;
    (globalColor ? globalColor->startAlpha : renderers.at(index)->color.a) = alpha;
    // An alpha of 0 switches the whole target off, and a higher one switches it on again. The
    // manager sits on another object and keeps its frames.
    targets.at(index)->GetObject().SetActive(alpha > std::numeric_limits<float>::denorm_min());
}

}  // namespace Wendrake
