#pragma once

#include <any>
#include <string>

#include "engine/core/SceneEvent.h"
#include "toolkit/ui/MenuAction.h"

namespace Stage {
class Button;
}

namespace Helper::UI {

// The base of actions that send a request: the button on the same object is locked until the answer comes.
class NetworkAction : public MenuAction {
public:
    static void Describe(Stage::Type<NetworkAction>& type);

    void Execute() override;
    virtual void SetFromJson(const std::any&) {}
    // An empty error means success.
    virtual void Callback(const std::string& error, const std::any& response);

    Stage::SceneEventOf<const std::any&> onResponse;
    Stage::SceneEventOf<const std::string&> onError;
    bool affectButton = true;

protected:
    NetworkAction() = default;

    void OnCreate() override;

private:
    Stage::Ref<Stage::Button> m_button;
};

}  // namespace Helper::UI
