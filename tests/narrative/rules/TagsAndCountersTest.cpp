/*
 * Checks the rules of tags, player masks and counters on objects made by hand, with no story
 * around them. Tags and bans are held per player through a mask with one bit for each, and a
 * counter applies an operation and then its behaviour to bring the value back into range.
 */
#include <climits>

#include "narrative/rules/Counters.h"
#include "narrative/rules/Tags.h"
#include "support/Game.h"

namespace {

using namespace RezazidEruraz::Engine;

TEST(Tags, ABanHoldsForItsPlayersAlone) {
    Tags tags;
    tags.AddTag(7, PlayersMask(0b101));
    // Takes the tag from player 0 and blocks the next AddTag for that player, while player 1 still
    // receives it.
    tags.BanTag(7, PlayersMask(0b001));
    tags.AddTag(7, PlayersMask(0b011));
    EXPECT_FALSE(tags.ContainsTag({7}, 0));
    EXPECT_TRUE(tags.ContainsTag({7, true}, 0));
    EXPECT_TRUE(tags.ContainsTag({7}, 33));

    // Now all three players are banned, so the last AddTag does nothing and a tag without holders
    // is no longer active.
    tags.BanTag(7, PlayersMask(0b110));
    tags.AddTag(7, PlayersMask(0b111));
    EXPECT_TRUE(tags.ActiveTags().empty());
    // The start tag meets both a condition that asks for it and one that asks for its absence.
    EXPECT_TRUE(tags.ContainsAllTags(std::vector<Tag>{{Tags::StartHash()}, {Tags::StartHash(), true}}, 0));
}

TEST(PlayersMask, NamesItsPlayers) {
    // Bits count from 0 and names from 1: 5 has bits 0 and 2, hence players 1 and 3.
    EXPECT_EQ(PlayersMask(5).ToString(), "Player 1, Player 3");
    EXPECT_EQ(PlayersMask().ToString(), "All");
    EXPECT_EQ(PlayersMask(0).ToString(), "None");
    // Player -1 passes even an empty mask, while 32 is past the last bit and fails even a full
    // one.
    EXPECT_TRUE(PlayersMask(0).AffectPlayer(-1));
    EXPECT_TRUE(PlayersMask().AffectPlayer(31));
    EXPECT_FALSE(PlayersMask().AffectPlayer(32));

    PlayersMask mask(5);
    mask.Nothing();
    EXPECT_FALSE(mask.AffectPlayer(0));
    mask.Everything();
    EXPECT_EQ(mask.ToString(), "All");
}

TEST(Counters, ArithmeticWrapsAndBehavioursBringTheValueBack) {
    struct Case {
        int start;
        char16_t operation;
        int operand;
        char16_t behavior;
        int expected;
    };
    // The loop shifts by the size of the range, 10, and only once: 25 becomes 15, not 5. An
    // unknown operation leaves 50 alone, but the clamp still brings it to 9.
    const Case cases[] = {
        {3, u'-', 5, u'n', -2},
        {-7, u'÷', 2, u'n', -3},
        {7, u'÷', 0, u'n', 0},
        {INT_MIN, u'÷', -1, u'n', INT_MIN},
        {INT_MAX, u'+', 1, u'n', INT_MIN},
        {INT_MAX, u'*', 2, u'n', -2},
        {0, u'-', 1, u'l', 9},
        {9, u'+', 1, u'l', 0},
        {0, u'=', 25, u'l', 15},
        {50, u'?', 1, u'c', 9},
        {5, u'-', 50, u'c', 0},
    };
    for (const Case& test : cases) {
        Counters counters;
        counters.AddCounter(1, test.start, false, test.behavior, 0, 9);
        // A starting value outside the range stays until the first update.
        EXPECT_EQ(counters.GetValueOf(1), test.start);
        counters.UpdateCounter(1, test.operand, false, test.operation);
        EXPECT_EQ(counters.GetValueOf(1), test.expected) << test.start << " with " << test.operand;
    }
}

TEST(Counters, AnAbsentOneFailsConditionsAndIsMadeByItsFirstUpdate) {
    Testing::Game game;
    Counters counters;
    EXPECT_FALSE(counters.Satisfy(std::vector<Counter>{{1, u'<', 5}}));
    // The first update of an absent counter stores the operand whatever the operation, so 1
    // becomes 4. Counter 2 then takes its operand from counter 1 and becomes 4 too.
    counters.UpdateCounter(1, 4, false, u'-');
    counters.UpdateCounter(2, 1, true, u'*');
    counters.AddCounter(2, 9, false, Counters::free, 0, 0);
    EXPECT_TRUE(counters.Satisfy(std::vector<Counter>{{1, u'<', 5}, {2, u'≤', 4}, {2, u'≥', 4}}));
    EXPECT_THAT(game.TakeWarnings(), testing::ElementsAre(testing::StartsWith("The key 2 is already used")));
}

}  // namespace
