#pragma once

namespace Helper::Animation {

// Inherited beside Component by what works out its object's alpha itself. A fade then moves the alpha that this
// starts from, where a value written to the canvas group would be fought over.
class BaseAlpha {
public:
    virtual float StartAlpha() const = 0;
    virtual void SetStartAlpha(float alpha) = 0;

protected:
    ~BaseAlpha() = default;
};

}  // namespace Helper::Animation
