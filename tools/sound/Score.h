#pragma once

#include <string_view>
#include <vector>

namespace Wendrake::Tools {

struct Note {
    double beat = 0;
    double frequency = 0;  // hertz
    double loudness = 1;
};

// Notes in time, written as "C5 E5:2 -:0.5 | A3+E4@0.6 x": a pitch, a chord joined by '+', a rest '-' or a hit 'x' with
// no pitch; then ':' and its beats, and '@' and its loudness. Bar lines are for the eye.
struct Score {
    // `step` is the beats of a note that names none. Throws on a word that is no note.
    static Score Parse(std::string_view text, double step);

    // The score played over and over. Throws unless it ends just as that many beats do.
    Score RepeatedFor(double totalBeats) const;

    std::vector<Note> notes;
    double beats = 0;
};

}  // namespace Wendrake::Tools
