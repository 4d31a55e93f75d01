#pragma once

#include "engine/assets/Resource.h"
#include "engine/ui/EventTrigger.h"

namespace Stage {
class AudioClip;
class Button;
}  // namespace Stage

namespace Wendrake {

// Gives the button on its object the hover and select sounds that all menus share.
class MenuButtonsSounds : public Stage::EventTrigger {
public:
    void OnPointerEnter(const Stage::PointerEvent& event) override;
    void OnPointerClick(const Stage::PointerEvent& event) override;

private:
    void OnStart() override;
    void Play(const Stage::Resource<Stage::AudioClip>& clip) const;

    Stage::Ref<Stage::Button> m_button;
    Stage::Resource<Stage::AudioClip> m_hoverClip;
    Stage::Resource<Stage::AudioClip> m_selectClip;
};

}  // namespace Wendrake
