/*
 * Registers `Execute`, so that scene data can bind to it.
 */
#include "toolkit/ui/MenuAction.h"

#include "engine/Stage.h"

namespace Helper::UI {

void MenuAction::Describe(Stage::Type<MenuAction>& type) {
    type.Operation("Execute", &MenuAction::Execute);
}

}  // namespace Helper::UI
