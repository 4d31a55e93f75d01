#pragma once

#include <array>

#include "engine/assets/Resource.h"
#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"

namespace Stage {
class Sprite;
class SpriteRenderer;
}  // namespace Stage

namespace Wendrake {

class Inventory;
class Item;

// A body that the player puts together from carried parts: the legs, then the torso, then the arms and the head.
class BodyConstructor : public Stage::Component {
public:
    enum class BodyParts { Head = 0, Torso = 1, Arm = 2, Leg = 4 };

    static void Describe(Stage::Type<BodyConstructor>& type);

    bool CanPartBePlaced(BodyParts part) const;
    // Whether the player holds an item in the state "BodyPart" that can be placed now.
    bool IsHeldItemValid() const;
    // Uses the held item up.
    void PlaceHeldObject();
    // For developers.
    void CheatFinish();

    bool hasHead() const { return m_partPresent[HeadMember]; }
    bool hasTorso() const { return m_partPresent[TorsoMember]; }
    bool hasLeftArm() const { return m_partPresent[LeftArmMember]; }
    bool hasRightArm() const { return m_partPresent[RightArmMember]; }
    bool hasLeftLeg() const { return m_partPresent[LeftLegMember]; }
    bool hasRightLeg() const { return m_partPresent[RightLegMember]; }

    using Picture = Stage::Ref<Stage::SpriteRenderer>;

    bool needStructure = true;  // off, any part may be placed at any time
    Stage::Ref<Inventory> playerInventory;
    // All start disabled. The shadows may be left out.
    Picture Head, HeadShadow;
    Picture Torso, TorsoShadow;
    Picture LeftArm, LeftArmShadow;
    Picture RightArm, RightArmShadow;
    Picture LeftLeg, LeftLegShadow;
    Picture RightLeg, RightLegShadow;
    Stage::SceneEvent OnPlaceBodyPart;
    Stage::SceneEvent OnFailPlace;
    Stage::SceneEvent OnFinish;

private:
    enum Member { HeadMember, TorsoMember, LeftArmMember, RightArmMember, LeftLegMember, RightLegMember, MemberCount };

    // Left before right.
    Member MemberFor(BodyParts part) const;
    std::vector<Picture> PicturesOf(int member) const;
    void Consume(Stage::Ref<Item> item) const;

    std::array<bool, MemberCount> m_partPresent{};
};

// Marks an item as a part of the body.
class BodyPart : public Stage::Component {
public:
    static void Describe(Stage::Type<BodyPart>& type);

    operator BodyConstructor::BodyParts() const { return part; }

    BodyConstructor::BodyParts part = BodyConstructor::BodyParts::Head;
    Stage::Resource<Stage::Sprite> image;  // as it is shown on the body
};

}  // namespace Wendrake
