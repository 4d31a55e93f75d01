#pragma once

#include "engine/core/TypeInfo.h"
#include "toolkit/utilities/SceneSingleton.h"

namespace RezazidEruraz::Engine {

class IStory;

// Stories that someone wants to look into.
class RezazidErurazDebug final : public Helper::Utilities::SceneSingleton<RezazidErurazDebug> {
public:
    static constexpr const char* objectName = "Debug";

    // A story is listed once.
    void AddStory(std::shared_ptr<IStory> story);
    const std::vector<std::shared_ptr<IStory>>& Stories() const { return m_stories; }

private:
    std::vector<std::shared_ptr<IStory>> m_stories;
};

// Marks a field as text that the player reads.
struct GameTextAttribute : Stage::Annotation {};

}  // namespace RezazidEruraz::Engine

// Starts a story with its scene, in the first language, to try it out.
class FictionTest : public Stage::Component {
public:
    static void Describe(Stage::Type<FictionTest>& type);

    std::string file;

private:
    void OnStart() override;
};
