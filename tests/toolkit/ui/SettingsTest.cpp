/*
 * Checks a settings screen against the binary file it restores from and saves to: a slider that
 * sets a mixer volume, and a dropdown. Most tests put a file in place before the screen is shown,
 * because restoring happens as it starts. They then change a control, close the screen or let time
 * run, and compare the stored entries or count the saves in the log.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFixture.h"
#include "toolkit/ui/GameSettingsManager.h"

namespace Testing {
namespace {

using Entries = std::map<std::string, Stage::Nrbf::Boxed>;
using testing::HasSubstr;

class Settings : public UiFixture {
protected:
    static constexpr std::string_view screen = R"(
  - name: Screen
    components: [GameSettingsManager: {m_filePath: settings.bytes, m_settings: [Music, Quality]}]
    children:
      - name: Music
        components: [Slider: {value: 1}, VolumeSetting: {group: Music, parameter: MusicVolume, min: -40, max: 0}]
      - name: Quality
        components: [Dropdown: {options: [a, b, c]}, DropDownSetting]
        children: [{name: Caption, components: [Text]}]
)";

    void Store(std::string_view bytes) const { Stage::Files::Replace(game.DataFolder() / "settings.bytes", bytes); }
    Entries Stored() const {
        return Stage::Nrbf::Decode<Entries>(*Stage::Files::Read(game.DataFolder() / "settings.bytes"));
    }
    // Counts saves by their log lines, so that several writes of the same content can still be
    // told apart.
    long Saves() {
        return std::ranges::count_if(game.TakeInfos(),
                                     [](const auto& line) { return line.starts_with("SaveBinaryData"); });
    }
    static float Decibels() { return *Stage::Resources::Load<Stage::AudioMixer>("Default")->Parameter("MusicVolume"); }
};

TEST_F(Settings, AreRestoredFromAnotherWritersFile) {
    Store(ReadFixture("stored/settings.bytes"));
    Show(screen);
    EXPECT_EQ(game.Find<Stage::Slider>().Value(), 0.75f);
    EXPECT_EQ(game.Find<Stage::Dropdown>().Value(), 2);
    EXPECT_EQ(Decibels(), -10);
}

TEST_F(Settings, ASliderIsHeardAtOnceAndSavedOnceItRests) {
    Store(Stage::Nrbf::Encode(Entries{{"Other", true}}));
    Show(screen);
    // Levels map linearly from -40 to 0: 0.25 gives -40 + 0.25 * 40 = -30. Level 0 is the
    // exception, dropping to -80 instead of -40.
    for (const auto& [level, decibels] : {std::pair(0.f, -80), {0.25f, -30}, {0.5f, -20}}) {
        game.Find<Stage::Slider>().SetValue(level);
        EXPECT_EQ(Decibels(), decibels);
        // Shorter than the rest a slider needs before it is saved, so three changes end in a
        // single save.
        game.Run(0.6f);
    }
    EXPECT_EQ(Saves(), 0);
    game.Run(2);
    EXPECT_EQ(Saves(), 1);
    // The entry no setting knows is kept, and Quality joins with its current value.
    EXPECT_EQ(Stored(), (Entries{{"Music", 0.5f}, {"Other", true}, {"Quality", 0}}));
}

TEST_F(Settings, EntriesOfEveryKindThatNoSettingHasAreWrittenBackAsTheyCame) {
    const std::string stored = ReadFixture("settings-every-kind.bytes");
    Store(stored);
    Show(screen);
    EXPECT_EQ(game.Find<Stage::Slider>().Value(), 0.75f);
    game.Find("Screen").SetActive(false);
    EXPECT_EQ(Saves(), 1);
    // Compared byte for byte, so the order and kind of the unknown entries must survive too.
    EXPECT_EQ(*Stage::Files::Read(game.DataFolder() / "settings.bytes"), stored);
}

TEST_F(Settings, AnEntryOfTheWrongKindIsIgnored) {
    // Music expects a float and gets an int, so it keeps its authored 1, while Quality is still
    // restored.
    Store(Stage::Nrbf::Encode(Entries{{"Music", 3}, {"Quality", 1}}));
    Show(screen);
    EXPECT_THAT(game.TakeWarnings(), testing::ElementsAre(HasSubstr("'Music'")));
    EXPECT_EQ(game.Find<Stage::Slider>().Value(), 1);
    EXPECT_EQ(game.Find<Stage::Dropdown>().Value(), 1);
}

TEST_F(Settings, ADamagedFileIsReportedAndReplaced) {
    Store("not a settings file");
    Show(screen);
    EXPECT_THAT(game.TakeErrors(), testing::ElementsAre(HasSubstr("could not be read")));
    // A dropdown is saved at once, with no time run, unlike the slider.
    game.Find<Stage::Dropdown>().SetValue(2);
    EXPECT_EQ(Stored(), (Entries{{"Music", 1.f}, {"Quality", 2}}));
}

TEST_F(Settings, AScreenClosedBeforeItStartedLeavesTheFileAlone) {
    Store(ReadFixture("stored/settings.bytes"));
    // Loaded without being shown, so the settings have not been restored yet. Saving on close
    // would overwrite the file with the authored values.
    game.Load(screen);
    game.Find("Screen").SetActive(false);
    EXPECT_EQ(Stored(), (Entries{{"Music", 0.75f}, {"Quality", 2}}));
}

}  // namespace
}  // namespace Testing
