/*
 * Keeps the loaded line tables in `state` and reads their JSON files for one language index.
 * `LoadFile` adds a table through `ReadTable`, `SetLanguage` rereads them all, and `GetLine` and
 * `GetLines` answer from memory alone. Tables keep their load order, which decides whose line wins
 * when two share a hash.
 */
#include "world/text/TextManager.h"

#include "engine/Stage.h"
#include "engine/formats/Json.h"

namespace Wendrake::TextManager {
namespace {

struct Table {
    std::string name;
    std::vector<LineCollection::Line> lines;
};

struct State {
    int languageIndex = 0;
    std::vector<Table> tables;  // in load order
    Stage::Event<> onChangeLanguage;
};

Stage::RunState<State> state;

// The pointer goes into the vector, so use it before tables are added or removed.
Table* FindTable(std::string_view name) {
    const auto table = std::ranges::find(state->tables, name, &Table::name);
    return table == state->tables.end() ? nullptr : &*table;
}

// Gives nothing both for a missing file, with a warning, and for one that fails to read or parse,
// with an error. `LoadFile` then adds no table, so a later call tries again.
std::optional<LineCollection> ReadTable(std::string_view name) {
    const std::string path = PathOf(name, state->languageIndex);
    const std::string file = path + std::string(fileSuffix);
    try {
        if (const auto json = Stage::Resources::ReadBytes(file)) return Stage::Json::Parse(*json).As<LineCollection>();
        Stage::Log::Warning("Can't load text for current scene. No file found at {}", path);
    } catch (const std::exception& error) {
        Stage::Log::Error("{}: {}", file, error.what());
    }
    return std::nullopt;
}

void Reload(Table& table) {
    if (std::optional<LineCollection> read = ReadTable(table.name)) table.lines = std::move(read->lines);
}

}  // namespace

std::string PathOf(std::string_view name, int languageIndex) {
    return fmt::format("Text/{0}/{0}_{1}", name, languageIndex);
}

void LoadFile(const std::string& name, bool overrideFile) {
    if (Table* loaded = FindTable(name)) {
        // A loaded table is reread in place and not added a second time, so names stay unique in
        // `tables`.
        if (overrideFile) Reload(*loaded);
    } else if (std::optional<LineCollection> read = ReadTable(name)) {
        state->tables.push_back({name, std::move(read->lines)});
    }
}

void UnLoadFile(std::string_view name) {
    std::erase_if(state->tables, [name](const Table& table) { return table.name == name; });
}

void Clear() {
    state->tables.clear();
}

void SetLanguage(int index) {
    // Must come before the loop, as `ReadTable` builds its path from it.
    state->languageIndex = index;
    for (Table& table : state->tables) Reload(table);
    OnChangeLanguage().Raise();
}

Stage::Event<>& OnChangeLanguage() {
    return state->onChangeLanguage;
}

std::string GetLine(int hash) {
    for (const Table& table : state->tables) {
        const auto line = std::ranges::find(table.lines, hash, &LineCollection::Line::hash);
        if (line != table.lines.end()) return line->text;
    }
    return {};
}

std::optional<std::vector<std::string>> GetLines(std::string_view file) {
    const Table* table = FindTable(file);
    if (!table) return std::nullopt;
    std::vector<std::string> texts;
    for (const LineCollection::Line& line : table->lines) texts.push_back(line.text);
    return texts;
}

}  // namespace Wendrake::TextManager
