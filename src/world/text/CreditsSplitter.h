#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace Stage {
class Text;
}

namespace Wendrake {

// Deals one long text of the language out over the pages of the credits. Five line feeds in a row end a page.
class CreditsSplitter : public Stage::Component {
public:
    static void Describe(Stage::Type<CreditsSplitter>& type);

private:
    void OnCreate() override;
    void OnStart() override { FillPages(); }

    void FillPages() const;

    std::vector<Stage::Ref<Stage::Text>> m_texts;
    int m_key = 0;
};

}  // namespace Wendrake
