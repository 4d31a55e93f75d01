#pragma once

#include <deque>
#include <string>

#include "engine/core/Component.h"

namespace Stage {
class Text;
}

namespace Wendrake {

// The developers' on-screen log: the last few lines that were written, each for a few seconds.
class UIDebug : public Stage::Component {
public:
    static void Describe(Stage::Type<UIDebug>& type);

    // To the console that was created last. Without one, or while its object is switched off, not even the log is
    // written.
    static void WriteLine(std::string line, bool toLog);

    Stage::Ref<Stage::Text> text;

private:
    struct line {
        std::string text;
        float timer = 0;  // seconds left
    };

    void OnCreate() override;
    void OnFrame() override;

    std::deque<line> m_lines;  // oldest first
};

}  // namespace Wendrake
