/*
 * Launches a story file on the scene's StoryManager and reports its end to the scene. Every
 * overload ends in the plain Launch, which shows the force button if asked to, joins the manager's
 * end event and starts the file. When the story ends, OnStoryEnded undoes the first two and raises
 * the component's own event.
 */
#include "narrative/driver/FictionStory.h"

#include "engine/Stage.h"
#include "narrative/driver/FictionGlobalObjects.h"
#include "narrative/driver/Presentation.h"
#include "narrative/driver/StoryManager.h"
#include "world/text/Language.h"

namespace RezazidEruraz::Engine {
namespace {

constexpr int maxCandidates = 3;

}  // namespace

// The overload that takes both a tag and a delay is not offered as an operation.
void FictionStory::Describe(Stage::Type<FictionStory>& type) {
    type.Field("file", &FictionStory::file)
        .AsShorthand()
        .Field("launchAtStart", &FictionStory::launchAtStart)
        .Field("activateForceButton", &FictionStory::activateForceButton)
        .Field("onEndStory", &FictionStory::onEndStory)
        .Operation("Launch", Stage::Overload<>(&FictionStory::Launch))
        .Operation("Launch", Stage::Overload<float>(&FictionStory::Launch))
        .Operation("Launch", Stage::Overload<const std::string&>(&FictionStory::Launch))
        .Operation("Kill", &FictionStory::Kill);
}

void FictionStory::OnStart() {
    if (launchAtStart) Launch();
}

void FictionStory::Launch() {
    if (activateForceButton) ShowForceButton();
    m_manager = Stage::FindComponent<StoryManager>();
    // Must come before Start: a story whose first step has no candidates can end, and announce it,
    // before Start returns.
    m_manager->onEndStory.Join(this, &FictionStory::OnStoryEnded);
    // Precedes the index read below, which picks the story's language.
    Wendrake::Language::Initialise();
    m_manager->Start(file, Wendrake::Language::index(), maxCandidates);
}

void FictionStory::Launch(const std::string& TagToActivate) {
    // AddTag does not touch a story that is still running; the new one receives the tag with its
    // copy of the global tags.
    FictionGlobalObjects::instance()->AddTag(Stage::NameHash(TagToActivate));
    Launch();
}

void FictionStory::Launch(float delay) {
    StartSequence(LaunchAfter(delay));
}

void FictionStory::Launch(const std::string& TagToActivate, float delay) {
    // The tag is set now and not after the delay, so a story started in the meantime gets it too.
    FictionGlobalObjects::instance()->AddTag(Stage::NameHash(TagToActivate));
    Launch(delay);
}

Stage::Sequence FictionStory::LaunchAfter(float delay) {
    co_await Stage::Seconds(delay);
    Launch();
}

void FictionStory::Kill() {
    if (m_manager) m_manager->Kill();
}

void FictionStory::ShowForceButton() {
    if (!m_forceButton) m_forceButton = FindForceButton();
    if (!m_forceButton) throw std::runtime_error("There is no force button in the current scene");
    m_forceButton->SetActive(true);
}

void FictionStory::OnStoryEnded() {
    // Leaving and hiding come before the scene event, because a handler may launch the next story
    // from it. In the other order, that launch would lose its end event and its force button.
    m_manager->onEndStory.Leave(this, &FictionStory::OnStoryEnded);
    if (m_forceButton) m_forceButton->SetActive(false);
    onEndStory.Raise();
}

}  // namespace RezazidEruraz::Engine
