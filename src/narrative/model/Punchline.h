#pragma once

#include <string>

#include "narrative/model/FictionObject.h"

namespace RezazidEruraz::Engine {

// A story object with text.
class Punchline : public Node {
public:
    using StoredBase = Node;
    static constexpr std::string_view storedName = "RezazidEruraz.Engine.Punchline";
    static void Members(auto& self, auto visit) {
        visit(Stage::Stored::Property("neutral", 1), self.neutral);
        visit(Stage::Stored::Field("m_text", 2), self.m_text);
        visit(Stage::Stored::Field("m_hasDynamicText", 3), self.m_hasDynamicText);
    }

    // The text as it reads now, with its counters and coded words filled in.
    virtual std::string GetText() const;
    void SetText(std::string text, bool hasDynamicText);
    // From now on an empty text reads "Missing text".
    void CheckMissingText() { m_flagsMissingText = true; }
    std::string ToString() const { return GetText(); }

    bool neutral = false;

private:
    bool m_hasDynamicText = false;
    bool m_flagsMissingText = false;
    std::string m_text;
};

// A line that a character speaks.
class CustomPunchline final : public Punchline {
public:
    static constexpr float untilSpoken = -1;

    using StoredBase = Punchline;
    static constexpr std::string_view storedName = "RezazidEruraz.Engine.CustomPunchline";
    static void Members(auto& self, auto visit) {
        using Stage::Stored::Property;
        visit(Property("speaker", 1), self.speaker);
        visit(Property("delay", 2), self.delay);
        visit(Property("hideSpeaker", 3), self.hideSpeaker);
        visit(Property("visible", 4), self.visible);
        visit(Property("strikethrough", 5), self.strikethrough);
    }

    std::string speaker;
    float delay = untilSpoken;  // seconds before the story goes on
    bool hideSpeaker = true;
    bool visible = true;  // a choice is spoken once it is chosen
    bool strikethrough = false;
};

using LinePtr = std::shared_ptr<CustomPunchline>;

// Null for an object that is not a spoken line.
inline LinePtr AsLine(const FictionObjectPtr& object) {
    return std::dynamic_pointer_cast<CustomPunchline>(object);
}

}  // namespace RezazidEruraz::Engine
