/*
 * Slides a container sideways so that one of its children at a time is the current page. Arrows
 * and swipes both end in `TurnTo`, which checks the page, moves the interactable state over and
 * has `UpdateTarget` set a new goal. `OnFrame` then eases the container towards that goal, so
 * `currentPage` changes at once and the picture follows.
 */
#include "interaction/screens/PagesManager.h"

#include "engine/Stage.h"
#include "engine/core/RealTime.h"
#include "engine/machines/StateMachine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Selection.h"
#include "toolkit/ui/ClickableText.h"

namespace Wendrake {
namespace {

constexpr std::string_view fsmEvent = "ArrowSound";
constexpr float swipeLength = 200;  // pixels

}  // namespace

bool PagesManager::Page::IsUsable() const {
    return m_transform->GetObject().IsActiveSelf();
}

void PagesManager::Page::SetInteractable(bool value) const {
    if (m_group) m_group->interactable = value;
}

void PagesManager::Describe(Stage::Type<PagesManager>& type) {
    type.Field("pagesContainer", &PagesManager::pagesContainer)
        .Field("scrollSpeed", &PagesManager::scrollSpeed)
        .Field("PagesSpace", &PagesManager::PagesSpace)
        .Field("previousButton", &PagesManager::previousButton)
        .Field("nextButton", &PagesManager::nextButton)
        .Field("currentPage", &PagesManager::currentPage)
        .Field("loomworkFSM", &PagesManager::loomworkFSM)
        .Operation("NextPage", &PagesManager::NextPage)
        .Operation("PreviousPage", &PagesManager::PreviousPage)
        .Operation("OnEndDrag", &PagesManager::OnEndDrag)
        .Operation("SelectClickable", &PagesManager::SelectClickable);
}

void PagesManager::OnCreate() {
    for (Stage::Transform* child : pagesContainer->Children()) {
        // Read before the push, while the list is still empty for the first child.
        const bool isFirst = pages.empty();
        pages.push_back({child, child->GetComponent<Stage::CanvasGroup>()});
        pages.back().SetInteractable(isFirst);
    }
    UpdateTarget();
}

void PagesManager::OnFrame() {
    Stage::Vec3 position = pagesContainer->LocalPosition();
    // Covers a share of the remaining distance each frame, so the slide is quick at first and
    // slows as it nears the target.
    position.x = Stage::Lerp(position.x, m_targetX, Stage::RealTime::DeltaFor(*this) * scrollSpeed);
    pagesContainer->SetLocalPosition(position);
}

bool PagesManager::CanTurnTo(int page) const {
    // The range is tested first, so `pages[page]` is not reached with -1 or with the page count.
    // `std::ssize` is signed, which keeps the comparison with an `int` sound.
    return page >= 0 && page < std::ssize(pages) && pages[page].IsUsable();
}

void PagesManager::OnEndDrag(const Stage::PointerEvent& event) {
    // Pressed at 900 and released at 600 gives -300, a swipe to the left, which turns to the next
    // page. A swipe of exactly 200 either way does nothing.
    const float swipe = event.position.x - event.pressPosition.x;
    if (swipe < -swipeLength) NextPage();
    if (swipe > swipeLength) PreviousPage();
}

void PagesManager::TurnTo(int page) {
    if (!CanTurnTo(page)) return;
    // Must come before `currentPage` changes, or the page being left would stay interactable.
    pages.at(currentPage).SetInteractable(false);
    currentPage = page;
    pages[page].SetInteractable(true);
    if (loomworkFSM) loomworkFSM->SendEvent(fsmEvent);
    UpdateTarget();
}

void PagesManager::UpdateTarget() {
    // Page 2 with a space of 1000 gives -2000: the container moves left to bring a later page into
    // view.
    m_targetX = -static_cast<float>(currentPage) * PagesSpace;
    if (previousButton) previousButton->interactable = isPreviousPageValid();
    if (nextButton) nextButton->interactable = isNextPageValid();
}

void PagesManager::SelectClickable() const {
    const Stage::Object& page = pages.at(currentPage).m_transform->GetObject();
    // Cleared first, so a page with nothing to select does not leave the old selection standing.
    Stage::Selection::Get().Clear();
    if (Helper::UI::ClickableText::SelectFirstAvailable(page)) return;
    for (const auto& control : page.GetComponentsInChildren<Stage::Selectable>()) {
        // Controls without navigation are passed over, and the first one that is also running and
        // interactable ends the search.
        const bool takesKeys = control->navigation != Stage::Selectable::Navigation::None;
        if (takesKeys && control->IsRunning() && control->IsInteractable()) return control->Select();
    }
}

}  // namespace Wendrake
