/*
 * Reads a true-or-false question from scene data and asks it by way of a StoredCall. An operation
 * that gives no answer is refused on reading, so Ask can rely on having one.
 */
#include "engine/core/Question.h"

#include "engine/assets/Node.h"
#include "engine/core/Errors.h"
#include "engine/core/Links.h"

namespace Stage {

Question Question::Read(const Node& node, Reader& reader) {
    Question question;
    question.m_call = StoredCall::Read(node, reader, nullptr);
    const Node& call = node.At("call");
    if (!question.m_call.operation->answer) call.Fail("'{}' does not answer true or false", call.Text());
    return question;
}

Question Question::CopyAlong(const Links& links) const {
    Question copy;
    if (m_call.operation) copy.m_call = m_call.CopyAlong(links);
    return copy;
}

bool Question::Ask() const {
    Entity* receiver = m_call.target.Get();
    if (!receiver || !m_call.operation) return false;
    const Operation& operation = *m_call.operation;
    // Stays false when the operation throws, as the assignment is then not reached.
    bool answer = false;
    Contain(*receiver, [&] { answer = operation.answer(*receiver, m_call.fixedArgument.get(), operation.member); });
    return answer;
}

}  // namespace Stage
