/*
 * Gives engine values and rows of objects a shape that can be stored. Each type pairs a storedName
 * with a static Members function, which hands a visitor the stored name and a reference to each
 * value. The curve class keeps plain keys and converts them on request, while the colour class
 * visits the channels of the engine's colour directly.
 */
#pragma once

#include "engine/formats/Nrbf.h"
#include "engine/maths/Color.h"
#include "engine/maths/Curve.h"

namespace Helper::Serialization {

// The root of a stream that holds a row of objects.
template <class T>
struct ObjectsContainer {
    static constexpr std::string_view storedName = "Helper.Serialization.ObjectsContainer";
    // Since self is a deduced reference, one list serves constant and changeable objects alike.
    static void Members(auto& self, auto visit) { visit(Stage::Stored::Property("values"), self.values); }

    Stage::Nrbf::ObjectArray<T> values;
};

// A colour as files store it.
class SerializableColor {
public:
    static constexpr std::string_view storedName = "Helper.Serialization.SerializableColor";
    static void Members(auto& self, auto visit) {
        // The visitor gets these strings, not the C++ names, so a member can be renamed freely but
        // its string cannot.
        visit("m_r", self.m_color.r);
        visit("m_g", self.m_color.g);
        visit("m_b", self.m_color.b);
        visit("m_a", self.m_color.a);
    }

    Stage::Color Color() const { return m_color; }
    void SetColor(Stage::Color color) { m_color = color; }

private:
    Stage::Color m_color;
};

}  // namespace Helper::Serialization

namespace Custom::Serialization {

// An animation curve as files store it. One made by default is the straight line from (0, 0) to (1, 1).
class SerializableAnimationCurve {
public:
    struct Key {
        // The plus sign joins a nested type to its outer one, as in .NET type names.
        static constexpr std::string_view storedName = "Custom.Serialization.SerializableAnimationCurve+Key";
        static void Members(auto& self, auto visit) {
            using Stage::Stored::Property;
            visit(Property("time"), self.time);
            visit(Property("value"), self.value);
            visit(Property("inTangent"), self.inTangent);
            visit(Property("outTangent"), self.outTangent);
        }

        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    static constexpr std::string_view storedName = "Custom.Serialization.SerializableAnimationCurve";
    static void Members(auto& self, auto visit) { visit("m_keys", self.m_keys); }

    // Goes through SetCurve, so a new object already holds the keys of the straight line.
    SerializableAnimationCurve() : SerializableAnimationCurve(Stage::Curve::Linear()) {}
    explicit SerializableAnimationCurve(const Stage::Curve& curve) { SetCurve(curve); }

    Stage::Curve Curve() const;
    void SetCurve(const Stage::Curve& curve);
    const std::vector<Key>& Keys() const { return m_keys; }

private:
    std::vector<Key> m_keys;
};

}  // namespace Custom::Serialization
