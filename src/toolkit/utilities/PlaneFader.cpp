/*
 * Fades the screen to black and back through one overlay canvas and a stretched image, both built
 * in OnBecomeInstance. FadeIn plays the fade and FadeOut rewinds it. The image's object is
 * switched on for a fade in and off after a finished fade out, so its active state tells FadeOut
 * whether there is anything to undo. The lock and direction flags carry what one call must tell
 * the other.
 */
#include "toolkit/utilities/PlaneFader.h"

#include "engine/Stage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "toolkit/animation/Fades.h"
#include "toolkit/utilities/LockablePlayer.h"

namespace Helper::Utilities {
namespace {

// A canvas at order 600 lies under the fade at 1000 and over it at 500.
constexpr int orderOverEverything = 1000;
constexpr int orderUnderTexts = 500;

}  // namespace

void PlaneFader::Describe(Stage::Type<PlaneFader>& type) {
    type.Field("defaultDuration", &PlaneFader::defaultDuration);
}

void PlaneFader::OnBecomeInstance() {
    Stage::KeepAcrossLoads(GetObject());
    m_canvas = GetObject().GetOrAddComponent<Stage::Canvas>();
    m_canvas->mode = Stage::Canvas::Mode::Overlay;
    m_canvas->sortingOrder = orderOverEverything;

    const Stage::Ref<Stage::Object> black = Stage::Object::Create("Black", &GetTransform());
    Stage::RectTransform::Of(*black).StretchOverParent();
    black->AddComponent<Stage::UiImage>()->color = Stage::Colors::clear;
    m_fade = black->AddComponent<Animation::Fade>();
    m_fade->Initialize({{"Curve", Stage::Curve::EaseInOut()}, {"Target", 1.f}});
    black->SetActive(false);
}

void PlaneFader::FadeIn(float duration, Stage::Callback<> callback, bool hideText, bool autoLock) {
    // This fade takes no lock, so a true left by an earlier one must not make the next fade out
    // free a player whom something else has locked.
    if (!autoLock) m_previousPlayerLock = false;
    m_isFadingOut = false;
    m_canvas->sortingOrder = hideText ? orderOverEverything : orderUnderTexts;
    SetDuration(duration);
    m_fade->GetObject().SetActive(true);
    m_fade->Play({this, [this, callback = std::move(callback), autoLock] {
                      callback();
                      // If the callback has begun the fade out, nothing would ever unlock the player.
                      if (autoLock && !m_isFadingOut) LockPlayer();
                  }});
}

void PlaneFader::FadeOut(float duration, Stage::Callback<> callback) {
    const Stage::Ref<LockablePlayer> player = LockablePlayer::Current();
    // Done before the early return, so the lock is given back even when no black is showing.
    if (m_previousPlayerLock && player) player->TogglePlayerInteractivity(true);
    if (!m_fade->GetObject().IsActiveSelf()) return callback();

    m_isFadingOut = true;
    SetDuration(duration);
    m_fade->Rewind({this, [this, callback = std::move(callback)] {
                        // First, since the callback may fade in again.
                        m_fade->GetObject().SetActive(false);
                        callback();
                    }});
}

float PlaneFader::progress() const {
    return m_fade->progress();
}

void PlaneFader::SetDuration(float duration) {
    // Only exactly -1 picks the default; -0.5 becomes 0.
    m_fade->Initialize({{"Duration", duration == useDefaultDuration ? defaultDuration : std::max(duration, 0.f)}});
}

void PlaneFader::LockPlayer() {
    const Stage::Ref<LockablePlayer> player = LockablePlayer::Current();
    if (!player) return;
    // A player who could not move anyway is noted as false, and the next fade out leaves him so.
    m_previousPlayerLock = player->CanMove();
    player->TogglePlayerInteractivity(false);
}

}  // namespace Helper::Utilities
