/*
 * Hangs props on a character's bones and moves them between a list of shown props and a list of
 * hidden ones. EquipProp starts the work, on entering a state or after its delay, by calling
 * AddProp or RemoveAllProps. AddProp puts the others away if asked, then reuses a hidden prop or
 * copies the original, poses it and records it as active. Removals go through PutAway, which takes
 * a test for the props to hide.
 */
#include "interaction/animation/PropsManager.h"

#include "engine/Stage.h"
#include "engine/animation/Animator.h"

namespace Wendrake {

void PropsManager::Prop::Describe(Stage::Type<Prop>& type) {
    type.Field("propTransform", &Prop::propTransform).Field("propParentBone", &Prop::propParentBone);
}

void PropsManager::Describe(Stage::Type<PropsManager>& type) {
    type.Field("activesProps", &PropsManager::activesProps)
        .Field("inactivesProps", &PropsManager::inactivesProps)
        .Field("animator", &PropsManager::animator)
        .Operation("RemoveProp", &PropsManager::RemoveProp)
        .Operation("RemoveAllProps", &PropsManager::RemoveAllProps);
}

void PropsManager::PutAway(const auto& which) {
    // Runs from the back, so that erasing an entry does not shift those still to be visited.
    for (auto index = std::ssize(activesProps) - 1; index >= 0; --index) {
        // A copy, because the entry itself is erased before the prop is stored in the other list.
        const Prop prop = activesProps.at(index);
        if (!which(prop)) continue;
        activesProps.erase(activesProps.begin() + index);
        // An entry whose transform is gone is dropped, as there is nothing left to reuse.
        if (prop.propTransform) inactivesProps.emplace_back(prop).propTransform->GetObject().SetActive(false);
    }
}

void PropsManager::AddProp(const Stage::Object& original, Stage::HumanBone bone, const Stage::Vec3& position,
                           const Stage::Vec3& rotation, bool removeOthers) {
    const Stage::Ref<Stage::Transform> holder = animator->Bone(bone);
    if (!holder) return;
    const auto isWanted = [&](const Prop& prop) {
        return prop.propParentBone == bone && prop.propTransform && prop.propTransform->Name() == original.Name();
    };
    // The negated test spares the wanted prop. If that is already shown, the next line returns, so
    // it is neither copied again nor given a new pose.
    if (removeOthers) PutAway(std::not_fn(isWanted));
    if (std::ranges::any_of(activesProps, isWanted)) return;

    Stage::Ref<Stage::Transform> prop;
    if (const auto kept = std::ranges::find_if(inactivesProps, isWanted); kept != inactivesProps.end()) {
        // Read before the erase, which invalidates the iterator. Erasing keeps the prop from
        // standing in both lists once it is recorded as active.
        prop = kept->propTransform;
        inactivesProps.erase(kept);
        prop->SetParent(holder, Stage::Keep::LocalPose);
    } else {
        prop = &Stage::Copy(original, holder)->GetTransform();
    }
    prop->SetLocalPosition(position);
    prop->SetLocalEulerAngles(rotation);
    // A reused prop was hidden by PutAway and has to be shown again.
    prop->GetObject().SetActive(true);
    AddProp(prop, bone);
}

void PropsManager::AddProp(Stage::Ref<Stage::Transform> propTransform, Stage::HumanBone bone) {
    activesProps.push_back({propTransform, bone});
}

// Takes all the props on that bone, whatever their names.
void PropsManager::RemoveProp(Stage::HumanBone bone) {
    PutAway([bone](const Prop& prop) { return prop.propParentBone == bone; });
}

void PropsManager::RemoveAllProps() {
    PutAway([](const Prop&) { return true; });
}

void EquipProp::Describe(Stage::Type<EquipProp>& type) {
    type.Field("propPrefab", &EquipProp::propPrefab)
        .Field("boneParent", &EquipProp::boneParent)
        .Field("positionOffset", &EquipProp::positionOffset)
        .Field("rotationOffset", &EquipProp::rotationOffset)
        .Field("propsManager", &EquipProp::propsManager)
        .Field("delay", &EquipProp::delay)
        .Field("removeOtherProps", &EquipProp::removeOtherProps);
}

void EquipProp::OnStateEnter(Stage::Animator& animator, const Stage::AnimatorStateInfo&) {
    if (!propsManager) propsManager = animator.GetObject().GetOrAddComponent<PropsManager>();
    // A manager that was just added has no animator yet. AddProp looks up the bone through it, so
    // it must be set before Equip runs.
    if (!propsManager->animator) propsManager->Init(&animator);
    if (delay == 0) return Equip();
    m_timer = delay;
}

void EquipProp::OnStateUpdate(Stage::Animator&, const Stage::AnimatorStateInfo&) {
    if (!m_timer) return;
    *m_timer -= Stage::Time::Delta();
    // With a delay of 0.05 and frames of 0.02 seconds the timer reads 0.03, 0.01 and -0.01, so the
    // third update equips. Emptying the timer first makes the later updates return early.
    if (*m_timer >= 0) return;
    m_timer.reset();
    Equip();
}

void EquipProp::Equip() const {
    if (propPrefab) {
        propsManager->AddProp(*propPrefab, boneParent, positionOffset, rotationOffset, removeOtherProps);
    } else if (removeOtherProps) {
        propsManager->RemoveAllProps();
    }
}

}  // namespace Wendrake
