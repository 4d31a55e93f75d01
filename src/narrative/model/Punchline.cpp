#include "narrative/model/Punchline.h"

#include "narrative/rules/FictionRegex.h"

namespace RezazidEruraz::Engine {

// An empty text is found out here and not as the file is installed: filling in a dynamic text that early would make
// the scene's coded words in the language of the previous story.
std::string Punchline::GetText() const {
    std::string text = m_hasDynamicText ? FictionRegex::Substitute(m_text) : m_text;
    if (text.empty() && m_flagsMissingText) return "Missing text";
    return text;
}

void Punchline::SetText(std::string text, bool hasDynamicText) {
    m_text = std::move(text);
    m_hasDynamicText = hasDynamicText;
}

}  // namespace RezazidEruraz::Engine
