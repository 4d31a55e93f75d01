#pragma once

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Service.h"

namespace Stage {

class AchievementsService;
class AndroidActivity;
class PhoneDevice;
class PublisherSdk;

// Holds the phone's services, which the game reaches by their `Current`, and delivers their answers at the start of a
// frame. Each is its desktop stand-in until another is put in its place.
class Phone : public Service<Phone> {
public:
    Phone();

    template <class Kind>
    Kind& Provider() {
        return *std::get<std::shared_ptr<Kind>>(m_providers);
    }

    // For scripting a stand-in's answers and reading its calls: `Phone::Get().Desktop<DesktopDevice>()`.
    template <class StandInClass>
    StandInClass& Desktop() {
        return dynamic_cast<StandInClass&>(Provider<typename StandInClass::Interface>());
    }

    void Post(std::function<void()> answer);
    // How the native side speaks to the game: calls an operation, with a text, on the active object of that name.
    void PostMessage(std::string object, std::string operation, std::string text);

private:
    void Deliver();

    std::tuple<std::shared_ptr<PhoneDevice>, std::shared_ptr<AchievementsService>, std::shared_ptr<AndroidActivity>,
               std::shared_ptr<PublisherSdk>>
        m_providers;
    std::vector<std::function<void()>> m_answers;
};

}  // namespace Stage
