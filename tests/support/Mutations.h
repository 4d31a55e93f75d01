#pragma once

#include <functional>
#include <string>

namespace Testing {

// Hands `decode` so many damaged copies of the bytes, always the same ones. It may answer, or throw one of the
// formats' errors; anything else fails the test, and the sanitizers watch for the rest.
void ExpectToSurviveMutations(const std::string& bytes, int count, const std::function<void(std::string_view)>& decode);

}  // namespace Testing
