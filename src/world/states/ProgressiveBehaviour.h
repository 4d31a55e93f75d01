#pragma once

#include "engine/core/Type.h"

namespace Wendrake {

// A component that shows a progress which something else drives, such as an emotion event.
class ProgressiveBehaviour : public Stage::Component {
public:
    static void Describe(Stage::Type<ProgressiveBehaviour>& type) {
        type.Field("m_progress", &ProgressiveBehaviour::m_progress)
            .Operation("SetProgress", &ProgressiveBehaviour::SetProgress);
    }

    float progress() const { return m_progress; }
    // Applies it even when it is unchanged.
    void SetProgress(float value) {
        m_progress = value;
        OnProgressUpdate(value);
    }

protected:
    virtual void OnProgressUpdate(float progress) = 0;

private:
    float m_progress = 0;
};

}  // namespace Wendrake
