/*
 * Keeps the names listed in one translated text, together with what the player has found and
 * crossed out. A found word is looked up in the list and passed on by its index, which updates the
 * labels, the count and the event. That index ties everything together: a name has the same place
 * in the text, in m_namesObjects and among the labels of each door list, and the selectors'
 * choices are read as such places too. OnCreate builds the list by way of the language handler,
 * which rebuilds it on each later change of language.
 */
#include "scenes/levels/laboratory/LaboNamesManager.h"

#include <ranges>

#include "engine/Stage.h"
#include "engine/core/Utf8.h"
#include "engine/text/LetterCase.h"
#include "engine/ui/InfiniteScroll.h"
#include "engine/ui/Text.h"
#include "toolkit/ui/ClickableText.h"
#include "world/text/Language.h"

namespace Wendrake {
namespace {

// Removing '\r' lets texts with either kind of line ending work. An empty line still takes a
// place, so "A\r\n\r\nB" gives three names and B has index 2.
std::vector<std::string> SplitNames(const std::string& rawNames) {
    std::vector<std::string> names;
    for (const auto line : std::views::split(rawNames, '\n'))
        std::erase(names.emplace_back(line.begin(), line.end()), '\r');
    return names;
}

// Both sides of a comparison go through this, so " Fog " matches "FOG".
std::string Plain(std::string_view name) {
    return Stage::ToLower(Stage::Utf8::Trim(name));
}

}  // namespace

void LaboNamesManager::DoorName::OnEnable(bool shown) {
    enabled = shown;
    nameText->SetEnabled(shown);
}

bool LaboNamesManager::LaboNames::SetDiscovered(bool state) {
    // The old value tells whether this is a real change; DiscoverName relies on that answer to
    // count a name once.
    if (std::exchange(discovered, state) == state) return false;
    ShowLabels();
    return true;
}

void LaboNamesManager::LaboNames::SetCrossed(bool isEnabled) {
    if (std::exchange(enabled, isEnabled) == isEnabled) return;
    ShowLabels();
}

void LaboNamesManager::LaboNames::ShowLabels() {
    for (DoorName& label : doorNames) label.OnEnable(IsUsable());
}

void LaboNamesManager::Describe(Stage::Type<LaboNamesManager>& type) {
    type.Field("CorrectName1", &LaboNamesManager::CorrectName1)
        .Field("CorrectName2", &LaboNamesManager::CorrectName2)
        .Field("orderMatter", &LaboNamesManager::orderMatter)
        .Field("namesIndex", &LaboNamesManager::namesIndex)
        .Field("namePrefab", &LaboNamesManager::namePrefab)
        .Field("doorPrefab", &LaboNamesManager::doorPrefab)
        .Field("doorLists", &LaboNamesManager::doorLists)
        .Field("leftScrolls", &LaboNamesManager::leftScrolls)
        .Field("rightScrolls", &LaboNamesManager::rightScrolls)
        .Field("OnSucess", &LaboNamesManager::OnSucess)
        .Field("OnFail", &LaboNamesManager::OnFail)
        .Field("OnNameFound", &LaboNamesManager::OnNameFound)
        .Operation("DiscoverName", Stage::Overload<int>(&LaboNamesManager::DiscoverName))
        .Operation("DiscoverName", Stage::Overload<std::string>(&LaboNamesManager::DiscoverName))
        .Operation("DiscoverNameXML", &LaboNamesManager::DiscoverNameXML)
        .Operation("ToggleCrossName", &LaboNamesManager::ToggleCrossName)
        .Operation("OnlookDoor", &LaboNamesManager::OnlookDoor)
        .Operation("Tryvalidate", &LaboNamesManager::Tryvalidate)
        .Operation("AreAllNamesDiscovered", &LaboNamesManager::AreAllNamesDiscovered);
}

void LaboNamesManager::OnCreate() {
    // Inactive words are included so that those in documents still closed are joined too. The
    // search runs once, so a word created later is not heard.
    m_allClickable = Stage::FindComponents<Helper::UI::ClickableText>(Stage::Inactive::Include);
    for (const auto& word : m_allClickable)
        word->OnScuccessParam.Join(this, Stage::Overload<std::string>(&LaboNamesManager::DiscoverName));
    OnLanguagueChange(Language::index());
    Language::OnChange().Join(this, &LaboNamesManager::OnLanguagueChange);
}

// Words that were found cannot be found again, so each name keeps its state, by its place in the list.
void LaboNamesManager::OnLanguagueChange(int) {
    const std::vector<std::string> sortedNames = SplitNames(Language::GetTextAtIndex(namesIndex));
    // DestroyNow is needed for the loop to end: it waits for the child count to fall. Emptying the
    // lists also makes the new labels start at child 0.
    for (const Stage::Ref<Stage::Transform>& list : doorLists) {
        while (list->ChildCount() > 0) Stage::DestroyNow(&list->Child(0).GetObject());
    }
    // The labels of the old entries are already destroyed, so only their flags may be read from
    // here on.
    const std::vector<LaboNames> before = std::exchange(m_namesObjects, {});
    for (const std::string& name : sortedNames) m_namesObjects.push_back(MakeLabels(name));
    // The lists may differ in length between languages. Going from 5 names to 6 restores the first
    // five, and the sixth starts as not found. The answer of SetDiscovered is dropped here,
    // because these names were counted when they were found.
    for (std::size_t i = 0; i < std::min(before.size(), m_namesObjects.size()); ++i) {
        m_namesObjects[i].SetDiscovered(before[i].discovered);
        m_namesObjects[i].SetCrossed(before[i].enabled);
    }
    for (const auto& selector : Stage::FindComponents<Stage::InfiniteScroll>(Stage::Inactive::Include))
        selector->Init();
}

// Adds one copy of the prefab to each list. ShowLabels is not called, so a label keeps the look it
// was copied with until the state of its name first changes.
LaboNamesManager::LaboNames LaboNamesManager::MakeLabels(std::string name) const {
    LaboNames entry{std::move(name)};
    for (const Stage::Ref<Stage::Transform>& list : doorLists) {
        const Stage::Ref<Stage::Object> label = Stage::Copy(*doorPrefab, list);
        label->GetComponentInChildren<Stage::Text>()->SetContent(entry.name);
        entry.doorNames.push_back({.nameText = label->GetTransform().Find("Name")->GetComponent<Stage::Text>()});
    }
    return entry;
}

void LaboNamesManager::DiscoverName(std::string name) {
    const auto listed =
        std::ranges::find(m_namesObjects, Plain(name), [](const LaboNames& entry) { return Plain(entry.name); });
    // A word that is not in the list neither counts nor raises OnNameFound, but matching clickable
    // words are still handled below. Of two equal names the first is taken.
    if (listed != m_namesObjects.end()) DiscoverName(static_cast<int>(listed - m_namesObjects.begin()));
    for (const auto& word : m_allClickable) {
        if (word && word->targetText() == name) word->OnSuccessMethod(false, true);
    }
}

void LaboNamesManager::DiscoverName(int index) {
    // An index outside the list throws. A name found before is not counted again, though
    // OnNameFound is raised each time.
    if (m_namesObjects.at(index).SetDiscovered(true)) ++NumberOfNameDiscovered;
    OnNameFound.Raise();
}

void LaboNamesManager::DiscoverNameXML(int xmlindex) {
    DiscoverName(Language::GetTextAtIndex(xmlindex));
}

void LaboNamesManager::OnlookDoor() {
    std::vector<int> usable;
    for (int i = 0; i < std::ssize(m_namesObjects); ++i) {
        if (m_namesObjects[i].IsUsable()) usable.push_back(i);
    }
    // The flag is set only once there is something to show, so a look at the door before any name
    // is usable does not spend the one turn. With 2, 5 and 7 usable, the left selector goes to 2
    // and the right to 7; with a single name both go to it.
    if (m_firstLookDoor || usable.empty()) return;
    m_firstLookDoor = true;
    leftScrolls->ScrollTo(usable.front());
    rightScrolls->ScrollTo(usable.back());
}

bool LaboNamesManager::CheckSuccess() const {
    const LaboNames& left = m_namesObjects.at(leftScrolls->SelectedIndex());
    const LaboNames& right = m_namesObjects.at(rightScrolls->SelectedIndex());
    if (!left.IsUsable() || !right.IsUsable()) return false;
    const std::string& first = m_namesObjects.at(CorrectName1).name;
    const std::string& second = m_namesObjects.at(CorrectName2).name;
    // Names are compared, not indices, so equal names at different places count as the same. With
    // correct places 3 and 7, the picks 3/7 pass, and 7/3 pass only while orderMatter is off.
    return (left.name == first && right.name == second) || (!orderMatter && left.name == second && right.name == first);
}

}  // namespace Wendrake
