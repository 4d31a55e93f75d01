#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/maths/Maths.h"

namespace Stage {

class Texture;

// Named values for a shader. A renderer's own block stands above its material's.
class PropertyBlock {
public:
    using Value = std::variant<float, Vec4, std::shared_ptr<const Texture>>;
    struct Property {
        std::string name;
        Value value;
    };

    void SetFloat(std::string_view name, float value) { Set(name, value); }
    void SetVector(std::string_view name, const Vec4& value) { Set(name, value); }
    void SetColor(std::string_view name, const Color& value) { Set(name, value.Channels()); }
    void SetTexture(std::string_view name, std::shared_ptr<const Texture> value) { Set(name, std::move(value)); }
    void Clear() { m_properties.clear(); }

    // A value that was never set reads as 0, a colour as white.
    float GetFloat(std::string_view name) const;
    Color GetColor(std::string_view name) const;

    const Value* Find(std::string_view name) const;
    bool IsEmpty() const { return m_properties.empty(); }

private:
    void Set(std::string_view name, Value value);

    std::vector<Property> m_properties;
};

}  // namespace Stage
