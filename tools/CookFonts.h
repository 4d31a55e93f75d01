#pragma once

namespace Wendrake::Tools {

class CookJob;

// A ".fontlink" holds the path of an installed font, which is copied. Whatever is no font is refused.
void CookFont(CookJob& job);

}  // namespace Wendrake::Tools
