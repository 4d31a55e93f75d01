#pragma once

#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "toolkit/utilities/SceneSingleton.h"

namespace Stage {
class Button;
class RectTransform;
class Text;
}  // namespace Stage

namespace Helper::Animation {
class AnimationBase;
}

namespace Helper::Utilities {

// The one modal box, with a message and either OK, or confirm and cancel. It outlives scenes.
class Popup final : public SceneSingleton<Popup> {
public:
    enum class Type { MessageBox, ValidationBox };

    static void Describe(Stage::Type<Popup>& type);

    // Made from its template on first use. Empty when the content has none.
    static Stage::Ref<Popup> instance();

    // The callback is told once whether the player agreed.
    void Activate(const std::string& message, Type type = Type::MessageBox, Stage::Callback<bool> callback = nullptr);
    void Validate() { Answer(true); }
    void Cancel() { Answer(false); }
    void Hide();

private:
    void OnBecomeInstance() override;
    void OnEnable() override;
    void OnFrame() override;

    Stage::Sequence Appear();
    void FitToMessage() const;
    void Answer(bool agreed);
    void Deactivate();
    void ShowButtons(bool ok, bool confirmAndCancel) const;

    bool m_escapeHide = true;
    Stage::Ref<Stage::Button> m_ok;
    Stage::Ref<Stage::Button> m_confirm;
    Stage::Ref<Stage::Button> m_cancel;
    Stage::Ref<Stage::Button> m_background;
    Stage::Ref<Stage::Text> m_text;
    Stage::Ref<Stage::RectTransform> m_popupRectTransform;
    std::vector<Stage::Ref<Animation::AnimationBase>> m_animations;  // the end of the first hides the box
    Stage::Callback<bool> m_callback;
    float m_buttonHeight = 0;
    void (Popup::*m_escapeAction)() = &Popup::Cancel;
    Stage::SequenceHandle m_appearing;
};

}  // namespace Helper::Utilities
