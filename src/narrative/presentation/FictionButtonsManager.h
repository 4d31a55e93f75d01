#pragma once

#include "engine/maths/Color.h"
#include "narrative/driver/FictionStateObject.h"
#include "narrative/driver/Presentation.h"

namespace Stage {
class RectTransform;
}

namespace RezazidEruraz::Engine {

class FictionButton;
class FictionDelayer;
class FictionSeparator;

// The panel of choices and disruptions: a canvas group whose first child lays out the buttons.
class FictionButtonsManager : public FictionStateObject, public DisruptionButtons {
public:
    // In place of a distance from the edge: the one that the panel started with.
    static constexpr float defaultDistance = -1;

    static void Describe(Stage::Type<FictionButtonsManager>& type);

    // Offers as many of the choices as there are buttons, once the lines before them have been delivered.
    void UpdateButtons(const FictionObjects& objects);
    // Also drops choices that are still waiting to be offered.
    void DeactivateButtons();

    // On the first free button, if there is one.
    void AddDisruptionButton(const std::string& text, int tag) override;
    void RemoveDisruptionButton(int tag) override;

    void Show() const { SetShown(true); }
    void Hide() const { SetShown(false); }
    void AlignLeft(float dist) const;
    void AlignRight(float dist) const;
    void SetArrowsColor(const Stage::Color& color) const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnNewStory(Story&) override { DeactivateButtons(); }
    void OnMoveNext(const FictionObjects& objects, bool playerTurn) override;
    void OnKillStory() override { DeactivateButtons(); }
    void OnEndStory() override;

    Stage::Sequence OfferWhenIdle(FictionObjects choices);
    void SetShown(bool shown) const;
    Stage::RectTransform& List() const;
    void PlaceList(float pivotX, float direction, float dist) const;
    void ResetLooks() const;

    std::vector<Stage::Ref<FictionButton>> m_buttons;
    std::vector<Stage::Ref<FictionSeparator>> m_separators;
    Stage::Ref<FictionDelayer> m_delayer;
    float m_defaultDist = 0;
};

}  // namespace RezazidEruraz::Engine
