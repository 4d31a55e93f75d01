/*
 * Sizes a bar from the laid-out lines of a text. `OnBegin` measures the new page and sets both
 * width and target, `OnEnd` lowers the target, and `OnFrame` eases the width towards it unless the
 * cinematic bars are showing.
 */
#include "interaction/screens/NarratorUIBarScaler.h"

#include "engine/Stage.h"
#include "engine/ui/Text.h"
#include "interaction/screens/CinematicBars.h"
#include "narrative/presentation/TextDisplayer.h"

namespace Wendrake {
namespace {

constexpr float restingShare = 0.8f;
constexpr float stretchSpeed = 2;

}  // namespace

void NarratorUIBarScaler::Describe(Stage::Type<NarratorUIBarScaler>& type) {
    type.Field("textDisplayer", &NarratorUIBarScaler::textDisplayer)
        .Field("targetLenght", &NarratorUIBarScaler::targetLenght)
        .Field("maxLengt", &NarratorUIBarScaler::maxLengt);
}

void NarratorUIBarScaler::OnCreate() {
    m_rectTransform = &Stage::RectTransform::Of(GetObject());
    textDisplayer->OnBegin.Join(this, &NarratorUIBarScaler::OnBegin);
    textDisplayer->OnEnd.Join(this, &NarratorUIBarScaler::OnEnd);
}

// With a widest line of 500 the bar starts at 400 and grows towards 500; `OnEnd` then brings the
// target back to 400.
void NarratorUIBarScaler::OnBegin() {
    maxLengt = 0;
    for (const Stage::TextLine& line : textDisplayer->textComponent()->Layout().Lines()) {
        maxLengt = std::max(maxLengt, line.width);
    }
    targetLenght = maxLengt;
    m_rectTransform->SetWidth(restingShare * maxLengt);
}

void NarratorUIBarScaler::OnEnd() {
    // Scales the present target, so it relies on `OnBegin` having set a new one for the page.
    targetLenght *= restingShare;
}

void NarratorUIBarScaler::OnFrame() {
    const Stage::Ref<CinematicBars> bars = CinematicBars::cinematicBars();
    // The target is kept meanwhile, so the bar grows again from 0 afterwards.
    if (bars && bars->isVisible) return m_rectTransform->SetWidth(0);
    m_rectTransform->SetWidth(Stage::Lerp(m_rectTransform->Width(), targetLenght, stretchSpeed * Stage::Time::Delta()));
}

}  // namespace Wendrake
