#include "toolkit/ui/HardCodedMessages.h"

#include <optional>

#include "engine/Stage.h"
#include "engine/formats/Xml.h"
#include "toolkit/ui/LanguageSource.h"

namespace Helper::UI::HardCodedMessages {
namespace {

constexpr std::string_view resource = "Data/Text/system.xml";
constexpr std::string_view rootName = "Messages";

Stage::RunState<std::optional<Stage::XmlElement>> m_node;

std::optional<Stage::XmlElement> ReadRoot() {
    const std::optional<std::string> document = Stage::Resources::ReadBytes(resource);
    if (!document) return std::nullopt;
    Stage::XmlElement root = Stage::XmlElement::Parse(*document);
    if (root.name != rootName) return std::nullopt;
    return root;
}

}  // namespace

std::string GetMessage(std::string_view type) {
    std::optional<Stage::XmlElement>& root = *m_node;
    if (!root) root = ReadRoot();
    if (!root || root->children.empty()) return {};

    int index = root->children.front().Child("value").Int();
    for (const Stage::XmlElement& message : root->children) {
        if (message.Child("type").text == type) index = message.Child("value").Int();
    }
    return LanguageSource::Current().TextAt(index);
}

}  // namespace Helper::UI::HardCodedMessages
