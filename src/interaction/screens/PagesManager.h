#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/maths/Vectors.h"

namespace Stage {
class Button;
class CanvasGroup;
class StateMachine;
struct PointerEvent;
}  // namespace Stage

namespace Wendrake {

// A row of pages that is turned by swiping or by two arrows. A page whose object is off cannot be turned to.
class PagesManager : public Stage::Component {
public:
    struct Page {
        bool IsUsable() const;
        void SetInteractable(bool value) const;

        Stage::Ref<Stage::Transform> m_transform;
        Stage::Ref<Stage::CanvasGroup> m_group;  // optional
    };

    static void Describe(Stage::Type<PagesManager>& type);

    bool isNextPageValid() const { return CanTurnTo(currentPage + 1); }
    bool isPreviousPageValid() const { return CanTurnTo(currentPage - 1); }
    void NextPage() { TurnTo(currentPage + 1); }
    void PreviousPage() { TurnTo(currentPage - 1); }
    void OnEndDrag(const Stage::PointerEvent& event);

    // For the pad: selects a word to find on the current page, or else its first control.
    void SelectClickable() const;

    Stage::Ref<Stage::Transform> pagesContainer;
    float scrollSpeed = 4;
    int PagesSpace = 1000;  // from one page to the next
    Stage::Ref<Stage::Button> previousButton;
    Stage::Ref<Stage::Button> nextButton;
    std::vector<Page> pages;
    int currentPage = 0;
    Stage::Ref<Stage::StateMachine> loomworkFSM;  // hears "ArrowSound"

private:
    void OnCreate() override;
    void OnFrame() override;

    bool CanTurnTo(int page) const;
    void TurnTo(int page);
    void UpdateTarget();

    float m_targetX = 0;
};

}  // namespace Wendrake
