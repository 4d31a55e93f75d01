#pragma once

#include "narrative/driver/FictionStateObject.h"

namespace Wendrake {
class EmotionCollection;
}

namespace RezazidEruraz::Engine {

// Gives each new story the emotions, as they stand then, as counters under their own names.
class FictionEmotions : public FictionStateObject {
private:
    void OnCreate() override;
    void OnNewStory(Story& story) override;

    Stage::Ref<Wendrake::EmotionCollection> m_emotions;
};

}  // namespace RezazidEruraz::Engine
