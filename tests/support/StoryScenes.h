#pragma once

#include <array>

namespace Testing {

// The sample story's pages, in the order in which they are played.
inline constexpr std::array storyScenes{
    "2_WhiteTransition", "3_Paradise",  "4_Village",   "5_Aveugle", "6_Lake",
    "7_Voyage 1",        "8_Sculpture", "9_Voyage 2",  "10_Church", "11_Voyage 3",
    "12_Labo Oswin",     "13_Boat",     "14_Carnaval", "15_Lovers", "16_Cabane",
};

}  // namespace Testing
