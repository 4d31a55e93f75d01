#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/Attachment.h"

namespace RezazidEruraz::Engine {

class TextDisplayer;

// One step in the showing of a page. The tag "<?Name=parameter>" makes the registered subclass "NameTextEvent".
class TextEvent : public Stage::Attachment {
public:
    // Throws for a parameter of the wrong form.
    void Init(TextDisplayer& displayer, std::span<const std::string> parameters);
    // In each frame, while it heads its displayer's list.
    void Update();
    bool IsDone() const { return m_done; }

    // As it leaves the list, done.
    virtual void OnRemove() {}

protected:
    virtual void SpecificInit(std::span<const std::string> parameters) = 0;
    // Before the first `SpecificUpdate`.
    virtual void Start() {}
    virtual void SpecificUpdate() = 0;

    TextDisplayer& Displayer() const { return *m_displayer; }
    void Finish() { m_done = true; }

private:
    Stage::Ref<TextDisplayer> m_displayer;
    bool m_init = false;
    bool m_done = false;
};

// Makes a run of plain text appear, letter by letter or by fading the whole page in.
class RevealTextEvent final : public TextEvent {
public:
    void OnRemove() override;

private:
    void SpecificInit(std::span<const std::string> parameters) override;
    void Start() override;
    void SpecificUpdate() override;

    float GetCharTime(char32_t character) const;
    std::size_t BytesShown() const;
    void RevealLetters();
    void FadeIn();

    std::string m_text;
    std::string m_before;
    std::string m_after;
    std::vector<float> m_speeds;
    float m_speed = 0;  // seconds a character
    float m_timer = 0;
};

// "<?Speed=3>" picks the scrolling speed for the rest of the page.
class SpeedTextEvent final : public TextEvent {
private:
    void SpecificInit(std::span<const std::string> parameters) override;
    void Start() override;
    void SpecificUpdate() override {}

    int m_level = 0;
};

// "<?Wait=0.5>", or "0,5", holds the page for so many seconds.
class WaitTextEvent final : public TextEvent {
private:
    void SpecificInit(std::span<const std::string> parameters) override;
    void Start() override;
    void SpecificUpdate() override;

    float m_time = 0;
    float m_timer = 0;
};

}  // namespace RezazidEruraz::Engine
