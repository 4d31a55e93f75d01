#pragma once

#include "world/save/GameData.h"

// Puts the global tags and counters into the save, and takes them out of it again.
class FictionGlobalObjectsData final : public Wendrake::GameData {
public:
    void OnSaveData(Wendrake::GameDataManager::Data& data) override;
    void OnLoadData(const Wendrake::GameDataManager::Data& data) override;

private:
    void OnCreate() override;
};
