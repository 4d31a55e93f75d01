/*
 * Turns the part that the player holds into pictures on a body. Asking beforehand and placing
 * share one rule, CanPartBePlaced, so both judge the order of parts alike. What has been placed is
 * kept in m_partPresent: the order rule, the choice between left and right and the test for the
 * end all read it, and PlaceHeldObject sets it. A placement uses up the item, shows its picture
 * and shadow, sets the flag and then raises the events.
 */
#include "scenes/levels/laboratory/BodyConstructor.h"

#include "engine/Stage.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "interaction/items/Inventory.h"
#include "interaction/items/Item.h"

namespace Wendrake {

void BodyConstructor::Describe(Stage::Type<BodyConstructor>& type) {
    type.Field("needStructure", &BodyConstructor::needStructure)
        .Field("playerInventory", &BodyConstructor::playerInventory)
        .Field("Head", &BodyConstructor::Head)
        .Field("HeadShadow", &BodyConstructor::HeadShadow)
        .Field("Torso", &BodyConstructor::Torso)
        .Field("TorsoShadow", &BodyConstructor::TorsoShadow)
        .Field("LeftArm", &BodyConstructor::LeftArm)
        .Field("LeftArmShadow", &BodyConstructor::LeftArmShadow)
        .Field("RightArm", &BodyConstructor::RightArm)
        .Field("RightArmShadow", &BodyConstructor::RightArmShadow)
        .Field("LeftLeg", &BodyConstructor::LeftLeg)
        .Field("LeftLegShadow", &BodyConstructor::LeftLegShadow)
        .Field("RightLeg", &BodyConstructor::RightLeg)
        .Field("RightLegShadow", &BodyConstructor::RightLegShadow)
        .Field("OnPlaceBodyPart", &BodyConstructor::OnPlaceBodyPart)
        .Field("OnFailPlace", &BodyConstructor::OnFailPlace)
        .Field("OnFinish", &BodyConstructor::OnFinish)
        .Operation("IsHeldItemValid", &BodyConstructor::IsHeldItemValid)
        .Operation("PlaceHeldObject", &BodyConstructor::PlaceHeldObject)
        .Operation("CheatFinish", &BodyConstructor::CheatFinish);
}

bool BodyConstructor::CanPartBePlaced(BodyParts part) const {
    if (!needStructure) return true;
    switch (part) {
        // With only the left leg in place, a torso is refused and a leg accepted; after the second
        // leg it is the other way round.
        case BodyParts::Head: return hasTorso() && !hasHead();
        case BodyParts::Torso: return hasLeftLeg() && hasRightLeg() && !hasTorso();
        case BodyParts::Arm: return hasTorso() && !(hasLeftArm() && hasRightArm());
        case BodyParts::Leg: return !(hasLeftLeg() && hasRightLeg());
    }
    // Reached only by a number that is no enumerator, such as 3, since the values go from 2 to 4.
    Stage::Log::Error(GetObject(), "Body part not supported yet, please add it in the code");
    return false;
}

bool BodyConstructor::IsHeldItemValid() const {
    const Stage::Ref<Item> item = playerInventory->GetItem();
    if (!item || item->currentState().name != "BodyPart") return false;
    const Stage::Ref<BodyPart> part = item->GetComponent<BodyPart>();
    return part && CanPartBePlaced(*part);
}

void BodyConstructor::PlaceHeldObject() {
    const Stage::Ref<Item> item = playerInventory->GetItem();
    if (!item) return;
    const Stage::Ref<BodyPart> part = item->GetComponent<BodyPart>();
    if (!part) return Stage::Log::Error(item->GetObject(), "Please add a 'BodyPart' component");
    if (!CanPartBePlaced(*part)) return OnFailPlace.Raise();

    // The part is still read for its image below, so Consume may switch the item off but must not
    // destroy it.
    Consume(item);
    // Must be chosen before the flag is set: asked again afterwards, MemberFor would answer the
    // right arm for an arm that has just become the left one.
    const Member member = MemberFor(*part);
    for (const Picture& picture : PicturesOf(member)) {
        picture->sprite = part->image;
        picture->SetEnabled(true);
    }
    m_partPresent[member] = true;
    OnPlaceBodyPart.Raise();
    // The last part raises both events, OnPlaceBodyPart first.
    if (std::ranges::all_of(m_partPresent, std::identity())) OnFinish.Raise();
}

// Leaves m_partPresent and the sprites as they are.
void BodyConstructor::CheatFinish() {
    for (int member = 0; member < MemberCount; ++member) {
        for (const Picture& picture : PicturesOf(member)) picture->SetEnabled(true);
    }
    OnFinish.Raise();
}

BodyConstructor::Member BodyConstructor::MemberFor(BodyParts part) const {
    if (part == BodyParts::Arm) return hasLeftArm() ? RightArmMember : LeftArmMember;
    if (part == BodyParts::Leg) return hasLeftLeg() ? RightLegMember : LeftLegMember;
    return part == BodyParts::Torso ? TorsoMember : HeadMember;
}

// Both arrays must keep the order of the Member enum, which is their index. A shadow that is not
// set is left out of the result, so callers need not test for it; the picture itself is not tested
// and has to be set.
std::vector<BodyConstructor::Picture> BodyConstructor::PicturesOf(int member) const {
    const Picture pictures[] = {Head, Torso, LeftArm, RightArm, LeftLeg, RightLeg};
    const Picture shadows[] = {HeadShadow, TorsoShadow, LeftArmShadow, RightArmShadow, LeftLegShadow, RightLegShadow};
    if (!shadows[member]) return {pictures[member]};
    return {pictures[member], shadows[member]};
}

void BodyConstructor::Consume(Stage::Ref<Item> item) const {
    playerInventory->Remove(item);
    item->Throw({});
    item->Deactivate();
    item->GetObject().SetActive(false);
}

void BodyPart::Describe(Stage::Type<BodyPart>& type) {
    type.Field("part", &BodyPart::part).Field("image", &BodyPart::image);
}

}  // namespace Wendrake
