#pragma once

namespace Wendrake::Tools {

class CookJob;

// Turns an SVG file into a PNG of its own pixel size, and its root element's data attributes into sprite settings.
void CookArt(CookJob& job);

}  // namespace Wendrake::Tools
