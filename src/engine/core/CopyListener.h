#pragma once

namespace Stage {

// Inherited beside Component by one whose described fields can lag behind its state.
class CopyListener {
public:
    // On the original, before its fields are read.
    virtual void OnBeforeCopy() = 0;

protected:
    ~CopyListener() = default;
};

}  // namespace Stage
