#pragma once

#include "engine/machines/Action.h"

// Carries transforms from scene to scene, or from run to run, through the stored preferences.
namespace Tamberlo::Loomwork::Actions {

// Keys and transforms, paired by their places in the two lists.
class TransformStoreAction : public Stage::Action {
public:
    static void Describe(Stage::Type<TransformStoreAction>& type);

    std::vector<Stage::Var<std::string>> keys{1};
    std::vector<Stage::Var<Stage::Ref<Stage::Transform>>> variables{1};

protected:
    // Empty where the list has none.
    Stage::Ref<Stage::Transform> TransformAt(std::size_t index) const;
};

class PlayerPrefStoreTransform : public TransformStoreAction {
    void OnEnter() override;
};

// Every listed key is deleted, whether or not it could be restored.
class PlayerPrefRestoreTransform : public TransformStoreAction {
    void OnEnter() override;
};

}  // namespace Tamberlo::Loomwork::Actions
