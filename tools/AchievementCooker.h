#pragma once

namespace Wendrake::Tools {

class CookJob;

// A map from each achievement's name to its identifiers becomes the stored table that `Social` reads.
void CookAchievements(CookJob& job);

}  // namespace Wendrake::Tools
