#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace Stage {
class Button;
class PublisherSdk;
}  // namespace Stage

namespace Wendrake {

// The base of the screens on which the publisher tries out its SDK by hand. The game itself never opens them.
class TestPanel : public Stage::Component {
protected:
    using ButtonRef = Stage::Ref<Stage::Button>;

    static constexpr const char* bannerPlacement = "0";

    static Stage::PublisherSdk& Sdk();
    // A button that the scene leaves out is passed over.
    void Bind(const ButtonRef& button, std::function<void()> press);
};

}  // namespace Wendrake
