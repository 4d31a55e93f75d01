/*
 * Tests the layer that reads and writes files, from raw text through padded binary buffers to XML
 * records, and a small array lookup at the end. Each file test creates a Game, whose data folder
 * is where relative names are resolved. The recurring question is which failures give an empty
 * result and which throw: a missing file is an ordinary case, while a damaged file or a wrong type
 * is not.
 */
#include "support/Game.h"
#include "toolkit/utilities/CustomArrayUtility.h"
#include "toolkit/utilities/DataManager.h"
#include "toolkit/utilities/FileSystemProvider.h"
#include "toolkit/utilities/SerializableValues.h"

namespace {

using namespace Helper::Utilities;
using namespace Helper::Utilities::DataManager;
using Custom::Serialization::SerializableAnimationCurve;
using Helper::Serialization::SerializableColor;

// A record for the XML tests, with a default label that shows when nothing was loaded. Members
// takes self as auto&, so one list of fields serves both reading and writing; ornament can hold a
// value of any type.
struct Shelf {
    static constexpr std::string_view storedName = "Test.Shelf";
    static void Members(auto& self, auto visit) {
        visit("label", self.label);
        visit("locked", self.locked);
        visit("heights", self.heights);
        visit("ornament", self.ornament);
    }

    std::string label = "new";
    bool locked = false;
    std::vector<float> heights;
    std::any ornament;
};

TEST(FileSystem, AMissingFileReadsAsEmptyAndOtherFailuresThrow) {
    Testing::Game game;
    FileSystemProvider& files = FileSystemProvider::instance();
    files.Initialize();
    std::array<char, 3> start{};
    EXPECT_FALSE(files.FileExists("a"));
    EXPECT_EQ(files.ReadFile("a"), "");
    EXPECT_EQ(files.ReadFile("a", start), 0u);

    files.WriteFile("a", "a long first text");
    // Shorter than the first text, so leftovers would show if the file were not cut.
    files.WriteFile("a", "short");
    EXPECT_EQ(files.ReadFile(game.DataFolder() / "a"), "short");
    // The view is built on the array's address and on the count read, so it shows the new bytes in
    // whichever order the arguments are evaluated. Three of the five characters fit.
    EXPECT_EQ(std::string_view(start.data(), files.ReadFile("a", start)), "sho");

    // A missing folder is an error, unlike a missing file in a folder that exists.
    EXPECT_THROW(files.ReadFile("nowhere/a"), std::system_error);
    EXPECT_THROW(files.ReadFile("."), std::system_error);
    // Here "a" is a file, so nothing can be written beneath it.
    EXPECT_THROW(files.WriteFile("a/b", "x"), std::system_error);
}

TEST(DataManager, ABufferIsPaddedAndOnlyItsDamageIsSwallowed) {
    Testing::Game game;
    SerializableColor color;
    color.SetColor({1, 0.5f, 0, 0.25f});
    const std::string bytes = ToBinaryData(color);
    EXPECT_EQ(bytes.size(), 256u);
    EXPECT_EQ(LoadBinaryData<SerializableColor>(Buffer(bytes))->Color(), color.Color());
    EXPECT_FALSE(LoadBinaryData<SerializableColor>(Buffer("")));
    // The bytes are sound but hold a colour, and a wrong type is not swallowed as damage is.
    EXPECT_THROW(LoadBinaryData<SerializableAnimationCurve>(Buffer(bytes)), Stage::CastError);

    const auto file = game.DataFolder() / "curve";
    EXPECT_FALSE(LoadBinaryData<SerializableAnimationCurve>(file));
    const Stage::Curve curve({{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 0, 0}});
    SaveBinaryData(file, SerializableAnimationCurve(curve));
    EXPECT_EQ(LoadBinaryData<SerializableAnimationCurve>(file)->Curve(), curve);
    // Losing one byte makes a file throw, where a buffer that cannot be read gives an empty
    // result.
    std::filesystem::resize_file(file, std::filesystem::file_size(file) - 1);
    EXPECT_THROW(LoadBinaryData<SerializableAnimationCurve>(file), Stage::SerializationError);
}

TEST(DataManager, XmlCarriesRecordsAndTheirExtraTypes) {
    Testing::Game game;
    const auto file = game.DataFolder() / "shelf.xml";
    EXPECT_FALSE(LoadXmlData<Shelf>(file));
    // The overload that takes a type returns a default record for a missing file, where the
    // template returns nothing.
    EXPECT_EQ(std::any_cast<Shelf>(LoadXmlData(file, Stage::XmlType::Of<Shelf>())).label, "new");

    const std::array extra{Stage::XmlType::Of<SerializableAnimationCurve>()};
    // The ornament's type is not known from Shelf, so it must be named in extra both when saving
    // and when loading; the load without it further down throws.
    SaveXmlData(file, Shelf{"é <&>", true, {0.1f, -2}, SerializableAnimationCurve()}, extra);
    EXPECT_THAT(*Stage::Files::Read(file), testing::StartsWith("<?xml "));
    const Shelf shelf = *LoadXmlData<Shelf>(file, extra);
    EXPECT_EQ(shelf.label, "é <&>");
    EXPECT_TRUE(shelf.locked);
    EXPECT_THAT(shelf.heights, testing::ElementsAre(0.1f, -2));
    EXPECT_EQ(std::any_cast<SerializableAnimationCurve>(shelf.ornament).Curve(), Stage::Curve::Linear());

    EXPECT_THROW(LoadXmlData<Shelf>(file), Stage::SerializationError);
    EXPECT_THROW(LoadXmlData<SerializableColor>(file), Stage::CastError);
    EXPECT_THROW(LoadXmlData<Shelf>(Buffer("<Shelf><locked>maybe</locked></Shelf>")), Stage::SerializationError);
}

TEST(CustomArrayUtility, AnAbsentValueGivesTheFirstIndex) {
    const std::vector<std::string> names{"a", "b"};
    EXPECT_EQ(CustomArrayUtility::GetIndexOf("b", names), 1);
    EXPECT_EQ(CustomArrayUtility::GetIndexOf("c", names), 0);
    // With no first index to fall back on, the result is -1.
    EXPECT_EQ(CustomArrayUtility::GetIndexOf("a", {}), -1);
}

}  // namespace
