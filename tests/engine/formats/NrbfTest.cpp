/*
 * Checks the reader and writer of a binary object format against stored files from another writer
 * and against streams built by hand. Save and Achievement describe themselves through a stored
 * name and a Members function, which Decode and Encode use in both directions. The small string
 * helpers build single records, and Stream puts a header and an end record around them. Malformed
 * or greedy input must end in a SerializationError, without a crash or a huge allocation.
 */
#include "engine/formats/Nrbf.h"
#include "support/Game.h"
#include "support/Mutations.h"
#include "toolkit/utilities/SerializableValues.h"

namespace {

using namespace Stage::Nrbf;
using namespace std::string_literals;
using Stage::SerializationError;

using Counters = std::map<int, int>;

std::string StoredFile(const std::string& name) {
    return Testing::ReadFixture("stored/" + name);
}

struct Save {
    static constexpr std::string_view storedName = "GameDataManager+Data";
    // With self as a template parameter, one list of members serves both reading into a Save and
    // writing from a const one.
    static void Members(auto& self, auto visit) {
        visit("m_scene", self.scene);
        visit("m_checkpoint", self.checkpoint);
        visit("m_additionalData", self.data);
    }
    bool operator==(const Save&) const = default;

    std::string scene;
    int checkpoint = 0;
    Hashtable data;
};

struct Achievement {
    static constexpr std::string_view storedName = "Helper.Social.Social+Achievement";
    static void Members(auto& self, auto visit) {
        visit("name", self.name);
        visit("ids", self.ids);
    }

    std::string name;
    std::map<std::string, std::string> ids;
};

std::string Int(std::int32_t value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

// A stream whose root has the id 1.
std::string Stream(const std::string& records) {
    // The s suffix keeps the leading zero byte: as a plain literal the string would end before it.
    // The numbers after it are the root id, the header id and the two parts of the version.
    return "\0"s + Int(1) + Int(-1) + Int(1) + Int(0) + records + "\x0b";
}
std::string ArrayOfObjects(int id, int length) {
    return "\x10" + Int(id) + Int(length);
}
// The length goes into one byte, which holds for texts of less than 128 bytes. Longer ones would
// need more length bytes in this format.
std::string Text(int id, const std::string& text) {
    return "\x06" + Int(id) + static_cast<char>(text.size()) + text;
}
std::string Reference(int id) {
    return "\x09" + Int(id);
}

TEST(Nrbf, ReadsAndRewritesTheSavesOfAnotherWriter) {
    const std::pair<const char*, Save> cases[] = {
        {"save.bytes",
         {"4_Village",
          2,
          {{"Tags", std::vector{-2093135848, 1704380541}}, {"Counters", Counters{{-817847087, 7}, {1507886471, -3}}}}}},
        {"save-erased.bytes", {"", -1, {{"Tags", std::vector<int>()}, {"Counters", Counters()}}}},
    };
    // Values are compared here and not bytes. The next test is the one that holds the writer to
    // the exact bytes.
    for (const auto& [file, save] : cases) {
        EXPECT_EQ(Decode<Save>(StoredFile(file)), save) << file;
        EXPECT_EQ(Decode<Save>(Encode(save)), save) << file;
    }
}

TEST(Nrbf, WritesTheSameBytesAsAnotherWriter) {
    const std::map<std::string, Boxed> settings{{"Music", 0.75f}, {"Quality", 2}};
    EXPECT_EQ(Encode(settings), StoredFile("settings.bytes"));
    EXPECT_EQ((Decode<std::map<std::string, Boxed>>(StoredFile("settings.bytes"))), settings);

    using Achievements = Helper::Serialization::ObjectsContainer<Achievement>;
    const auto achievements = Decode<Achievements>(StoredFile("achievements.bytes"));
    EXPECT_EQ(achievements.values.at(0).ids.at("Social"), "ach.first-light");
    EXPECT_EQ(Encode(achievements), StoredFile("achievements.bytes"));
}

TEST(Nrbf, ReadsRunsOfNullsAndForwardReferencesAndKeepsValuesOfOtherTypes) {
    // The two halves are the low and high words of a double: 1072693248 is 0x3FF00000, which makes
    // 1.0.
    const std::string aDouble = "\x08\x06" + Int(0) + Int(1072693248);
    // The records fill six elements: a reference, a run of two nulls, the double, a run of one
    // null with a four-byte count, and the reference again. The text they point to comes after the
    // array, so the reader has to fill them in later.
    const std::string elements = Reference(2) + "\x0d\x02" + aDouble + "\x0e" + Int(1) + Reference(2);
    const auto values = Decode<ObjectArray<Boxed>>(Stream(ArrayOfObjects(1, 6) + elements + Text(2, "é")));
    const Item one = Item::Number(PrimitiveType::Double, Int(0) + Int(1072693248));
    EXPECT_EQ(values, (ObjectArray<Boxed>{"é"s, {}, {}, one, {}, "é"s}));
}

TEST(Nrbf, RefusesStreamsThatAskForMoreThanTheyHold) {
    std::string nested;
    // Each array holds the next one as its single element, so a reader that recursed without a
    // limit would run out of stack.
    for (int id = 1; id < 100'000; ++id) nested += ArrayOfObjects(id, 1);

    // All 3000 rows refer to the same array of 3000 nulls, so about 15 KB of input would unfold
    // into nine million elements.
    constexpr int side = 3000;
    std::string square = ArrayOfObjects(1, side);
    for (int row = 0; row < side; ++row) square += Reference(2);
    square += ArrayOfObjects(2, side) + "\x0e" + Int(side);

    // The first case claims INT32_MAX elements and covers them with a single run of nulls, so a
    // few bytes would ask for gigabytes.
    const std::pair<const char*, std::string> cases[] = {
        {"huge array", ArrayOfObjects(1, INT32_MAX) + "\x0e" + Int(INT32_MAX)},
        {"negative length", ArrayOfObjects(1, -1)},
        {"run past the end", ArrayOfObjects(1, 1) + "\x0d\x02"},
        {"dangling reference", ArrayOfObjects(1, 1) + Reference(9)},
        {"shared id", ArrayOfObjects(1, 0) + ArrayOfObjects(1, 0)},
        {"deep nesting", nested},
        {"one row shared by all", square},
    };
    for (const auto& [name, records] : cases) {
        EXPECT_THROW(Decode<ObjectArray<ObjectArray<Boxed>>>(Stream(records)), SerializationError) << name;
    }

    EXPECT_THROW(Decode<ObjectArray<Boxed>>(Stream(ArrayOfObjects(1, 1) + Reference(1))), SerializationError)
        << "an array that holds itself";

    // Zeros after the end record earn nothing either.
    std::string shared = Testing::ReadFixture("damaged/save-shared-dictionary.bytes");
    EXPECT_THROW(Decode<Save>(shared), SerializationError);
    // The padding makes the input 16 MB long, so a limit measured against the plain length of the
    // input would be far too generous.
    shared.resize(1 << 24);
    EXPECT_THROW(Decode<Save>(shared), SerializationError);
}

TEST(Nrbf, ACutStreamIsAnErrorAndAMutatedOneNeverCrashes) {
    std::string bytes = StoredFile("save.bytes");
    // Without the trailing zeros the last byte belongs to the stream itself. Otherwise cuts within
    // the padding would leave a complete stream that decodes without an error.
    bytes.resize(bytes.find_last_not_of('\0') + 1);
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        EXPECT_THROW(Decode<Save>(bytes.substr(0, length)), SerializationError) << length;
    }
    Testing::ExpectToSurviveMutations(bytes, 5000, Decode<Save>);
}

}  // namespace
