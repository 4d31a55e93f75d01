/*
 * Follows a link file to a font and writes the font's bytes under the link's stem.
 */
#include "tools/CookFonts.h"

#include <stdexcept>

#include "engine/core/Files.h"
#include "engine/text/FontFace.h"
#include "tools/CookJob.h"

namespace Wendrake::Tools {

void CookFont(CookJob& job) {
    const std::string link = job.ReadSource();
    const std::string path = link.substr(0, link.find_first_of("\r\n"));
    // A relative path starts at the link's own folder, and an absolute one replaces that folder.
    const auto bytes = Stage::Files::Read(job.Source().parent_path() / path);
    if (!bytes) throw std::runtime_error("the font '" + path + "' is not installed");

    const Stage::FontFace mustOpen(*bytes);
    job.Write(job.Stem() + std::string(Stage::FontFace::suffix), *bytes);
}

}  // namespace Wendrake::Tools
