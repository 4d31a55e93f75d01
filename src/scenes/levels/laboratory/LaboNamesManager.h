#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"

namespace Stage {
class InfiniteScroll;
class Text;
}  // namespace Stage

namespace Helper::UI {
class ClickableText;
}

namespace Wendrake {

// The laboratory's puzzle: names that are found in documents appear on the doors' labels, and two of them, picked on
// two selectors, open the lock.
class LaboNamesManager : public Stage::Component {
public:
    // One label of a name.
    struct DoorName {
        void OnEnable(bool shown);

        bool enabled = false;
        Stage::Ref<Stage::Text> nameText;
    };

    struct LaboNames {
        // Answers whether that changed anything.
        bool SetDiscovered(bool state);
        // False crosses it out.
        void SetCrossed(bool isEnabled);
        void ToggleCross() { SetCrossed(!enabled); }
        void ToggleDiscovered() { SetDiscovered(!discovered); }
        bool IsUsable() const { return discovered && enabled; }
        // A label shows the name once it is found, and while it is not crossed out.
        void ShowLabels();

        std::string name;
        bool discovered = false;
        bool enabled = true;
        std::vector<DoorName> doorNames;  // one for each list
    };

    static void Describe(Stage::Type<LaboNamesManager>& type);

    // Whatever its case and the spaces round it. Also closes every clickable text that looks for exactly that word.
    void DiscoverName(std::string name);
    void DiscoverName(int index);
    // By the number of a text.
    void DiscoverNameXML(int xmlindex);
    void ToggleCrossName(int index) { m_namesObjects.at(index).ToggleCross(); }
    bool AreAllNamesDiscovered() const { return NumberOfNameDiscovered >= std::ssize(m_namesObjects); }

    // The first time that there is a usable name: turns the selectors to the first and the last.
    void OnlookDoor();
    void Tryvalidate() const { (CheckSuccess() ? OnSucess : OnFail).Raise(); }

    // Places in the list of names.
    int CorrectName1 = 0;
    int CorrectName2 = 0;
    bool orderMatter = false;
    int namesIndex = 42;                   // the text that lists the names, one a line
    Stage::Ref<Stage::Object> namePrefab;  // not used
    Stage::Ref<Stage::Object> doorPrefab;  // a label, with its text on a child "Name"
    std::vector<Stage::Ref<Stage::Transform>> doorLists;
    Stage::Ref<Stage::InfiniteScroll> leftScrolls;
    Stage::Ref<Stage::InfiniteScroll> rightScrolls;
    Stage::SceneEvent OnSucess;
    Stage::SceneEvent OnFail;
    Stage::SceneEvent OnNameFound;

    int NumberOfNameDiscovered = 0;

private:
    void OnCreate() override;
    void OnLanguagueChange(int languageIndex);
    LaboNames MakeLabels(std::string name) const;
    bool CheckSuccess() const;

    std::vector<LaboNames> m_namesObjects;
    std::vector<Stage::Ref<Helper::UI::ClickableText>> m_allClickable;
    bool m_firstLookDoor = false;
};

}  // namespace Wendrake
