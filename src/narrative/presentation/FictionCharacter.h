#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/maths/Vectors.h"

namespace Stage {
class Animator;
class Camera;
}  // namespace Stage

namespace RezazidEruraz::Engine {

class CustomPunchline;
class SpeechBubble;

// A character or a prop that stories can animate, by its id.
class FictionAnimator : public Stage::Component {
public:
    static void Describe(Stage::Type<FictionAnimator>& type);

    const std::string& VPID() const { return m_VPID; }
    Stage::Ref<Stage::Animator> animator() const { return m_animator; }

    // `id` is the hash of the parameter's name. Without an animator they do nothing.
    void SetTrigger(int id) const;
    void SetBool(int id, bool value) const;

private:
    void OnAuthoringReset() override;

    std::string m_VPID;
    Stage::Ref<Stage::Animator> m_animator;
};

// A speaker: says lines through its bubble, moves its mouth with them, and keeps the bubble with it on the screen.
class FictionCharacter : public FictionAnimator {
public:
    static void Describe(Stage::Type<FictionCharacter>& type);

    void AddDialogLine(const CustomPunchline& line);
    // With the speaker's name.
    void AddDialogLine(const std::string& text);
    // Clicks its line through.
    void ForceNext() const;

    Stage::Ref<SpeechBubble> bubble() const { return m_bubble; }
    bool speaking() const { return m_speaking; }
    // Without one, as the narrator is, the bubble stays where it was put.
    bool HasBubblePoint() const { return static_cast<bool>(m_bubblePosition); }

    Stage::Vec2 desiredPosOnScreen;  // the bubble point, as fractions of the screen

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    void ForEachHandler(auto visit);
    void OnPageStart();
    void OnPause(bool paused);
    void OnPageDisplayed();
    void OnBubbleClosed() { m_speaking = false; }

    Stage::Ref<SpeechBubble> m_bubble;
    Stage::Ref<Stage::Transform> m_bubblePosition;
    float m_additionalHeight = 0;  // world units above that point
    Stage::Ref<Stage::Camera> m_mainCamera;
    bool m_speaking = false;
};

// The first that has the id, and is still there.
template <class T>
Stage::Ref<T> FindByVPID(const std::vector<Stage::Ref<T>>& cast, std::string_view VPID) {
    for (const Stage::Ref<T>& member : cast) {
        if (member && member->VPID() == VPID) return member;
    }
    return nullptr;
}

}  // namespace RezazidEruraz::Engine
