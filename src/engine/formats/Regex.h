#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Stage {

// A regular expression over UTF-8. A search that backtracks without end is given up with an error, and so is a pattern
// that does not compile.
class Regex {
public:
    explicit Regex(std::string_view pattern);

    // Whether the pattern matches anywhere in the text.
    bool IsMatch(std::string_view text) const;

    // Replaces each match, left to right. What is put in is not searched again.
    std::string Replace(std::string_view text, const std::function<std::string(std::string_view)>& replacement) const;

private:
    class Compiled;
    std::shared_ptr<const Compiled> m_compiled;
};

}  // namespace Stage
