/*
 * Creates the desktop services and runs the queue through which their answers reach the game. Post
 * appends to the queue, and Deliver, joined to the input phase, empties it. Each service's Current
 * looks up its provider here, so replacing a provider changes what all callers get.
 */
#include "engine/services/Phone.h"

#include "engine/Stage.h"
#include "engine/services/DesktopAchievements.h"
#include "engine/services/DesktopActivity.h"
#include "engine/services/DesktopDevice.h"
#include "engine/services/DesktopPublisherSdk.h"

namespace Stage {

Phone::Phone()
    : m_providers(std::make_shared<DesktopDevice>(), std::make_shared<DesktopAchievements>(),
                  std::make_shared<DesktopActivity>(), std::make_shared<DesktopPublisherSdk>()) {
    Join(Phase::Input, &Phone::Deliver);
}

void Phone::Post(std::function<void()> answer) {
    m_answers.push_back(std::move(answer));
}

void Phone::PostMessage(std::string object, std::string operation, std::string text) {
    Post([object = std::move(object), operation = std::move(operation), text = std::move(text)] {
        // Looked up on delivery rather than on posting, so an object that appears in between can
        // still receive the message.
        const Ref<Object> receiver = FindObject(object);
        if (!receiver || !receiver->SendMessage(operation, Argument(text)))
            Log::Warning("No object '{}' takes the native message '{}'", object, operation);
    });
}

// What an answer asks in its turn waits for the next frame.
void Phone::Deliver() {
    // The exchange leaves an empty queue before the first answer runs; an answer that posts would
    // otherwise grow the vector being walked.
    for (const auto& answer : std::exchange(m_answers, {})) Contain(*this, answer);
}

PhoneDevice& PhoneDevice::Current() {
    return Phone::Get().Provider<PhoneDevice>();
}

AchievementsService& AchievementsService::Current() {
    return Phone::Get().Provider<AchievementsService>();
}

AndroidActivity* AndroidActivity::Current() {
    // Goes by the platform that the device reports, so setting another on DesktopDevice makes this
    // null.
    const bool onAndroid = PhoneDevice::Current().RunningPlatform() == Platform::Android;
    return onAndroid ? &Phone::Get().Provider<AndroidActivity>() : nullptr;
}

PublisherSdk& PublisherSdk::Current() {
    return Phone::Get().Provider<PublisherSdk>();
}

}  // namespace Stage
