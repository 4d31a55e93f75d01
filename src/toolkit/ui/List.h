#pragma once

#include <vector>

#include "engine/core/SceneEvent.h"
#include "engine/maths/Curve.h"
#include "toolkit/ui/FormItems.h"

namespace Helper::UI {

// A column of entries, as high as they are together. The value is the one selected.
class List : public Item {
public:
    using Entry = Stage::Ref<IListItem>;

    static void Describe(Stage::Type<List>& type);

    const std::vector<Entry>& items() const { return m_items; }

    // Both ignore an entry that is listed already. `Insert` throws for a place outside the list.
    void Add(Entry item);
    void Insert(Entry item, int at);
    void Remove(Entry item);
    void RemoveCurrent();
    void Clear();

    float translationDuration = 0.2f;  // seconds
    Stage::Curve translationCurve = Stage::Curve::Linear();
    Stage::SceneEventOf<Entry> onSelection;  // with none when the selected entry has gone

private:
    enum class Movement { AtOnce, Slide };

    void OnCreate() override;

    Entry Current() const;
    void Take(Entry item, std::size_t at, Movement translate);
    void SetItem(IListItem& item) const;
    void RepositionItems(Movement translate) const;
    void OnItemSelection(Entry item);

    std::vector<Entry> m_items;
};

// The base of what follows a list's selection: scene data binds the list's `onSelection` to `OnSelection`.
class ListModule : public Stage::Component {
public:
    static void Describe(Stage::Type<ListModule>& type);

    virtual void OnSelection(List::Entry) {}

protected:
    ListModule() = default;
};

// Keeps its object active while an entry is selected.
class ActivationListModule : public ListModule {
public:
    static void Describe(Stage::Type<ActivationListModule>& type);

    void OnSelection(List::Entry item) override;

    bool startActive = false;

private:
    void OnCreate() override;
};

}  // namespace Helper::UI
