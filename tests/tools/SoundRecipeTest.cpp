/*
 * Synthesises sounds from short textual recipes and measures the decoded samples: length, pitch,
 * silence and peak. Cooked takes a recipe through parsing, reading and synthesis, and Frequency
 * measures the pitch of what comes out. Mistakes in a recipe arrive as exceptions whose text says
 * what is wrong. The last test examines the clips in the game's content instead of recipes.
 */
#include "engine/audio/AudioClip.h"
#include "support/Game.h"
#include "support/Matchers.h"
#include "tools/sound/SoundRecipe.h"

namespace Wendrake::Tools {
namespace {

std::string Cooked(std::string_view recipe) {
    return Synthesise(Stage::Reader().Read<SoundRecipe>(Stage::Node::Parse(recipe, "test.sound")));
}

// Of a sine between two times.
float Frequency(const Stage::Wave& wave, float from, float to) {
    // A sine rises through zero once a period. Over 0.45 seconds one rise more or less changes the
    // result by about 2.2 Hz, which a tolerance of 3 allows for. The end of the range must lie
    // before the end of the wave, because the sample after the current one is read too.
    int rises = 0;
    for (int i = Stage::ToInt(from * wave.sampleRate); i < Stage::ToInt(to * wave.sampleRate); ++i)
        rises += wave.samples.at(i) < 0 && wave.samples.at(i + 1) >= 0;
    return static_cast<float>(rises) / (to - from);
}

TEST(SoundRecipeTest, NotesComeInTuneInTimeAndAtThePeakAskedFor) {
    // At 120 beats a minute a beat lasts 0.5 seconds: A3 takes two, and Bb4, the rest and C#4 one
    // each, 2.5 seconds in all. $2 is twice the note's frequency, so A3 at 220 sounds as 440. The
    // tone itself lasts 0.5 seconds, which leaves the second beat of A3 silent.
    const auto wave = Stage::Wave::Decode(
        Cooked("{tempo: 120, peak: -6, layers: [{synth: [0.5 sine $2], notes: 'A3:2 | Bb4 - C#4'}]}"));
    EXPECT_NEAR(wave.Length(), 2.5f, 0.01f);
    EXPECT_NEAR(Frequency(wave, 0, 0.45f), 440, 3);
    EXPECT_EQ(Frequency(wave, 0.55f, 0.95f), 0);
    EXPECT_NEAR(Frequency(wave, 1, 1.45f), 932.3f, 3);
    EXPECT_NEAR(Frequency(wave, 2, 2.45f), 554.4f, 3);
    // A peak of -6 dB is a factor of about 0.5.
    EXPECT_NEAR(std::ranges::max(wave.samples), INT16_MAX / 2, 100);
}

TEST(SoundRecipeTest, ALoopWrapsRoundAndNoiseIsTheSameEveryTime) {
    // The note starts at 0.5 and its tone lasts 1 second, so the half that runs past the end of
    // the loop is heard at the start, where the notes have a rest.
    const auto wave = Stage::Wave::Decode(Cooked("{loop: 1, layers: [{synth: [1 sine $], notes: '-:0.5 A4:0.5'}]}"));
    EXPECT_EQ(wave.Length(), 1);
    EXPECT_NEAR(Frequency(wave, 0, 0.45f), 440, 3);

    const char* noise = "layers: [{synth: [0.1 pinknoise]}]";
    EXPECT_TRUE(Cooked(noise) == Cooked(noise));
}

TEST(SoundRecipeTest, RefusesMistakesAndAnythingThatCouldTouchAFile) {
    const std::pair<const char*, const char*> cases[] = {
        {"{effects: noiseprof out, layers: [{synth: [0.1 sine 440]}]}", "'noiseprof'"},
        {"layers: [{synth: ['1 sine 440 --effects-file']}]", "'--effects-file'"},
        {"layers: [{synth: ['1 sine 440; ls']}]", "'440;'"},
        {"layers: [{synth: [0 sine 440]}]", "length"},
        {"layers: [{synth: [sine 440]}]", "length"},
        {"layers: [{synth: [1 sine $], notes: H4}]", "'H4' is not a note"},
        {"layers: [{synth: [1 sine $], notes: 'C4:-1'}]", "above 0"},
        {"{loop: 4, layers: [{synth: [1 sine $], notes: C4 D4 E4}]}", "3 beats do not fill a loop of 4"},
        {"layers: []", "silent"}};
    for (const auto& mistake : cases)
        EXPECT_THAT([&] { Cooked(mistake.first); },
                    testing::ThrowsMessage<std::exception>(testing::HasSubstr(mistake.second)));
}

// A clip that plays once begins and ends at rest; a loop leads from its last frame into its first as smoothly as its
// frames follow one another nearby; and nothing reaches full scale.
TEST(SoundRecipeTest, TheSamplesClipsNeitherClipNorClick) {
    constexpr int atRest = INT16_MAX / 100;
    constexpr int nearby = 200;  // frames
    const Testing::Game game;
    const auto paths = Stage::Resources::List("", Stage::AudioClip::suffix);
    // An empty list would let the loop below pass without checking a clip.
    EXPECT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        const Stage::Wave& wave = Stage::Resources::Load<Stage::AudioClip>(path)->Samples();
        // The absolute value is taken as an int, so -32768 becomes 32768 without overflow and
        // fails the comparison.
        EXPECT_LT(std::ranges::max(wave.samples, {}, [](std::int16_t sample) { return std::abs(sample); }), INT16_MAX)
            << path;

        const bool loops = path.starts_with("Sounds/Music/") || path.starts_with("Sounds/Ambience/");
        for (int channel = 0; channel < wave.channels; ++channel) {
            // Frames wrap round, so at(-1) is the last one: with 2 channels and 1000 samples,
            // channel 0 reads (-2 + 0 + 1000) % 1000 = 998.
            const auto at = [&](int frame) {
                const int size = std::ssize(wave.samples);
                return int{wave.samples[(frame * wave.channels + channel + size) % size]};
            };
            if (!loops) {
                EXPECT_LE(std::abs(at(0)), atRest) << path;
                EXPECT_LE(std::abs(at(-1)), atRest) << path;
                continue;
            }
            int steepestNearby = 0;
            // Starting at 1 leaves the seam between frames -1 and 0 out of the measure it is
            // compared with.
            for (int frame = 1; frame < nearby; ++frame)
                steepestNearby = std::max(
                    {steepestNearby, std::abs(at(frame) - at(frame - 1)), std::abs(at(-frame) - at(-frame - 1))});
            EXPECT_LE(std::abs(at(0) - at(-1)), steepestNearby) << path << ", channel " << channel;
        }
    }
}

}  // namespace
}  // namespace Wendrake::Tools
