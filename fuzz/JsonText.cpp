// JSON texts: a scene's table of lines, and any document written again as it was read.
#include "engine/formats/Json.h"
#include "fuzz/Fuzz.h"
#include "world/text/TextManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Stage::Json document;
    if (!Fuzz::Decodes([&] { document = Stage::Json::Parse(Fuzz::Bytes(data, size)); })) return 0;
    const std::string written = document.ToString();
    Stage::Json again;
    if (!Fuzz::Decodes([&] { again = Stage::Json::Parse(written); }))
        Fuzz::Fail("what was written cannot be read back");
    if (again.ToString() != written) Fuzz::Fail("what was written reads back otherwise");
    Fuzz::Decodes([&] { (void)document.As<Wendrake::TextManager::LineCollection>(); });
    return 0;
}
