/*
 * Checks that stories survive being read and written in two binary encodings. Stored files are
 * decoded and looked at member by member, then sent along several routes and compared as bytes.
 * Small protocol buffer messages built by hand cover field order, unknown fields and defaults, and
 * damaged or unsuitable input has to end in an error or a story.
 */
#include "narrative/files/StoredClasses.h"
#include "narrative/files/StoryEncoding.h"
#include "support/Game.h"
#include "support/Mutations.h"

namespace {

using namespace RezazidEruraz::Engine;

// Bound before main runs, so Named has to work during static initialisation and return an encoding
// that outlives the tests.
const StoryEncoding& nrbf = StoryEncoding::Named("NETBinary");
const StoryEncoding& protobuf = StoryEncoding::Named("Protobuf");

std::string NrbfGate() {
    return Testing::ReadFixture("stored/story-nrbf/gate_0.bytes");
}
std::string ProtobufGate() {
    return Testing::ReadFixture("stored/story-protobuf/gate_0.bytes");
}

TEST(StoryEncoding, ReadsTheStoryOfAnotherWriter) {
    EXPECT_EQ(nrbf.DecodeInfos(Testing::ReadFixture("stored/story-nrbf/gate_infos.bytes")).players, 2);
    EXPECT_EQ(protobuf.DecodeInfos(Testing::ReadFixture("stored/story-protobuf/gate_infos.bytes")).players, 2);

    const FictionObjects objects = nrbf.DecodeObjects(NrbfGate());
    // Stops the test here on a mismatch, as the lines below index into the list.
    ASSERT_EQ(objects.size(), 4u);
    EXPECT_TRUE(IsSystemObject(*objects[0]));
    EXPECT_TRUE(objects[0]->IsTaged(Stage::NameHash("Start")));
    EXPECT_EQ(AsLine(objects[1])->GetText(), "Où vas-tu, petite lanterne ? 你去哪里？");
    EXPECT_EQ(AsLine(objects[1])->delay, 1.5f);
    EXPECT_THAT(objects[1]->Children(), testing::ElementsAre(2, 3));
    EXPECT_EQ(objects[2]->Priority(), 200);
    EXPECT_EQ(objects[2]->Effects().size(), 24u);
    // The cast to a reference throws if the effect has another class, so the class is checked
    // along with the operator.
    EXPECT_EQ(dynamic_cast<Effects::UpdateCounter&>(*objects[2]->Effects()[13]).operatorToUse, u'÷');
    EXPECT_EQ(objects[3]->Counters().at(0).symbol, u'≥');
}

// The stored protocol buffers spell out every member of every class, so equal bytes mean that nothing was lost.
TEST(StoryEncoding, EveryRouteEndsInTheSameBytes) {
    const FictionObjects objects = protobuf.DecodeObjects(ProtobufGate());
    EXPECT_EQ(protobuf.EncodeObjects(objects), ProtobufGate());
    EXPECT_EQ(protobuf.EncodeObjects(nrbf.DecodeObjects(NrbfGate())), ProtobufGate());
    // The objects pass through the NRBF writer and reader, but the comparison is made in protocol
    // buffers, so a member dropped by either shows up here.
    EXPECT_EQ(protobuf.EncodeObjects(nrbf.DecodeObjects(nrbf.EncodeObjects(objects))), ProtobufGate());
    EXPECT_EQ(nrbf.EncodeInfos({2}), Testing::ReadFixture("stored/story-nrbf/gate_infos.bytes"));
}

// Builds a length-delimited field: key, length, body. "Hi" becomes the key, a byte of 2 and the
// two letters. The length has a single byte, so a body may hold at most 127 bytes; from 128 on,
// the format needs a second one.
std::string Field(const std::string& key, const std::string& body) {
    return key + static_cast<char>(body.size()) + body;
}
std::string Object(const std::string& body) {
    return Field("\x0a", body);
}
std::string Subtype(const std::string& body) {
    return Field("\xa2\x06", body);
}

TEST(StoryEncoding, ProtocolBuffersComeInAnyOrderAndAbsentMembersKeepTheirDefaults) {
    const std::string packedChildren = Field("\x0a", "\x05\x06");
    const std::string unknownField = "\x78\x01";
    const std::string bareSetMaxPunchlines = Field("\x22", Field("\xfa\x06", ""));
    // The levels of derived classes are nested messages. Here they come first, and the children
    // and the effect of the outermost level follow after an unknown field, so the reader has to
    // keep the object open until the message ends.
    const FictionObjects objects = protobuf.DecodeObjects(Object(Subtype(Subtype(Subtype("") + Field("\x12", "Hi"))) +
                                                                 unknownField + packedChildren + bareSetMaxPunchlines));

    const LinePtr line = AsLine(objects.at(0));
    EXPECT_EQ(line->GetText(), "Hi");
    EXPECT_THAT(line->Children(), testing::ElementsAre(5, 6));
    // From here on, the expected values are defaults, as the message mentions none of these
    // members.
    EXPECT_EQ(line->delay, -1);
    EXPECT_TRUE(line->hideSpeaker && line->visible && line->Mask().Value() == -1);
    EXPECT_EQ(dynamic_cast<Effects::SetMaxPunchlines&>(*line->Effects().at(0)).number, 4);
}

TEST(StoryEncoding, RefusesObjectsThatAreNeitherNodesNorSpokenLines) {
    EXPECT_THROW(protobuf.DecodeObjects(Object("")), Stage::SerializationError);
    for (const StoryEncoding* encoding : {&nrbf, &protobuf}) {
        // Writing such an object works in both encodings; it is the reader that refuses it.
        const std::string bytes = encoding->EncodeObjects({std::make_shared<Punchline>()});
        EXPECT_THROW(encoding->DecodeObjects(bytes), Stage::SerializationError);
    }
}

TEST(StoryEncoding, DamagedFilesGiveAnErrorOrAStory) {
    // The decoded story is thrown away, since what counts is how decoding ends for 3000 damaged
    // copies.
    Testing::ExpectToSurviveMutations(NrbfGate(), 3000, [](std::string_view bytes) { nrbf.DecodeObjects(bytes); });
    Testing::ExpectToSurviveMutations(ProtobufGate(), 3000,
                                      [](std::string_view bytes) { protobuf.DecodeObjects(bytes); });
}

}  // namespace
