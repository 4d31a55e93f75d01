#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Stage {

class TypeInfo;

// Tells whether an entity is still there, also after its memory has gone. Main thread only.
class Lifeline {
public:
    bool IsAlive() const { return s_generations[m_slot] == m_generation; }
    bool operator==(const Lifeline&) const = default;

private:
    friend class Entity;

    // Slot 0 is never handed out: a lifeline to nothing points there and does not match.
    static inline std::vector<std::uint32_t> s_generations{1};
    static inline std::vector<std::uint32_t> s_freeSlots;

    std::uint32_t m_slot = 0;
    std::uint32_t m_generation = 0;
};

// The base of everything that a `Ref` can point at and that can own an event handler: scenes, objects, components,
// actions and services.
class Entity {
public:
    Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    // False from its destruction on, while its memory lasts until the end of the frame.
    bool IsAlive() const { return m_lifeline.IsAlive(); }
    Lifeline GetLifeline() const { return m_lifeline; }

    // The description of its own class; null unless it was made from one, as objects, components and actions are.
    const TypeInfo* Description() const { return m_description; }
    // How the log names it.
    virtual std::string Label() const;

protected:
    // Before a file's fields are applied: fills in the defaults that are found in the hierarchy.
    virtual void OnAuthoringReset() {}
    // After they were applied, and on a fresh copy: works out hashes, clamps and derived lists.
    virtual void OnAuthoringEdit() {}

    // Turns every reference to this entity false.
    void Expire();

private:
    friend class TypeInfo;

    Lifeline m_lifeline;
    const TypeInfo* m_description = nullptr;
};

}  // namespace Stage
