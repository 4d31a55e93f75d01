/*
 * Keeps a short queue of lines on the current console and rebuilds its text from them every frame.
 * WriteLine is static and reaches the console through a shared reference that OnCreate sets.
 */
#include "toolkit/utilities/UIDebug.h"

#include "engine/Stage.h"
#include "engine/ui/Text.h"

namespace Wendrake {
namespace {

constexpr float lineLifetime = 5;
constexpr size_t maxLines = 10;

Stage::RunState<Stage::Ref<UIDebug>> current;

}  // namespace

void UIDebug::Describe(Stage::Type<UIDebug>& type) {
    type.Field("text", &UIDebug::text);
}

void UIDebug::WriteLine(std::string line, bool toLog) {
    const Stage::Ref<UIDebug> console = *current;
    if (!console || !console->GetObject().IsActiveSelf()) return;
    // Logged before the line is moved into the queue.
    if (toLog) Stage::Log::Info("{}", line);
    console->m_lines.push_back({std::move(line), lineLifetime});
    // One line is added per call, so dropping one keeps the limit: the eleventh pushes out the
    // first.
    if (console->m_lines.size() > maxLines) console->m_lines.pop_front();
}

void UIDebug::OnCreate() {
    *current = this;
}

void UIDebug::OnFrame() {
    for (line& shown : m_lines) shown.timer -= Stage::Time::Delta();
    std::erase_if(m_lines, [](const line& shown) { return shown.timer <= 0; });

    std::string display;
    for (const line& shown : m_lines) display.append(shown.text).push_back('\n');
    // Drops the last line break; an empty string has none to drop.
    if (!display.empty()) display.pop_back();
    text->SetContent(std::move(display));
}

}  // namespace Wendrake
