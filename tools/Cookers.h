#pragma once

#include <string_view>

namespace Wendrake::Tools {

class CookJob;

// Cooks the sources whose names end in `suffix`. It throws on a mistake, and runs beside other jobs, with no `Runtime`.
struct Cooker {
    // Quick work is done every time; slow work, such as running another program, only when its sources have changed.
    enum class Cost { Quick, Slow };

    std::string_view suffix;
    void (*cook)(CookJob& job);
    Cost cost = Cost::Quick;
};

// The first whose suffix fits; a file that none is for is copied.
const Cooker& CookerFor(std::string_view name);

}  // namespace Wendrake::Tools
