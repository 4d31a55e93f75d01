#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/formats/Nrbf.h"

namespace Wendrake {

class SceneController;

// Keeps the game's one save: the story scene, the last checkpoint in it, and what the participants (`GameData`) add.
// Entering a story scene saves its checkpoint 0.
class GameDataManager : public Stage::Component {
public:
    static constexpr std::string_view dataPath = "gdata.bytes";
    static constexpr int noCheckpoint = -1;
    static constexpr int entryCheckpoint = 0;

    // The save record.
    class Data {
    public:
        static constexpr std::string_view storedName = "GameDataManager+Data";
        static void Members(auto& self, auto visit) {
            visit("m_scene", self.m_scene);
            visit("m_checkpoint", self.m_checkpoint);
            visit("m_additionalData", self.m_additionalData);
        }

        Data() = default;
        Data(std::string scene, int checkpoint) : m_scene(std::move(scene)), m_checkpoint(checkpoint) {}

        const std::string& scene() const { return m_scene; }
        int checkpoint() const { return m_checkpoint; }
        const Stage::Nrbf::Hashtable& additionalData() const { return m_additionalData; }

        // Throws when another participant has used the key.
        void Add(const std::string& key, Stage::Nrbf::Boxed value);
        // Null when the entry is missing or of another type.
        template <class T>
        const T* Find(const std::string& key) const {
            const auto entry = m_additionalData.find(key);
            return entry == m_additionalData.end() ? nullptr : std::get_if<T>(&entry->second);
        }

        std::string ToString() const;

    private:
        std::string m_scene;
        int m_checkpoint = 0;
        Stage::Nrbf::Hashtable m_additionalData;
    };

    static void Describe(Stage::Type<GameDataManager>& type);

    // Empty, with an error, while the persistent scene is not loaded.
    static Stage::Ref<GameDataManager> instance();

    // Saves. `noCheckpoint` with an empty name erases the save.
    void SetCheckpointID(int id, const std::string& sceneName);
    void Save();
    void ForceSave() { Save(); }

    // Both wait for the saves that are still being written. A file that cannot be read is no save, and so is one of a
    // scene that this build lacks (a damaged byte, an older build's name): it could not be continued.
    bool HasSave() const;
    // Answers whether the switch to the saved scene has begun. When it is refused, or the scene cannot be loaded, the
    // next scene entered counts as a normal entry.
    bool Load();

    int CurrentCheckpointID() const { return m_currentCheckpointID; }
    const std::string& CurrentSceneName() const { return m_currentSceneName; }

    Stage::Event<Data&> onSave;
    Stage::Event<const Data&> onLoad;

    bool allowMultipleThreading = true;
    std::vector<std::string> scenesIgnoreSave;

private:
    void OnAuthoringReset() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

    Stage::Sequence EnableSceneController();
    Stage::Sequence EndRecoveryUnlessLoaded(std::string sceneName);
    void OnSceneLoaded(const std::string& sceneName);

    Stage::Ref<SceneController> m_sceneController;
    int m_currentCheckpointID = noCheckpoint;
    std::string m_currentSceneName;
    bool m_recovering = false;  // from `Load` until the saved checkpoint is restored
};

}  // namespace Wendrake
