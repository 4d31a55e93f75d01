/*
 * Fills the credits pages at start and again whenever the language changes, reading the text under
 * `m_key` afresh each time.
 */
#include "world/text/CreditsSplitter.h"

#include "engine/Stage.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Text.h"
#include "world/text/Language.h"

namespace Wendrake {
namespace {

constexpr std::string_view pageBreak = "\n\n\n\n\n";

}  // namespace

void CreditsSplitter::Describe(Stage::Type<CreditsSplitter>& type) {
    type.Field("m_texts", &CreditsSplitter::m_texts).Field("m_key", &CreditsSplitter::m_key);
}

void CreditsSplitter::OnCreate() {
    Language::OnChange().Join(this, [this](int) { FillPages(); });
}

void CreditsSplitter::FillPages() const {
    const std::string credits = Language::GetTextAtIndex(m_key);
    std::size_t start = 0;
    for (const Stage::Ref<Stage::Text>& page : m_texts) {
        // The last page's end is the text's size, so `start` lands past it. Pages left over are
        // emptied instead of keeping the previous language's credits.
        if (start > credits.size()) {
            page->SetContent({});
            continue;
        }
        // Without a further break `find` gives `npos`, which this limits to the size.
        const std::size_t end = std::min(credits.find(pageBreak, start), credits.size());
        page->SetContent(
            fmt::format("\n{}\n", Stage::Utf8::Trim(std::string_view(credits).substr(start, end - start))));
        start = end + pageBreak.size();
    }
}

}  // namespace Wendrake
