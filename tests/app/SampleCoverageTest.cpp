#include <set>
#include <typeindex>

#include <gmock/gmock.h>

#include "engine/assets/ObjectLoader.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Scenes.h"
#include "engine/machines/StateMachine.h"
#include "narrative/files/StoredClasses.h"
#include "narrative/files/StoryFiles.h"
#include "narrative/rules/Story.h"
#include "support/Game.h"

// Every type that the game registers for data, and every kind of story effect, stands somewhere in the sample: what
// the story has no use for stands in the Workshop. Playing the sample then reaches all of them.
namespace Wendrake {
namespace {

using namespace RezazidEruraz::Engine;
using Names = std::set<std::string, std::less<>>;

// The types of the components and actions below an object, its own included.
void CollectTypes(const Stage::Transform& transform, Names& components, Names& actions) {
    for (const auto& component : transform.GetObject().Components()) {
        components.emplace(component->Description()->Name());
        const auto* machine = dynamic_cast<const Stage::StateMachine*>(component.get());
        if (!machine) continue;
        for (const Stage::StateMachine::State& state : machine->states) {
            for (const auto& action : state.actions) actions.emplace(action->Description()->Name());
        }
    }
    for (const Stage::Transform* child : transform.Children()) CollectTypes(*child, components, actions);
}

// What the scenes and templates of the sample name, read with the game's own loader but never brought alive.
struct PlacedTypes {
    explicit PlacedTypes(Testing::Game& game) {
        for (const std::string& path : Stage::Resources::List("Scenes/", ".yaml")) {
            Stage::Scene scene(path);
            Stage::ObjectLoader(scene).LoadScene(*Stage::Resources::ReadYaml(path + ".yaml"));
            for (const Stage::Transform* root : scene.Roots()) CollectTypes(*root, components, actions);
        }
        // A template may stand in no scene's text, as the original that copies are made from. One that refers to
        // objects of the scene that uses it can only be read there, and was.
        for (const std::string& path : Stage::Resources::List("Templates/", ".yaml")) {
            try {
                const Stage::Object& original =
                    Stage::Templates::Get().Original(path.substr(sizeof "Templates"), nullptr);
                CollectTypes(original.GetTransform(), components, actions);
            } catch (const Stage::ContentError&) {
            }
        }
        // Read on its own, a template has only its parameters' defaults, which may name no picture.
        game.TakeErrors();
    }

    Names components;
    Names actions;
};

// The concrete effect classes that the sample's story files hold.
std::set<std::type_index> EffectsInStories() {
    std::set<std::type_index> used;
    for (const std::filesystem::path infos : Stage::Resources::List(StoryFiles::folder, "_infos.bytes")) {
        const std::string name = infos.parent_path().lexically_relative(StoryFiles::folder).generic_string();
        const Story story(name, 0, 0);
        for (const FictionObjectPtr& object : story.Objects()) {
            for (const auto& effect : object->Effects()) used.emplace(typeid(*effect));
        }
    }
    return used;
}

std::vector<std::string> Unplaced(Stage::Caster family, const Names& placed) {
    std::vector<std::string> missing;
    for (const std::string_view name : Stage::Runtime::Current().Types().Names(family)) {
        if (!placed.contains(name)) missing.emplace_back(name);
    }
    return missing;
}

class SampleCoverage : public testing::Test {
protected:
    Testing::Game game;
};

TEST_F(SampleCoverage, EveryComponentAndActionStandsInAScene) {
    const PlacedTypes placed(game);
    ASSERT_THAT(placed.components, testing::Contains("StateMachine"));
    EXPECT_THAT(Unplaced(&Stage::CastTo<Stage::Component>, placed.components), testing::IsEmpty());
    EXPECT_THAT(Unplaced(&Stage::CastTo<Stage::Action>, placed.actions), testing::IsEmpty());
}

TEST_F(SampleCoverage, EveryKindOfStoryEffectStandsInAStory) {
    const std::set<std::type_index> used = EffectsInStories();
    std::vector<std::string_view> missing;
    const auto check = [&]<class Kind>(std::type_identity<Kind>) {
        if (!used.contains(typeid(Kind))) missing.push_back(Kind::storedName);
        return false;
    };
    AnyConcreteClass<Effects::Effect>(check);
    ASSERT_FALSE(used.empty());
    EXPECT_THAT(missing, testing::IsEmpty());
}

}  // namespace
}  // namespace Wendrake
