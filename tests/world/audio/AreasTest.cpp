/*
 * Checks how ambient sounds follow the player. AreaManager turns the distance between its tracking
 * target and the markers into volumes for an area's sound and for the default one, tells of
 * crossings and fades between defaults; AreaListener reports the layer of the ground below. Load
 * builds a scene with the markers under test, and Volume reads an audio source by name after the
 * game has run.
 */
#include "engine/assets/GameSettings.h"
#include "engine/audio/AudioSource.h"
#include "support/Game.h"
#include "support/Matchers.h"
#include "world/audio/AreaListener.h"
#include "world/audio/AreaManager.h"
#include "world/audio/AreaMarker.h"

namespace Wendrake {
namespace {

class AreasTest : public testing::Test {
protected:
    // With a fadeTime of 0 the volumes are in place after one step.
    AreaManager& Load(std::string_view markers, float fadeTime = 0) {
        game.Load(fmt::format(R"(
            - {{name: Player}}
            - {{name: Day, components: [AudioSource: {{}}]}}
            - {{name: Night, components: [AudioSource: {{}}]}}
            - {{name: Waves, components: [AudioSource: {{}}]}}
            - {{name: Near, position: [1, 0, 0], components: [AreaMarker: {{}}]}}
            - {{name: Far, position: [3, 0, 0], components: [AreaMarker: {{}}]}}
            - {{name: Stray, components: [AreaMarker: {{areaType: Nowhere}}]}}
            - name: Areas
              components:
                - AreaManager:
                    trackingTarget: /Player
                    fadeTime: {}
                    defaultAreas: [{{audio: /Day, minVolume: 0.1}}, {{audio: /Night}}]
                    areas: [{{name: Beach, audio: /Waves, maxVolume: 0.5}}]
                    areaMarkers: [{}])",
                              fadeTime, markers));
        return game.Find<AreaManager>();
    }

    float Volume(std::string_view name) const { return game.Find<Stage::AudioSource>(name).volume; }

    Testing::Game game;
};

TEST_F(AreasTest, MarkersRaiseTheirAreaAndLowerTheDefaultInListOrder) {
    // Markers start with a radius of 5, so Far at distance 3 counts 1 - 3/5 = 0.4 and Near counts
    // 0.8. Waves takes the larger share times its maximum: 0.8 * 0.5 = 0.4. Day loses a marker's
    // share when that marker raises the area: Near then Far leaves 1 - 0.8 = 0.2, while Far then
    // Near would take 0.4 + 0.8 and stops at the minimum of 0.1. Stray names an area that does not
    // exist and changes nothing.
    const struct {
        const char* markers;
        float waves, day;
    } cases[] = {{"/Far", 0.2f, 0.6f}, {"/Near, /Far", 0.4f, 0.2f}, {"/Far, /Near", 0.4f, 0.1f}, {"/Stray", 0, 1}};
    for (const auto& [markers, waves, day] : cases) {
        game.Restart();
        Load(markers);
        game.Step();
        EXPECT_NEAR(Volume("Waves"), waves, 1e-4f) << markers;
        EXPECT_NEAR(Volume("Day"), day, 1e-4f) << markers;
    }
}

TEST_F(AreasTest, AShrinkingMarkerClosesItsAreaAndEachCrossingIsToldOnce) {
    AreaManager& manager = Load("/Near");
    std::string crossings;
    manager.OnEnterArea.Join(&manager, [&] { crossings += "in "; });
    manager.OnFullDefault.Join(&manager, [&] { crossings += "out "; });
    auto& marker = game.Find<AreaMarker>("Near");
    marker.SetSize(0, 2);
    game.Run(1);
    // Half of the 2 seconds takes the radius from 5 to 2.5.
    EXPECT_NEAR(marker.radius, 2.5f, 0.1f);
    game.Run(1.1f);
    EXPECT_EQ(marker.radius, 0);

    marker.SetSize(1, 5);
    // Replaces the 5 second change towards 1 that has just begun; left running, that one would
    // move the radius away from 4.
    marker.SetSize(4);
    game.Run(1);
    EXPECT_EQ(marker.radius, 4);
    EXPECT_EQ(crossings, "in out in ");
}

TEST_F(AreasTest, DefaultsCrossFadeAndEverythingFadesOut) {
    AreaManager& manager = Load("", 0.5f);
    game.Run(3);
    // An index past the two defaults ends at the second, Night.
    manager.SetDefaultArea(7);
    game.Run(0.6f);
    EXPECT_NEAR(Volume("Day"), 0.5f, 0.1f);
    EXPECT_NEAR(Volume("Night"), 0.5f, 0.1f);
    game.Run(3);
    EXPECT_NEAR(Volume("Night"), 1, 0.01f);
    manager.FadeOut();
    game.Run(3);
    // Neither sound may linger, not even at Day's minimum volume of 0.1.
    EXPECT_NEAR(Volume("Day") + Volume("Night"), 0, 0.01f);
}

class GroundDiary : public AreaEvent {
public:
    void OnAreaChanged(const std::string& areaName) override { grounds.push_back(areaName); }

    std::vector<std::string> grounds;
};

TEST_F(AreasTest, TheGroundUnderfootIsAnnouncedOnlyWhenItChanges) {
    // The layers must exist before the scene that names them is loaded.
    for (const char* layer : {"Moss", "Gravel"}) Stage::Runtime::Current().Settings().layers.emplace_back(layer);
    game.Register<GroundDiary>();
    game.Load(R"(
        - {name: Lawn, layer: Moss, position: [0, -0.5, 0], components: [BoxCollider: {}]}
        - {name: Shore, layer: Gravel, position: [2, -0.5, 0], components: [BoxCollider: {}]}
        - {name: Rug, position: [4, -0.5, 0], components: [BoxCollider: {}]}
        - {name: Player, components: [AreaListener: {mask: [Moss, Gravel]}, GroundDiary: {}]})");
    // Rug is on a layer outside the mask, and from a height of 1.5 the lawn is out of reach, so
    // neither is announced. The last place is Gravel again, the same as the last one announced,
    // and adds no entry.
    for (const Stage::Vec3& place : {Stage::Vec3(0, 0.5f, 0), {2, 0.5f, 0}, {4, 0.5f, 0}, {0, 1.5f, 0}, {2, 0.5f, 0}}) {
        game.Find("Player").GetTransform().SetPosition(place);
        game.Step(2);
    }
    EXPECT_THAT(game.Find<GroundDiary>().grounds, testing::ElementsAre("Moss", "Gravel"));
}

}  // namespace
}  // namespace Wendrake
