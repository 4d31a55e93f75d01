/*
 * Feeds labels from a two-column table, the current language picking the column.
 */
#pragma once

#include "toolkit/ui/LanguageSource.h"
#include "toolkit/ui/MultilangText.h"

namespace Testing {

// A language table that a test writes itself.
class TwoLanguages : public Helper::UI::LanguageSource {
public:
    // Throws std::bad_cast if another kind of source is current.
    static TwoLanguages& Get() { return dynamic_cast<TwoLanguages&>(Current()); }

    std::string TextAt(int index) override { return texts.at(index)[m_language]; }
    Stage::Event<int>& Changed() override { return m_changed; }

    void Switch() {
        // Flips between 0 and 1; it must come first so that listeners read the new column.
        m_language = 1 - m_language;
        Helper::UI::MultilangText::ChangeLanguage({});
        m_changed.Raise(m_language);
    }

    std::vector<std::array<std::string, 2>> texts;

private:
    int m_language = 0;
    Stage::Event<int> m_changed;
};

}  // namespace Testing
