/*
 * Turns the held axes and the submit keys into moves and submits, at most one of the two each time
 * Navigate runs. A move goes first to the current control, which may use it itself, and then to
 * the best neighbour among the added selectables. Changes of the current control go through
 * Select, which tells the old one and then the new one. A default control stands in when the
 * current one is missing or out of reach.
 */
#include "engine/ui/Selection.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RunningComponents.h"
#include "engine/ui/Selectable.h"

namespace Stage {
namespace {

constexpr float leastDeflection = 0.5f;
constexpr double firstRepeatDelay = 0.5;  // seconds
constexpr double repeatDelay = 0.1;

// One of the four directions, or zero.
Vec2 HeldDirection() {
    const Vec2 axes(Input::Axis("Horizontal"), Input::Axis("Vertical"));
    if (Length(axes) < leastDeflection) return {};
    // The stronger axis wins and a tie goes to the vertical one: (0.6, 0.5) gives (1, 0), while
    // (0.5, 0.5) gives (0, 1).
    return std::abs(axes.x) > std::abs(axes.y) ? Vec2(Sign(axes.x), 0) : Vec2(0, Sign(axes.y));
}

bool IsSubmitPressed() {
    // Space is a character while someone types, so it does not count then. Return and the south
    // button still do, and Submit keeps them from the default control.
    return Input::KeyPressed(Key::Return) || Input::KeyPressed(Key::PadSouth) ||
           (Input::KeyPressed(Key::Space) && !Input::IsTyping());
}

Vec2 CenterOnScreen(const Selectable& selectable) {
    return RectTransform::Of(selectable.GetObject()).ScreenRect().Center();
}

}  // namespace

Selection::Selection() {
    Join(Phase::Pointer, &Selection::Navigate);
}

void Selection::Select(Ref<Selectable> selectable) {
    m_shown = true;
    // The field changes before the callbacks run, so a callback that asks for the current control
    // gets the new one.
    const Ref<Selectable> before = std::exchange(m_current, selectable);
    if (before == selectable) return;
    if (before) before->OnDeselect();
    // OnDeselect may itself have moved the selection on; then this control is no longer current
    // and must not be told that it is.
    if (selectable && selectable == m_current) selectable->OnSelect();
}

void Selection::FollowPress(Ref<Object> pressed) {
    Selectable* selectable = pressed ? FindRunning<Selectable>(*pressed) : nullptr;
    Select(selectable && selectable->IsInteractable() ? selectable : nullptr);
    // Has to follow Select, which has just set it to true.
    m_shown = false;
}

void Selection::Add(Selectable& selectable) {
    m_selectables.emplace_back(&selectable);
}

void Selection::Remove(Selectable& selectable) {
    std::erase(m_selectables, Ref<Selectable>(&selectable));
    if (m_current == &selectable) Clear();
}

void Selection::Navigate() {
    const Vec2 direction = HeldDirection();
    if (IsTimeToMove(direction)) {
        Move(direction);
    } else if (IsSubmitPressed()) {
        Submit();
    }
}

void Selection::Move(Vec2 direction) {
    if (!m_current || !m_current->IsReachable()) {
        // Taking the default control uses up the move. Without one, an unreachable current control
        // still serves as the starting point below.
        if (const Ref<Selectable> first = DefaultControl()) return Select(first);
    }
    if (!m_current) return;
    m_shown = true;
    if (m_current->IsInteractable() && m_current->OnMove(direction)) return;
    if (const Ref<Selectable> neighbour = NeighbourOfCurrent(direction)) Select(neighbour);
}

void Selection::Submit() {
    if (m_shown && m_current && m_current->IsReachable()) return m_current->OnSubmit();
    // Also reached when the pointer made the selection, since that is not shown.
    if (const Ref<Selectable> control = DefaultControl(); control && !Input::IsTyping()) control->OnSubmit();
}

Ref<Selectable> Selection::DefaultControl() const {
    for (const Ref<Selectable>& control : m_selectables) {
        if (control->isDefault && control->IsReachable()) return control;
    }
    return nullptr;
}

bool Selection::IsTimeToMove(Vec2 direction) {
    // The direction is stored even when it is zero, so letting go and pushing again counts as new
    // and moves at once.
    const bool isNew = std::exchange(m_heldDirection, direction) != direction;
    if (IsZero(direction) || (!isNew && Time::RealNow() < m_nextMoveTime)) return false;
    // A push at 10.0 s moves then, at 10.5 and about every 0.1 s after that. Counting from now
    // means that a slow frame is not made up for by a burst of moves.
    m_nextMoveTime = Time::RealNow() + (isNew ? firstRepeatDelay : repeatDelay);
    return true;
}

// The nearer and the more squarely in that direction, the better.
Ref<Selectable> Selection::NeighbourOfCurrent(Vec2 direction) const {
    if (!m_current || !m_current->Navigates(direction)) return nullptr;
    const Vec2 origin = CenterOnScreen(*m_current);
    Ref<Selectable> best;
    float bestScore = 0;
    for (const Ref<Selectable>& candidate : m_selectables) {
        const Vec2 offset = CenterOnScreen(*candidate) - origin;
        // This is the cosine of the angle divided by the distance. Going right, an offset of (100,
        // 0) scores 0.01 and (100, 100) scores 0.005. Controls behind score below zero and the
        // current one exactly zero, so neither beats the initial best.
        const float score = IsZero(offset) ? 0 : Dot(direction, offset) / SquaredLength(offset);
        if (score <= bestScore || candidate->navigation == Selectable::Navigation::None) continue;
        if (!candidate->IsReachable()) continue;
        best = candidate;
        bestScore = score;
    }
    return best;
}

}  // namespace Stage
