/*
 * Declares the effects that switch tags on or off, as stored fields plus a Behavior that applies
 * them. The story variants carry a mask that limits the change to certain players, while the
 * global ones have no mask. The variants differ in how the list is used: whole, a random pick of a
 * given size, or all or nothing by chance.
 */
#pragma once

#include <vector>

#include "narrative/model/Effect.h"
#include "narrative/model/PlayersMask.h"

namespace RezazidEruraz::Engine::Effects {

// Switches tags on.
class ActivateTags final : public ConcreteEffect<ActivateTags> {
public:
    static constexpr std::string_view storedName = "RezazidEruraz.Engine.Effects.ActivateTags";
    // A field that is not visited here stays at its default as far as the visitor is concerned, so
    // a new field needs its own entry.
    static void Members(auto& self, auto visit) {
        visit(Property("hashedTags", 1), self.hashedTags);
        visit(Property("mask", 2), self.mask);
    }

    std::vector<int> hashedTags;
    // Players banned from a tag are filtered out when it is added, even if this mask names them.
    PlayersMask mask;

private:
    void Behavior() override;
};

// Switches on some of the tags, picked at random.
class ActivateTagsAmongst final : public ConcreteEffect<ActivateTagsAmongst> {
public:
    static constexpr std::string_view storedName = "RezazidEruraz.Engine.Effects.ActivateTagsAmongst";
    static void Members(auto& self, auto visit) {
        visit(Property("hashedTags", 1), self.hashedTags);
        // Visited as a Field, like the mask below, whereas DeactivateTagsAmongst visits both as a
        // Property; the two lists cannot simply be copied.
        visit(Field("number", 2), self.number);
        visit(Field("mask", 3), self.mask);
    }

    std::vector<int> hashedTags;
    // The default picks nothing; a number above the size of the list picks the whole list.
    int number = 0;
    PlayersMask mask;

private:
    void Behavior() override;
};

// Switches all the tags on, or none, by chance.
class ActivateTagsRandom final : public ConcreteEffect<ActivateTagsRandom> {
public:
    static constexpr std::string_view storedName = "RezazidEruraz.Engine.Effects.ActivateTagsRandom";
    static void Members(auto& self, auto visit) {
        visit(Property("hashedTags", 1), self.hashedTags);
        visit(Property("percent", 2), self.percent);
        visit(Property("mask", 3), self.mask);
    }

    std::vector<int> hashedTags;
    // 0.25 means one time in four, not a quarter of a percent. A single draw decides for the whole
    // list.
    float percent = 0;  // a fraction of one
    PlayersMask mask;

private:
    void Behavior() override;
};

// Switches tags off for the rest of the story.
class BanishTags final : public ConcreteEffect<BanishTags> {
public:
    static constexpr std::string_view storedName = "RezazidEruraz.Engine.Effects.BanishTags";
    static void Members(auto& self, auto visit) {
        visit(Property("hashedTags", 1), self.hashedTags);
        visit(Property("mask", 2), self.mask);
    }

    // Also switched off at once if they are on. Players outside the mask can still be given these
    // tags later.
    std::vector<int> hashedTags;
    PlayersMask mask;

private:
    void Behavior() override;
};

// Switches tags off.
class DeactivateTags final : public ConcreteEffect<DeactivateTags> {
public:
    static constexpr std::string_view storedName = "RezazidEruraz.Engine.Effects.DeactivateTags";
    static void Members(auto& self, auto visit) {
        visit(Property("hashedTags", 1), self.hashedTags);
        visit(Property("mask", 2), self.mask);
    }

    // Unlike banished tags, these can be switched on again by a later effect.
    std::vector<int> hashedTags;
    PlayersMask mask;

private:
    void Behavior() override;
};

// Switches off some of the tags, picked at random.
class DeactivateTagsAmongst final : public ConcreteEffect<DeactivateTagsAmongst> {
public:
    static constexpr std::string_view storedName = "RezazidEruraz.Engine.Effects.DeactivateTagsAmongst";
    static void Members(auto& self, auto visit) {
        visit(Property("hashedTags", 1), self.hashedTags);
        visit(Property("number", 2), self.number);
        visit(Property("mask", 3), self.mask);
    }

    // Picked without regard to which tags are on, so a pick may change nothing.
    std::vector<int> hashedTags;
    int number = 0;
    PlayersMask mask;

private:
    void Behavior() override;
};

// Switches all the tags off, or none, by chance.
class DeactivateTagsRandom final : public ConcreteEffect<DeactivateTagsRandom> {
public:
    static constexpr std::string_view storedName = "RezazidEruraz.Engine.Effects.DeactivateTagsRandom";
    static void Members(auto& self, auto visit) {
        visit(Property("hashedTags", 1), self.hashedTags);
        // Stored as a number from a scale of one despite its name, as in ActivateTagsRandom.
        visit(Property("percent", 2), self.percent);
        visit(Property("mask", 3), self.mask);
    }

    std::vector<int> hashedTags;
    float percent = 0;  // a fraction of one
    // Limits who loses the tags; it has no part in the draw, which is not made per player.
    PlayersMask mask;

private:
    void Behavior() override;
};

// Switches on tags that outlive the story and are saved.
class ActivateGlobalTags final : public ConcreteEffect<ActivateGlobalTags> {
public:
    static constexpr std::string_view storedName = "RezazidEruraz.Engine.Effects.ActivateGlobalTags";
    static void Members(auto& self, auto visit) { visit(Property("hashedTags", 1), self.hashedTags); }

    // Applied for no particular player, as there is no mask to pass along.
    std::vector<int> hashedTags;

private:
    void Behavior() override;
};

// Switches global tags off.
class DeactivateGlobalTags final : public ConcreteEffect<DeactivateGlobalTags> {
public:
    // Its one member matches that of ActivateGlobalTags, so this name is what tells the two apart.
    static constexpr std::string_view storedName = "RezazidEruraz.Engine.Effects.DeactivateGlobalTags";
    static void Members(auto& self, auto visit) { visit(Property("hashedTags", 1), self.hashedTags); }

    std::vector<int> hashedTags;

private:
    void Behavior() override;
};

}  // namespace RezazidEruraz::Engine::Effects
