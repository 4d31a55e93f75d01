#pragma once

#include <cstdint>
#include <memory>

#include "engine/formats/Stored.h"

namespace RezazidEruraz::Engine {
class IStory;
}

namespace RezazidEruraz::Engine::Effects {

using Stage::Stored::Field;
using Stage::Stored::Property;

// Something that happens when a story object is selected, at once or some player turns later.
class Effect : public std::enable_shared_from_this<Effect> {
public:
    static constexpr std::string_view storedName = "RezazidEruraz.Engine.Effects.Effect";
    static void Members(auto& self, auto visit) { visit(Property("delayed", 1), self.delayed); }

    virtual ~Effect() = default;

    virtual std::shared_ptr<Effect> Clone() const = 0;
    virtual void Initialize(IStory& story, int /*language*/) { m_story = &story; }
    void Play(bool ignoreDelay = false);

    std::uint8_t delayed = 0;  // player turns

protected:
    virtual void Behavior() {}

    // Only its story plays an effect, so the story is alive whenever this is asked.
    IStory& OwnStory() const;

private:
    IStory* m_story = nullptr;
};

// Gives a concrete effect what follows from its class and its base.
template <class Self, class Base = Effect>
class ConcreteEffect : public Base {
public:
    using StoredBase = Base;

    std::shared_ptr<Effect> Clone() const final { return std::make_shared<Self>(static_cast<const Self&>(*this)); }
};

}  // namespace RezazidEruraz::Engine::Effects
