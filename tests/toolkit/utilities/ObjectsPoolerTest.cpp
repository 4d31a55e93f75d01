/*
 * Drives a pool of template copies through a running scene: copies wait as children of the pooler,
 * are detached when handed out, and come back through Destroy or once a MotionlessDestroy sees
 * them lie still. The fixture writes the templates first, and LoadPooler then loads a scene that
 * names them. Reusable counts the OnPoolEnable calls that reach a copy, which tells a reused copy
 * from a new one.
 */
#include <gmock/gmock.h>

#include "engine/physics/RigidBody.h"
#include "support/Game.h"
#include "toolkit/utilities/ObjectsPooler.h"

namespace {

using Helper::Utilities::ObjectsPooler;
using Stage::Object;
using Stage::Ref;
using testing::ElementsAre;
using testing::HasSubstr;

class Reusable : public Stage::Component {
public:
    static void Describe(Stage::Type<Reusable>& type) {
        type.Operation(
            "OnPoolEnable", +[](Reusable& reusable) { ++reusable.uses; });
    }

    int uses = 0;
};

class ObjectsPoolerTest : public testing::Test {
protected:
    ObjectsPoolerTest() {
        // Registered before a scene is loaded, since the Stone template holds this component.
        game.Register<Reusable>();
        game.WriteContent("Templates/Stone.yaml", R"(
            name: Stone
            components:
              - Reusable: {}
              - RigidBody: {useGravity: false}
              - MotionlessDestroy: {useObjectPooler: true, immobileTimeNeeded: 1}
        )");
        game.WriteContent("Templates/Feather.yaml", "name: Feather");
    }

    ObjectsPooler& LoadPooler() {
        game.Load(R"(
            - name: Store
              components:
                - ObjectsPooler:
                    m_pools:
                      - {templateObject: !template Stone, instances: 2}
                      - {templateObject: !template Feather, instances: 0}
            - {name: Second store, components: [ObjectsPooler: {}]}
        )");
        return *ObjectsPooler::instance();
    }

    Testing::Game game;
};

TEST_F(ObjectsPoolerTest, HandsOutFreeCopiesInOrderAndGrowsByWaves) {
    ObjectsPooler& pooler = LoadPooler();
    EXPECT_FALSE(Stage::FindObject("Second store"));
    // Two Stones wait here; the Feather pool starts with none.
    EXPECT_EQ(pooler.GetTransform().ChildCount(), 2);

    const Ref<Object> first = pooler.Instantiate("Stone"), second = pooler.Instantiate("Stone");
    EXPECT_TRUE(first->IsActive());
    EXPECT_FALSE(first->GetTransform().Parent());
    EXPECT_NE(pooler.Instantiate("Stone"), second);
    // Both copies were out, so the third request made a new wave of two: one was handed out and
    // one waits.
    EXPECT_EQ(pooler.GetTransform().ChildCount(), 1);

    pooler.Destroy(second);
    EXPECT_FALSE(second->IsActive());
    Stage::DestroyNow(first);
    // The destroyed first copy is skipped, and the returned second one comes before the spare of
    // the later wave.
    EXPECT_EQ(pooler.Instantiate("Stone"), second);
    EXPECT_EQ(second->GetComponent<Reusable>()->uses, 2);
}

TEST_F(ObjectsPoolerTest, WarnsOfAnUnknownOrEmptyPool) {
    EXPECT_FALSE(ObjectsPooler::instance()->Instantiate("Stone"));
    EXPECT_THAT(game.TakeWarnings(), ElementsAre("[ObjectsPooler] Pooler : Stone doesn't exist."));

    // The call to instance() above made an object named Pooler on demand; it has to go, or the
    // loaded pooler would give way to it.
    Stage::DestroyNow(&game.Find("Pooler"));
    EXPECT_FALSE(LoadPooler().Instantiate("Feather"));
    EXPECT_THAT(game.TakeWarnings(), ElementsAre(HasSubstr("no instances")));
}

TEST_F(ObjectsPoolerTest, WhatLiesStillGoesBackOrIsDestroyed) {
    ObjectsPooler& pooler = LoadPooler();
    game.Load("[{name: Chip, components: [RigidBody: {useGravity: false}, MotionlessDestroy: {}]}]", "Litter");
    const Ref<Object> lying = pooler.Instantiate("Stone"), rolling = pooler.Instantiate("Stone");
    // Without gravity the speed of 0.3 lasts, so this copy does not count as still.
    rolling->GetComponent<Stage::RigidBody>()->SetVelocity({0.3f, 0, 0});
    // Stone needs 1 second of rest: 0.9 is too short, 1.1 is enough.
    game.Run(0.9f);
    EXPECT_TRUE(lying->IsActive());
    game.Run(0.2f);
    EXPECT_FALSE(lying->IsActive());
    EXPECT_EQ(lying->GetTransform().Parent().Get(), &pooler.GetTransform());

    EXPECT_TRUE(Stage::FindObject("Chip"));
    game.Run(4);
    // The search includes inactive objects, so it proves that Chip, which uses no pool, was
    // destroyed and not merely switched off.
    EXPECT_FALSE(Stage::FindObject("Chip", Stage::Inactive::Include));
    EXPECT_TRUE(rolling->IsActive());
}

}  // namespace
