#pragma once

#include <optional>
#include <vector>

#include "engine/animation/AnimatorBehaviour.h"
#include "engine/animation/Bones.h"

namespace Wendrake {

// Keeps the props on a character's bones. A prop is known by its bone and its name; one that is put away is only
// hidden, and used again.
class PropsManager : public Stage::Component {
public:
    struct Prop {
        static void Describe(Stage::Type<Prop>& type);

        Stage::Ref<Stage::Transform> propTransform;
        Stage::HumanBone propParentBone = Stage::HumanBone::Hips;
    };

    static void Describe(Stage::Type<PropsManager>& type);

    void Init(Stage::Ref<Stage::Animator> ownAnimator) { animator = ownAnimator; }

    // Shows a copy of `original` at a pose in the bone's space. Without that bone, nothing happens.
    void AddProp(const Stage::Object& original, Stage::HumanBone bone, const Stage::Vec3& position,
                 const Stage::Vec3& rotation, bool removeOthers);
    // Takes on an object that is in place already.
    void AddProp(Stage::Ref<Stage::Transform> propTransform, Stage::HumanBone bone);
    void RemoveProp(Stage::HumanBone bone);
    void RemoveAllProps();

    std::vector<Prop> activesProps;
    std::vector<Prop> inactivesProps;
    Stage::Ref<Stage::Animator> animator;

private:
    void PutAway(const auto& which);
};

// A state behaviour that puts a prop on a bone, or with no `propPrefab` only puts the others away.
class EquipProp : public Stage::AnimatorBehaviour {
public:
    static void Describe(Stage::Type<EquipProp>& type);

    void OnStateEnter(Stage::Animator& animator, const Stage::AnimatorStateInfo& state) override;
    void OnStateUpdate(Stage::Animator& animator, const Stage::AnimatorStateInfo& state) override;

    Stage::Ref<Stage::Object> propPrefab;
    Stage::HumanBone boneParent = Stage::HumanBone::Hips;
    Stage::Vec3 positionOffset;
    Stage::Vec3 rotationOffset;
    Stage::Ref<PropsManager> propsManager;  // by default the animator's, which is added if need be
    float delay = 0;                        // seconds into the state
    bool removeOtherProps = true;

private:
    void Equip() const;

    std::optional<float> m_timer;  // only while it waits
};

}  // namespace Wendrake
