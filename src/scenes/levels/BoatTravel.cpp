/*
 * Lets the boat glide towards a target position, which swipes push further along, and shows the
 * gust of wind for each swipe. Swipes change only the target; the frame step moves the boat,
 * measures how fast it really went and sets the sail to match. The gust's fade runs beside this as
 * a sequence of its own.
 */
#include "scenes/levels/BoatTravel.h"

#include "engine/Stage.h"
#include "engine/animation/Animator.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/PointerEvent.h"

namespace Wendrake {
namespace {

constexpr float fullSwipe = 0.1f;  // of the screen's width
constexpr Stage::Vec3 wayPerSwipe{10, 0, 0};
constexpr int sailLayer = 1;
constexpr float gustPitch = 30;      // degrees: it faces the camera
constexpr float gustLingers = 0.5f;  // seconds

}  // namespace

void BoatTravel::Describe(Stage::Type<BoatTravel>& type) {
    type.Field("boatAnimator", &BoatTravel::boatAnimator)
        .Field("boat", &BoatTravel::boat)
        .Field("boatTop", &BoatTravel::boatTop)
        .Field("boatBottom", &BoatTravel::boatBottom)
        .Field("targetPosition", &BoatTravel::targetPosition)
        .Field("windPrefab", &BoatTravel::windPrefab)
        .Field("windMaxFadeTime", &BoatTravel::windMaxFadeTime)
        .Field("windFadeFull", &BoatTravel::windFadeFull)
        .Field("windFadePartial", &BoatTravel::windFadePartial)
        .Field("MaxSpeed", &BoatTravel::MaxSpeed)
        .Field("OnMove", &BoatTravel::OnMove)
        .Operation("OnEndDrag", &BoatTravel::OnEndDrag)
        .Operation("SetTargetPosition", &BoatTravel::SetTargetPosition);
}

void BoatTravel::OnCreate() {
    // Keeps the boat still until the first swipe, whatever target the scene gave.
    targetPosition = boat->Position();
}

void BoatTravel::OnFrame() {
    const float seconds = Stage::Time::Delta();
    // A frame that takes no time would divide by zero below, so the last speed is kept.
    if (seconds > 0) {
        const Stage::Vec3 before = boat->Position();
        // Covers a share of the way that is left, so the boat slows as it arrives. With 10 units
        // left, a frame of 0.02 seconds moves it 0.2 units, which is 10 units a second.
        const Stage::Vec3 after = Stage::Lerp(before, targetPosition, seconds);
        boat->SetPosition(after);
        boatSpeed = Stage::InverseLerp(0, MaxSpeed, Stage::Distance(before, after) / seconds);
    }
    boatAnimator->SetFloat("Speed", boatSpeed);
    // The speed serves as the point in the state at which to play. Set anew each frame, it holds
    // the sail at that pose instead of letting the animation run.
    boatAnimator->Play("Boat_Sprite_Start_Moving", sailLayer, boatSpeed);
}

void BoatTravel::OnEndDrag(const Stage::PointerEvent& event) {
    // Positive to the right: 192 pixels on a screen 1920 wide make 0.1.
    const float swipe = (event.position.x - event.pressPosition.x) / Stage::Screen::Size().x;
    // Added to the target and not to the boat's position, so quick swipes add up.
    if (swipe > fullSwipe) targetPosition += wayPerSwipe;
    // Ends the fade of an earlier gust, whose object still goes away by the timer that Blow gave
    // it.
    StopAllSequences();
    // Half of a full swipe gives half of windMaxFadeTime, and longer swipes give no more than all
    // of it.
    StartSequence(Blow(event.hit.worldPosition, std::min(swipe / fullSwipe, 1.f) * windMaxFadeTime));
}

Stage::Sequence BoatTravel::Blow(Stage::Vec3 position, float life) {
    const Stage::Ref<Stage::Object> gust = Stage::Copy(*windPrefab, position, Stage::Euler(gustPitch, 0, 0));
    Stage::Destroy(gust, life + gustLingers);
    Stage::Animator& animator = *gust->GetComponentInChildren<Stage::Animator>();
    animator.SetFloat("rng", Stage::Random::Value());
    animator.SetTrigger("Launch");
    OnMove.Raise();

    const auto sprite = gust->GetComponentInChildren<Stage::SpriteRenderer>();
    // The exact comparison holds because a full swipe multiplies windMaxFadeTime by exactly 1.
    const Stage::Curve& fade = life == windMaxFadeTime ? windFadeFull : windFadePartial;
    // The gust is checked after each wait, as it may have been destroyed meanwhile.
    for (float elapsed = 0; elapsed < life && gust;) {
        elapsed += Stage::Time::Delta();
        sprite->color.a = fade.Evaluate(elapsed / life);
        co_await Stage::NextFrame();
    }
}

}  // namespace Wendrake
