/*
 * Reveals groups of hidden elements and checks which are shown at which moment, with what scale
 * and alpha, and who is told. The fixture first loads a player far away at -20; Load then adds
 * three elements whose manager and group sit on their parent. Walk triggers a reveal by nearness
 * and RevealFrom by a direct call, while Shown reads the outcome from the scales alone. Times are
 * chosen just before and after the moment at which a wave should reach an element.
 */
#include "engine/machines/StateMachine.h"
#include "engine/render/SpriteRenderer.h"
#include "scenes/effects/RevealGroup_WhiteLabo.h"
#include "scenes/effects/Solo_RevealAnimationManager.h"
#include "support/Game.h"
#include "support/Matchers.h"

namespace {

using namespace testing;
using namespace Wendrake;
using Stage::Vec3;

struct Counter : Stage::Component, FogCounter {
    void RevealFogEvent() override { ++count; }
    int count = 0;
};

struct Reveal : Test {
    Reveal() {
        // The type has to be registered before the next line loads a scene that names it.
        game.Register<Counter>();
        game.Load("[{name: Player, tag: Player, position: [-20, 0, 0], components: [Counter]}]", "Player");
    }

    // Three elements, at 0, 3 and 6. The last has its sprite one level down, and its alpha in a global colour.
    void Load(std::string_view group, std::string_view look = "") {
        game.Load(fmt::format(R"(
          - name: Group
            components: [Solo_RevealAnimationManager: {{template: {{{}}}}}, {}]
            children:
              - {{name: A, scale: 2, components: [SpriteRenderer: {{color: [1, 1, 1, 0.5]}}]}}
              - {{name: B, position: [3, 0, 0], components: [SpriteRenderer]}}
              - name: C
                position: [6, 0, 0]
                children: [{{name: Leaf, components: [SpriteRenderer, GlobalColor: {{mode: Sprite, spritesRenderers: [.]}}]}}])",
                              look, group));
    }
    void Walk(float x) { game.Find("/Player").GetTransform().SetPosition({x, 0, 0}); }
    void RevealFrom(std::string_view name) { game.Find<RevealGroup>().Reveal(&game.Find(name).GetTransform()); }
    float Scale(std::string_view name) { return game.Find(name).GetTransform().LocalScale().x; }
    float Alpha(std::string_view name) { return game.Find<Stage::SpriteRenderer>(name).color.a; }
    std::string Shown() {
        std::string shown;
        for (const char* name : {"A", "B", "C"}) shown += Scale(name) > 0 ? name : "";
        return shown;
    }
    Solo_RevealAnimationManager& Manager() { return game.Find<Solo_RevealAnimationManager>(); }

    Testing::Game game;
};

TEST_F(Reveal, SpreadsFromTheElementThatThePlayerReaches) {
    Load(R"(RevealGroup: {animationManager: ., actAsTrigger: true, type: Spread, spreadSpeed: 2, distanceFromPlayer: 1,
                          onReveal: {call: SetTag, with: Begun}})");
    // C lies at 6, so 7.1 is just out of the reach of 1, and 7 is just within it.
    Walk(7.1f);
    game.Run(1);
    EXPECT_EQ(Shown(), "");
    Walk(7);
    // At speed 2 the wave covers 2.8 in 1.4 s, short of B at 3.
    game.Run(1.4f);
    EXPECT_EQ(Shown(), "C");
    EXPECT_EQ(game.Find("Group").Tag(), "Begun");

    RevealGroup& group = game.Find<RevealGroup>();
    group.SetEnabled(false);
    // Disabling the group does not stop a wave under way: 2.9 s make 5.8, past B but not yet at A,
    // 6 from C.
    game.Run(1.5f);
    EXPECT_EQ(Shown(), "BC");
    game.Run(1.3f);
    EXPECT_EQ(Scale("A"), 2);
    group.SetEnabled(true);
    // A group that has done its reveal does not stay enabled when it is turned on again.
    EXPECT_FALSE(group.IsEnabled());
}

