#pragma once

#include "world/save/GameDataManager.h"

namespace Wendrake {

// A component that, while it is enabled, has entries of its own in the save. A subclass that overrides `OnEnable` or
// `OnDisable` calls these.
class GameData : public Stage::Component {
public:
    virtual void OnSaveData(GameDataManager::Data& data) = 0;
    virtual void OnLoadData(const GameDataManager::Data& data) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Stage::Ref<GameDataManager> m_manager;
};

}  // namespace Wendrake
