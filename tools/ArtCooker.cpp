/*
 * Cooks one SVG file in two steps. The text is parsed here to take the sprite settings from the
 * root element's attributes, and the picture itself is drawn by the program rsvg-convert. The
 * settings come first, so a malformed file or attribute throws before that program is started.
 */
#include "tools/ArtCooker.h"

#include <iterator>
#include <sstream>

#include <fmt/ranges.h>
#include <pugixml.hpp>

#include "engine/assets/Node.h"
#include "engine/render/Sprite.h"
#include "tools/CookJob.h"
#include "tools/Subprocess.h"

namespace Wendrake::Tools {
namespace {

// Empty when the element lacks the attribute.
std::vector<float> Numbers(const pugi::xml_node& element, const char* name, std::size_t count) {
    const pugi::xml_attribute attribute = element.attribute(name);
    if (!attribute) return {};
    std::istringstream text(attribute.value());
    const std::vector<float> numbers(std::istream_iterator<float>(text), {});
    // Reading stops at the first thing that is no number, so reaching the end shows that the whole
    // text was used: '0.5 1' passes for a count of 2, while '0.5 1 %' also gives two numbers but
    // stops at the '%'. An attribute that is there but blank gives 0 numbers and throws.
    if (numbers.size() != count || !text.eof()) {
        throw std::runtime_error(fmt::format("{} takes {} number(s), not '{}'", name, count, attribute.value()));
    }
    return numbers;
}

std::string SpriteSettings(const pugi::xml_node& root) {
    std::vector<std::string> entries;
    if (const auto pivot = Numbers(root, "data-pivot", 2); !pivot.empty()) {
        entries.push_back(fmt::format("pivot: {}", pivot));
    }
    if (const auto pixelsPerUnit = Numbers(root, "data-pixels-per-unit", 1); !pixelsPerUnit.empty()) {
        if (pixelsPerUnit[0] <= 0) throw std::runtime_error("data-pixels-per-unit must be above 0");
        entries.push_back(fmt::format("pixelsPerUnit: {}", pixelsPerUnit[0]));
    }
    if (const auto border = Numbers(root, "data-border", 4); !border.empty()) {
        entries.push_back(fmt::format("border: {}", border));
    }
    // A pivot of '0.5 0.25' alone gives {pivot: [0.5, 0.25]}, and a root without these attributes
    // gives {}.
    return fmt::format("{{{}}}\n", fmt::join(entries, ", "));
}

}  // namespace

void CookArt(CookJob& job) {
    const std::string source = job.ReadSource();
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_buffer(source.data(), source.size()); !result) {
        const auto line = 1 + std::ranges::count(std::string_view(source).substr(0, result.offset), '\n');
        throw Stage::ContentError(fmt::format("{}:{}: {}", job.Name(), line, result.description()));
    }
    job.Write(job.Stem() + std::string(Stage::Sprite::settingsSuffix), SpriteSettings(document.document_element()));
    // Absolute paths cannot be taken for options.
    RunProgram({"rsvg-convert", "--output", absolute(job.Output(job.Stem() + std::string(Stage::Sprite::suffix))),
                absolute(job.Source())});
}

}  // namespace Wendrake::Tools