TEST_F(Reveal, ANormalizedWaveTakesItsDurationAndCanBeCalledOffAndRepeated) {
    Load("RevealGroup: {animationManager: ., type: NormalizedSpread, spreadDuration: 2}", "hideSpeed: 10");
    Manager().RevealAll();
    RevealFrom("A");  // before the group has started
    // The farthest element sets the pace: from A, C at 6 is due after the full 2 s and B at 3
    // after 1 s.
    game.Run(1.1f);
    EXPECT_EQ(Shown(), "AB");
    // C is still to come here, so hiding has to call it off as well as hide A and B.
    Manager().HideAll();
    game.Run(2);
    EXPECT_EQ(Shown(), "");

    for (int round = 0; round < 2; ++round) {
        RevealFrom("B");
        // From B both neighbours are 3 away, which is the farthest distance, so both are due at 2
        // s.
        game.Run(1.9f);
        EXPECT_EQ(Shown(), "B");
        game.Run(0.2f);
        EXPECT_EQ(Shown(), "ABC");
        Manager().HideAll();
        game.Run(0.2f);
    }
}

TEST_F(Reveal, FollowsItsCurvesPastTheAuthoredLookAndDeactivatesWhatIsClear) {
    Load("RevealGroup: {animationManager: .}",
         "revealType: FADE_AND_POP, revealCurve: {straight: [[0, 0], [0.5, 1.5], [1, 1]]}, hideType: FADE");
    Walk(0);
    game.Run(0.5f);
    EXPECT_FALSE(game.Find("A").IsActive());
    RevealFrom("A");
    game.Run(0.5f);
    // Halfway through, the curve stands at 1.5: the authored scale of 2 becomes 3 and the alpha of
    // 0.5 becomes 0.75, both beyond the final look.
    EXPECT_NEAR(Scale("A"), 3, 0.05f);
    EXPECT_NEAR(Alpha("A"), 0.75f, 0.02f);

    game.Run(0.6f);
    Manager().HideObjectAtIndex(2);
    game.Run(0.5f);
    EXPECT_NEAR(Alpha("Leaf"), 0.5f, 0.03f);
    game.Run(0.6f);
    // FADE leaves the size alone, so the element is switched off at scale 1 and not at 0.
    EXPECT_EQ(std::tuple(game.Find("C").IsActive(), Scale("C")), std::tuple(false, 1.f));
    Manager().RevealAll();
    game.Run(1.1f);
    EXPECT_EQ(std::tuple(game.Find("C").IsActive(), Alpha("Leaf")), std::tuple(true, 1.f));
}

TEST_F(Reveal, FogGoesOnePieceAFrameAndEachPieceIsCountedOnce) {
    Load("RevealGroup_WhiteLabo: {animationManager: ., actAsTrigger: true, distanceBonus: 5, overridePlayer: A}");
    game.Find<RevealGroup_WhiteLabo>().headSc = &game.Find<Counter>();
    // Distances are taken from A and not from the far player, so A and B are in reach and C at 6
    // is not. Both could go in this frame, but only one may.
    game.Step();
    EXPECT_EQ(game.Find<Counter>().count, 1);
    game.Run(1);
    EXPECT_EQ(game.Find<Counter>().count, 2);
    EXPECT_EQ(Shown(), "AB");
}

TEST_F(Reveal, TellsStateMachines) {
    game.Load(R"(
      - components: [FSM_RAM: {FSMs: [Door]}, RevealGroup: {animationManager: ., actAsTrigger: true}]
        children: [{name: Door, components: [StateMachine: {on: {Reveal: Open}, states: {Shut: {}, Open: {}}}]}])");
    Walk(1);
    game.Step(2);
    EXPECT_EQ(game.Find<Stage::StateMachine>().ActiveStateName(), "Open");
}

TEST_F(Reveal, AMissingManagerIsOneError) {
    game.Load("[components: [RevealGroup: {actAsTrigger: true}]]");
    // The group keeps running for three frames, and the error must not come again with each of
    // them.
    game.Step(3);
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("Animation Manager is missing !")));
}

TEST_F(Reveal, APopUpKeepsItsOwnSize) {
    game.Load("[{template: Scenery/PopUp, scale: 1.5}]");
    game.Step();
    EXPECT_EQ(Scale("Picture"), 0);
    Walk(-4);
    game.Run(1);
    // The parent's 1.5 must count exactly once, so the picture has to return to its own size
    // within the parent.
    EXPECT_THAT(game.Find("Picture").GetTransform().WorldScale(), Testing::Near(Vec3(1.5f)));
}

}  // namespace
