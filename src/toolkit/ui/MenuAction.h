#pragma once

#include "engine/core/Component.h"

namespace Helper::UI {

// Something that a menu's button does: scene data binds the click to `Execute`.
class MenuAction : public Stage::Component {
public:
    static void Describe(Stage::Type<MenuAction>& type);

    virtual void Execute() {}
};

}  // namespace Helper::UI
