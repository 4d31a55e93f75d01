/*
 * Gives the panels their button binding, joined in the panel's own name, and fetches the current
 * SDK anew at each call instead of storing it.
 */
#include "publisher/panels/TestPanel.h"

#include "engine/services/PublisherSdk.h"
#include "engine/ui/Button.h"

namespace Wendrake {

Stage::PublisherSdk& TestPanel::Sdk() {
    return Stage::PublisherSdk::Current();
}

void TestPanel::Bind(const ButtonRef& button, std::function<void()> press) {
    if (button) button->onClick.Join(this, std::move(press));
}

}  // namespace Wendrake
