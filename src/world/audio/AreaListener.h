#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Layers.h"

namespace Wendrake {

// Announces the kind of ground under its object, by the name of that ground's layer, whenever it changes.
class AreaListener : public Stage::Component {
public:
    static void Describe(Stage::Type<AreaListener>& type);

    Stage::Layer currentLayer() const { return m_last.value_or(Stage::Layer()); }

    Stage::Event<const std::string&> onAreaChanged;
    Stage::LayerMask mask;

private:
    void OnFrame() override;

    std::optional<Stage::Layer> m_last;
};

// The base of components that react to the ground underfoot.
class AreaEvent : public Stage::Component {
public:
    static void Describe(Stage::Type<AreaEvent>& type);

    virtual void OnAreaChanged(const std::string& areaName) = 0;

    Stage::Ref<AreaListener> listener;

protected:
    void OnAuthoringReset() override;
    void OnStart() override;
};

}  // namespace Wendrake
