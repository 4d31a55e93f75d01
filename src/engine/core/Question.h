#pragma once

#include "engine/core/SceneEvent.h"

namespace Stage {

// An operation that scene data asks, and that answers true or false: {target: /Frame, call: Gate.IsOpen}.
class Question {
public:
    static Question Read(const Node& node, Reader& reader);
    Question CopyAlong(const Links& links) const;

    // False when none was written, when its target is gone, or when the operation throws, which is logged.
    bool Ask() const;

private:
    StoredCall m_call;
};

}  // namespace Stage
