#pragma once

#include <gtest/gtest.h>

#include "Player.h"
#include "support/StoryScenes.h"

namespace Testing {

// For a test that is run once for each page of the story.
class EveryPage : public testing::TestWithParam<std::size_t> {
public:
    static auto Pages() { return testing::Range<std::size_t>(0, storyScenes.size()); }
    static std::string NameOf(const testing::TestParamInfo<std::size_t>& page) {
        std::string name = storyScenes[page.param];
        std::ranges::replace(name, ' ', '_');
        return name;
    }

protected:
    const std::size_t page = GetParam();
    const std::string scene = storyScenes[page];
};

}  // namespace Testing
