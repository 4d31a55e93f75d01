#pragma once

#include <string>

#include "engine/text/TextFormat.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace Stage {

// Shows a string, with its markup, in the rectangle of its object.
class Text : public Graphic, public LayoutSource, private TextFormat {
public:
    static void Describe(Type<Text>& type);

    const std::string& Content() const { return m_content; }
    void SetContent(std::string content);

    const TextFormat& Format() const { return *this; }
    void SetFormat(const TextFormat& format);
    void SetAlignment(TextAlignment value) { alignment = value; }
    void SetFontSize(float value);

    // Where lines and characters lie now, in the object's own space. Good until the text or its rectangle changes.
    const TextLayout& Layout() const;
    float PreferredWidth() const;
    // At the rectangle's present width.
    float PreferredHeight() const;

    LayoutSize Measure(Dimension dimension) override;
    void Draw(Batch& batch, const Color& tint) override;
    void OnFieldsChanged() override;

private:
    std::string m_content;
    mutable TextLayout m_layout;
};

}  // namespace Stage
