#pragma once

#include <string>
#include <string_view>

// Small named values that are kept from run to run. Changes reach the disk in the background, soon after their frame,
// and the file is always replaced whole. A key that is missing, or holds another kind or a number
// that its kind cannot hold, reads as the fallback.
namespace Stage::Preferences {

int Int(std::string_view key, int fallback = 0);
float Float(std::string_view key, float fallback = 0);
std::string String(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool Has(std::string_view key);
void Delete(std::string_view key);
void DeleteAll();

// Returns once the changes are on disk.
void Save();

}  // namespace Stage::Preferences
