/*
 * Turns written notes into a list of start times, frequencies and loudnesses, and can repeat that
 * list to fill a loop. Parse keeps a running position in beats: the notes of a word start there,
 * and the word's length then moves it on, so the last position is the length of the score. Times
 * stay in beats, and the tempo is left to the caller.
 */
#include "tools/sound/Score.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

namespace Wendrake::Tools {
namespace {

constexpr double concertA = 440;
constexpr int concertOctave = 4;
constexpr int semitonesPerOctave = 12;
// A letter's place is its distance from C in semitones, and the gaps are the black keys: C is 0, D
// is 2, E is 4 and F is 5.
constexpr std::string_view keyboard = "C D EF G A B";
constexpr double beatTolerance = 1e-3;
constexpr double maxRepeats = 1000;

double Frequency(std::string_view pitch) {
    if (pitch == "x") return concertA;
    const bool sharp = pitch.size() == 3 && pitch[1] == '#';
    const bool flat = pitch.size() == 3 && pitch[1] == 'b';
    // The length is tested first, so the empty pitch in 'C4++E4' throws before its characters are
    // looked at. A space would be found on the keyboard, but Parse splits words at white space and
    // none gets here.
    if ((pitch.size() != 2 && !sharp && !flat) || keyboard.find(pitch[0]) == keyboard.npos || pitch.back() < '0' ||
        pitch.back() > '8')
        throw std::runtime_error(fmt::format("'{}' is not a note", pitch));

    // Counts semitones from the A of the same octave. C5 gives 0 - 9 = -9 and is one octave up, so
    // it becomes 440 * 2^(1 - 9/12), about 523.25 Hz.
    const int key = static_cast<int>(keyboard.find(pitch[0])) - static_cast<int>(keyboard.find('A')) + sharp - flat;
    return concertA * std::exp2(pitch.back() - '0' - concertOctave + static_cast<double>(key) / semitonesPerOctave);
}

// Takes `mark` and the number after it off the end of the word.
std::optional<double> TakeNumber(std::string_view& word, char mark) {
    const std::size_t at = word.find(mark);
    if (at == word.npos) return std::nullopt;
    double number = 0;
    const auto [end, error] = std::from_chars(word.data() + at + 1, word.data() + word.size(), number);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number) || number <= 0)
        throw std::runtime_error(fmt::format("'{}' needs a number above 0 after '{}'", word, mark));
    word = word.substr(0, at);
    return number;
}

}  // namespace

Score Score::Parse(std::string_view text, double step) {
    Score score;
    std::istringstream words{std::string(text)};
    for (std::string written; words >> written;) {
        if (written == "|") continue;
        std::string_view word = written;
        const double loudness = TakeNumber(word, '@').value_or(1);
        const double beats = TakeNumber(word, ':').value_or(step);
        std::istringstream chord{std::string(word == "-" ? "" : word)};
        for (std::string pitch; std::getline(chord, pitch, '+');)
            score.notes.push_back({score.beats, Frequency(pitch), loudness});
        score.beats += beats;
    }
    return score;
}

Score Score::RepeatedFor(double totalBeats) const {
    // 4 beats fill a loop of 16 in 4 turns. 3 beats would take 5 turns after rounding, which makes
    // 15 and misses by 1, so it throws. A score without length gets 0 turns, which fits only a
    // total of about 0.
    const double repeats = beats > 0 ? std::round(totalBeats / beats) : 0;
    if (repeats > maxRepeats || std::abs(repeats * beats - totalBeats) > beatTolerance)
        throw std::runtime_error(fmt::format("notes of {:g} beats do not fill a loop of {:g}", beats, totalBeats));

    Score repeated{.beats = totalBeats};
    // Each turn's start is multiplied out rather than summed up, so rounding errors do not grow
    // from turn to turn.
    for (int turn = 0; turn < repeats; ++turn)
        for (const Note& note : notes)
            repeated.notes.push_back({note.beat + turn * beats, note.frequency, note.loudness});
    return repeated;
}

}  // namespace Wendrake::Tools
