#pragma once

#include "engine/assets/Resource.h"
#include "engine/core/Component.h"

namespace Wendrake {

struct AudioMixersProperties;

// After every scene load, hands the mixers' exposed parameters back to their snapshots, so that what one scene forced
// does not leak into the next.
class SnapshotReseter : public Stage::Component {
public:
    static void Describe(Stage::Type<SnapshotReseter>& type);

    void SaveAll();
    // Nothing before `SaveAll`.
    void ResetAll();
    void AfterSceneLoad(const std::string&) { ResetAll(); }

    bool saved = false;
    Stage::Resource<AudioMixersProperties> AMP;

private:
    void OnStart() override;
};

}  // namespace Wendrake
