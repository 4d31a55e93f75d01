/*
 * Plays without any plan: each call to Act draws one gesture from a weighted table, or presses the
 * back key while time stands still, and often lets some frames pass afterwards. Gestures that aim
 * at a thing fall back on a tap anywhere when it is not there. All of them draw from one
 * generator, so adding, removing or reordering a draw changes everything that follows for the same
 * seed.
 */
#include "RandomPlayer.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Selectable.h"

namespace Testing {
namespace {

using namespace Stage;

constexpr int longestDrag = 90;  // frames
constexpr int longestHold = 300;
constexpr int longestRest = 50;
// A rest follows when the draw is above this, so after about 7 gestures in 10.
constexpr float shareWithoutRest = 0.3f;
constexpr float shareOfPausesEnded = 0.4f;

}  // namespace

void RandomPlayer::Act() {
    Act(true);
}

void RandomPlayer::Act(bool thumbIsFree) {
    using Self = RandomPlayer;
    // Each is listed as often as it should be likely; the last needs the thumb.
    constexpr std::array gestures{&Self::TapAnywhere,
                                  &Self::TapAnywhere,
                                  &Self::TapAnywhere,
                                  &Self::TapAnywhere,
                                  &Self::TapAControl,
                                  &Self::TapAControl,
                                  &Self::Hold,
                                  &Self::TapTheTraveller,
                                  &Self::Drag,
                                  &Self::Drag,
                                  &Self::Drag,
                                  &Self::PressBack,
                                  &Self::TapThePauseButton,
                                  &Self::DragWhileDoingSomethingElse};
    // With the thumb free there are 14 choices, 4 of them a tap anywhere. With the thumb down
    // there are 13, which leaves out the last, so that Act cannot nest a second time or press the
    // thumb twice. The upper bound of Range must be exclusive for this to index rightly.
    const int choices = static_cast<int>(gestures.size()) - (thumbIsFree ? 0 : 1);
    // The draw is made only while the time scale is 0. In the other 6 cases of 10 the table is
    // used as usual.
    if (Time::Scale() == 0 && m_random.Value() < shareOfPausesEnded) {
        PressBack();
    } else {
        (this->*gestures[m_random.Range(0, choices)])();
    }
    if (m_random.Value() > shareWithoutRest) m_game.Step(m_random.Range(0, longestRest));
}

void RandomPlayer::TapAnywhere() {
    m_finger.Tap(AnyPoint());
}

// The pause button has a gesture of its own, or little else would ever be tapped.
void RandomPlayer::TapAControl() {
    auto controls = FindComponents<Selectable>();
    std::erase_if(controls, [](const auto& control) {
        return !control->IsReachable() || control->GetObject().Name() == "Pause button";
    });
    // An empty list has no index to draw.
    if (controls.empty()) return TapAnywhere();
    m_finger.Tap(controls[m_random.Range(0, static_cast<int>(controls.size()))]->GetObject());
}

void RandomPlayer::TapThePauseButton() {
    const Ref<Object> button = FindObject("/Menus/Pause button");
    if (!button || !button->IsActive()) return TapAnywhere();
    m_finger.Tap(*button);
}

void RandomPlayer::TapTheTraveller() {
    const Ref<Object> traveller = FindObject("/Player");
    if (!traveller || !Camera::Main()) return TapAnywhere();
    // Aims one unit above the traveller's position, not at the position itself.
    m_finger.Tap(Camera::Main()->WorldToScreenPoint(traveller->GetTransform().Position() + Axis::up));
}

void RandomPlayer::Hold() {
    m_finger.Press(AnyPoint());
    // At least one step lies between press and release.
    m_game.Step(m_random.Range(1, longestHold));
    m_finger.Release();
}

void RandomPlayer::Drag() {
    const Vec2 from = AnyPoint();
    const Vec2 to = AnyPoint();
    m_finger.Drag(from, to, m_random.Range(1, longestDrag));
}

void RandomPlayer::DragWhileDoingSomethingElse() {
    m_thumb.Press(AnyPoint());
    // The finger makes one whole gesture, with the rest that may follow, before the thumb moves
    // on.
    Act(false);
    m_thumb.MoveTo(AnyPoint());
    m_thumb.Release();
}

void RandomPlayer::PressBack() {
    m_finger.TapKey(Key::Escape);
}

// More often on the right, where the story goes on.
Vec2 RandomPlayer::AnyPoint() {
    // The root pushes even draws to the right: 0.25 becomes 0.5, so three points in four fall in
    // the right half.
    const float across = std::sqrt(m_random.Value());
    return Vec2(across, m_random.Value()) * Screen::Size();
}

}  // namespace Testing
