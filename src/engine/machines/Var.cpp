/*
 * Ties a parameter to a variable by name and looks that name up again at each use. A machine's own
 * variable is checked once, while reading, and later lookups with at() rely on that. A global is
 * not checked, since it may come into existence later.
 */
#include "engine/machines/Var.h"

#include "engine/machines/Globals.h"
#include "engine/machines/StateMachine.h"

namespace Stage {

VariableLink VariableLink::Read(const Node& node, const Reader& reader) {
    VariableLink link;
    link.m_isGlobal = node.Tag() == "!global";
    if (!link.m_isGlobal && node.Tag() != "!var") return link;

    link.m_name = node.Text();
    if (link.m_name.empty()) node.Fail("the variable's name is missing");
    if (link.m_isGlobal) return link;

    link.m_machine = dynamic_cast<StateMachine*>(reader.Host());
    if (!link.m_machine) node.Fail("only a state machine's actions can use its variables");
    std::vector<std::string_view> known;
    for (const auto& [name, value] : link.m_machine->variables) known.emplace_back(name);
    // The machine's variables must already be filled in when its actions are read, or every name
    // would be unknown here.
    if (!link.m_machine->variables.contains(link.m_name)) node.FailUnknown("variable", link.m_name, known);
    return link;
}

VariableLink VariableLink::Relinked(const Links& links) const {
    VariableLink copy = *this;
    copy.m_machine = links.Follow(m_machine);
    return copy;
}

const Value& VariableLink::Get() const {
    if (!m_isGlobal) return m_machine->variables.at(m_name);
    // Static because the caller gets a reference, which must outlive this call.
    static const Value nothing;
    const Value* global = Globals::Find(m_name);
    return global ? *global : nothing;
}

void VariableLink::Set(Value value) const {
    (m_isGlobal ? Globals::Open(m_name) : m_machine->variables.at(m_name)).Assign(std::move(value));
}

}  // namespace Stage
