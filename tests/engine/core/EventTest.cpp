/*
 * Checks how events and single callbacks behave when handlers change them in mid-call. Raise sends
 * an empty string through the event and a Listener adds its object's name to it, so the result
 * shows who was called and in what order.
 */
#include <gmock/gmock.h>

#include "support/Game.h"

namespace {

using namespace Stage;

class Listener : public Component {
public:
    void Hear(std::string& heard) { heard += Name(); }
};

struct Events : testing::Test {
    static Listener* Make(const std::string& name) { return Object::Create(name)->AddComponent<Listener>().Get(); }

    std::string Raise() {
        std::string heard;
        event.Raise(heard);
        return heard;
    }

    Testing::Game game;
    Event<std::string&> event;
    Listener* a = Make("a");
    Listener* b = Make("b");
    Listener* c = Make("c");
};

TEST_F(Events, AHandlerMayJoinTwiceAndLeavingRemovesOne) {
    for (Listener* listener : {a, b, a}) event.Join(listener, &Listener::Hear);
    EXPECT_EQ(Raise(), "aba");
    event.Leave(a, &Listener::Hear);
    event.Leave(c, &Listener::Hear);
    EXPECT_EQ(Raise(), "ab");
}

TEST_F(Events, ARaiseKeepsItsListButSkipsTheDead) {
    // The first raise still walks the list it began with, so b is heard after the Clear, while c
    // is dead by its turn. The second raise finds just the a joined here.
    event.Join(a, [&](std::string&) {
        event.Clear();
        event.Join(a, &Listener::Hear);
        DestroyNow(c);
        throw std::runtime_error("oops");
    });
    event.Join(b, &Listener::Hear);
    event.Join(c, &Listener::Hear);

    EXPECT_EQ(Raise(), "b");
    EXPECT_EQ(Raise(), "a");
    EXPECT_THAT(game.TakeErrors(), testing::ElementsAre("oops [/a:Listener]"));
}

TEST_F(Events, ACallbackMayReplaceItselfAndEndsWithItsOwner) {
    std::string heard;
    Callback<> slot;
    // The captured string is read after slot has been replaced, so the running closure must
    // outlive its own replacement.
    slot = {a, [&, words = std::string(100, 'x')] {
                slot = {b, [&] { heard += "b"; }};
                heard += words.front();
            }};
    slot();
    slot();
    DestroyNow(b);
    slot();
    EXPECT_EQ(heard, "xb");
}

}  // namespace
