#pragma once

#include "toolkit/ui/FormItems.h"

namespace Stage {
class RectTransform;
}

namespace Helper::Animation {
class AnimationBase;
}

namespace Helper::UI {

// What a `List` needs of an entry. Inherited beside Component.
class IListItem {
public:
    virtual Stage::Object& sceneObject() const = 0;
    virtual Stage::RectTransform& rectTransform() const = 0;
    virtual Stage::Event<Stage::Ref<IListItem>>& onSelection() = 0;

    virtual void SetActive(bool value) = 0;
    // Puts it away at once. Its object stays, to be used again.
    virtual void Destroy() = 0;
    virtual void OnOtherSelection() = 0;
    virtual Item::Value GetValue() const = 0;

protected:
    ~IListItem() = default;
};

// The base of entries that are selected by the button on their object, which is locked while they are.
class ListItem : public Stage::Component, public IListItem {
public:
    static void Describe(Stage::Type<ListItem>& type);

    Stage::Object& sceneObject() const override { return GetObject(); }
    Stage::RectTransform& rectTransform() const override;
    Stage::Event<Stage::Ref<IListItem>>& onSelection() override { return m_onSelection; }

    void SetActive(bool value) override;
    void Destroy() override;
    void OnOtherSelection() override;

    Stage::Ref<Animation::AnimationBase> animation;  // optional: shows and hides it

protected:
    virtual void SpecificAwake() {}
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    virtual void OnItemDestroy() {}
    virtual void OnOtherItemSelection() {}
    virtual void OnItemSelection() {}

private:
    void OnCreate() final;

    void Select();
    void Vanish();
    void SetLocked(bool locked) const;

    Stage::Event<Stage::Ref<IListItem>> m_onSelection;
};

// The plainest entry: its value is the name of its object.
class NamedListItem : public ListItem {
public:
    Item::Value GetValue() const override { return Name(); }
};

}  // namespace Helper::UI
