// XML texts: the language files, the system messages and the coded words, as their readers walk them, and any document
// written again as it was read.
#include "engine/formats/Xml.h"
#include "fuzz/Fuzz.h"
#include "narrative/rules/CodedWords.h"

namespace {

// What the readers of the game's XML ask of an element: named children, their text, their numbers.
void Walk(const Stage::XmlElement& element) {
    for (const char* name : {"index", "value", "type", "key", "values", "words"}) {
        if (const Stage::XmlElement* child = element.Find(name)) Fuzz::Decodes([&] { (void)child->Int(); });
    }
    for (const Stage::XmlElement& child : element.children) Walk(child);
}

// The coded words' own reader, in each language and at each step.
void ReadCodedWords(const Stage::XmlElement& root) {
    const Stage::XmlElement* words = root.Find("words");
    if (root.name != "CodedWordsContainer" || !words) return;
    constexpr int languages = 3;
    for (const Stage::XmlElement& word : words->children) {
        for (int language = -1; language <= languages; ++language) {
            Fuzz::Decodes([&] {
                RezazidEruraz::Engine::CodedWord coded(word, "?", language);
                for (int step = -1; step <= static_cast<int>(coded.Values().size()); ++step) coded.SetTraduction(step);
            });
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Stage::XmlElement root;
    if (!Fuzz::Decodes([&] { root = Stage::XmlElement::Parse(Fuzz::Bytes(data, size)); })) return 0;
    Walk(root);
    ReadCodedWords(root);
    const std::string written = root.ToDocument();
    Stage::XmlElement again;
    if (!Fuzz::Decodes([&] { again = Stage::XmlElement::Parse(written); })) {
        Fuzz::Fail("what was written cannot be read back");
    }
    if (again.ToDocument() != written) Fuzz::Fail("what was written reads back otherwise");
    return 0;
}
