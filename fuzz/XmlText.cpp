// XML texts: the language files, the system messages and the coded words, as their readers walk them, and any document
// written again as it was read.
#include "engine/formats/Xml.h"
#include "fuzz/Fuzz.h"

namespace {

// What the readers of the game's XML ask of an element: named children, their text, their numbers.
void Walk(const Stage::XmlElement& element) {
    for (const char* name : {"index", "value", "type", "key", "values", "words"}) {
        if (const Stage::XmlElement* child = element.Find(name)) Fuzz::Decodes([&] { (void)child->Int(); });
    }
    for (const Stage::XmlElement& child : element.children) Walk(child);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Stage::XmlElement root;
    if (!Fuzz::Decodes([&] { root = Stage::XmlElement::Parse(Fuzz::Bytes(data, size)); })) return 0;
    Walk(root);
    const std::string written = root.ToDocument();
    Stage::XmlElement again;
    if (!Fuzz::Decodes([&] { again = Stage::XmlElement::Parse(written); })) {
        Fuzz::Fail("what was written cannot be read back");
    }
    if (again.ToDocument() != written) Fuzz::Fail("what was written reads back otherwise");
    return 0;
}
