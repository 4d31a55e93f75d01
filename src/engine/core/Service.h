#pragma once

#include "engine/core/RunState.h"
#include "engine/core/Runtime.h"

namespace Stage {

// A part of the engine that exists once in a run, from its first use on, and works at fixed places in the frame:
//
//     class Weather : public Service<Weather> {
//     public:
//         Weather() { Join(Phase::Particles, &Weather::Advance); }
//
// Services outlive all scenes and end in the reverse of the order in which their constructors finished, so one that
// needs another in its destructor asks for it in its constructor.
template <class Self>
class Service : public Entity {
public:
    static Self& Get() { return *s_instance; }

    std::string Label() const override { return std::string(TypeName<Self>()); }

protected:
    void Join(Phase phase, void (Self::*work)()) {
        Runtime::Current().During(phase).Join(static_cast<Self*>(this), work);
    }

private:
    static inline RunState<Self> s_instance;
};

}  // namespace Stage
