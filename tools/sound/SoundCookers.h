#pragma once

namespace Wendrake::Tools {

class CookJob;

// A recipe becomes a WAV file.
void CookSound(CookJob& job);
// In the place of its source, writes the names of every mixer's exposed parameters. Mixers themselves are copied.
void CookMixerList(CookJob& job);

}  // namespace Wendrake::Tools
