#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/maths/Curve.h"

namespace Stage {
class RectTransform;
}

namespace Helper::Animation {
class AnimationBase;
class MoveToUI;
}  // namespace Helper::Animation

namespace Helper::UI {

class Item;

// A row of a form that can be hidden, for the rows below it to close up.
class Reorderable : public Stage::Component {
public:
    static void Describe(Stage::Type<Reorderable>& type);

    bool active() const { return m_active; }
    void SetActive(bool value);

    Stage::RectTransform& rectTransform() const;
    // The tween that slides it into place; added when its object has none.
    Stage::Ref<Animation::MoveToUI> moveTo() const;
    std::string ToString() const { return m_active ? "active : True" : "active : False"; }

    Stage::Event<> OnChange;
    bool startActive = false;
    Stage::Ref<Animation::AnimationBase> animation;  // optional: shows and hides it

private:
    void OnStart() override;

    void Vanish();

    bool m_active = false;
};

// Stacks the shown rows below it from its top down, sliding them into place at every change.
class ReorderablesManager : public Stage::Component {
public:
    static void Describe(Stage::Type<ReorderablesManager>& type);

    float translationDuration = 0.2f;  // seconds
    Stage::Curve translationCurve = Stage::Curve::Linear();

private:
    void OnCreate() override;

    void Restack() const;

    std::vector<Stage::Ref<Reorderable>> m_items;
};

// Shows the row on its object only while all its conditions hold, from the first change of one of their items on.
class ConditionalItem : public Stage::Component {
public:
    struct Condition {
        static void Describe(Stage::Type<Condition>& type);

        bool Holds() const;

        Stage::Ref<Item> item;
        bool negated = false;  // "not" in data
        std::string value;
    };

    static void Describe(Stage::Type<ConditionalItem>& type);

private:
    void OnCreate() override;

    void Evaluate() const;

    std::vector<Condition> m_conditions;
    Stage::Ref<Reorderable> m_item;
};

}  // namespace Helper::UI
