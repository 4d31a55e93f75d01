/*
 * Joins a component's save and load handlers to the manager's events while it is enabled.
 */
#include "world/save/GameData.h"

#include "engine/Stage.h"

namespace Wendrake {

void GameData::OnEnable() {
    m_manager = Stage::FindComponent<GameDataManager>();
    if (!m_manager) return;
    m_manager->onSave.Join(this, &GameData::OnSaveData);
    m_manager->onLoad.Join(this, &GameData::OnLoadData);
}

void GameData::OnDisable() {
    // Empty when no manager was found on enabling, or when it has since gone.
    if (!m_manager) return;
    m_manager->onSave.Leave(this, &GameData::OnSaveData);
    m_manager->onLoad.Leave(this, &GameData::OnLoadData);
}

}  // namespace Wendrake
