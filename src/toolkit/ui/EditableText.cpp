#include "toolkit/ui/EditableText.h"

#include "engine/Stage.h"
#include "toolkit/ui/MultilangText.h"
#include "toolkit/utilities/StringExtentions.h"

namespace Helper::UI {
namespace {

// What a scene event gives `UpdatePart`.
struct PartUpdate {
    static void Describe(Stage::Type<PartUpdate>& type) {
        type.Field("key", &PartUpdate::key).Field("text", &PartUpdate::text);
    }

    std::string key;
    std::string text;
};

void Apply(EditableText& editable, const PartUpdate& update) {
    editable.UpdatePart(update.key, update.text);
}

}  // namespace

void EditableText::EditablePart::Describe(Stage::Type<EditablePart>& type) {
    type.Field("key", &EditablePart::key)
        .Field("target", &EditablePart::target)
        .Field("currentTarget", &EditablePart::currentTarget);
}

void EditableText::Describe(Stage::Type<EditableText>& type) {
    type.Field("parts", &EditableText::parts).Operation("UpdatePart", &Apply);
}

void EditableText::OnCreate() {
    m_text = GetComponent<Stage::Text>();
    if (const auto localised = m_text.As<MultilangText>())
        localised->onLangChanged.Join(this, &EditableText::OnLangChanged);
    OnLangChanged(m_text->Content());
}

void EditableText::UpdatePart(std::string_view key, std::string_view text) {
    for (EditablePart& part : parts) {
        if (part.key != key || part.currentTarget.empty()) continue;
        m_text->SetContent(Wendrake::StringExtentions::ReplaceAll(m_text->Content(), part.currentTarget, text));
        part.currentTarget = text;
    }
}

void EditableText::OnLangChanged(const std::string&) {
    for (EditablePart& part : parts) part.Reset();
}

}  // namespace Helper::UI
