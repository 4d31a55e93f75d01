/*
 * Turns YAML nodes into plain values such as vectors, texts, colours, curves and layers. Where a
 * type can be written in several forms, the shape of the node picks one, and a node that fits none
 * fails with its file and line. The number readers are shared, so the same checks on length serve
 * vectors, rectangles and curve keys.
 */
#include "engine/assets/Codec.h"

#include "engine/assets/GameSettings.h"
#include "engine/core/Runtime.h"

namespace Stage::Detail {
namespace {

// A list of `size` numbers, or one number for all of them.
template <int size>
Vector<size> ReadVector(const Node& node) {
    if (node.IsNumber()) return Vector<size>(node.Float());
    if (!node.IsList() || node.Items().size() != size) node.Fail("expected a list of {} numbers", size);
    Vector<size> vector;
    for (int i = 0; i < size; ++i) vector[i] = node.Items()[i].Float();
    return vector;
}

Curve NamedCurve(const Node& node) {
    const std::string& name = node.Text();
    if (name == "linear") return Curve::Linear();
    if (name == "easeInOut") return Curve::EaseInOut();
    // The last two numbers of each key are its slopes, so easeIn starts flat and ends at slope 2,
    // and easeOut is the reverse.
    if (name == "easeIn") return Curve({{0, 0, 0, 0}, {1, 1, 2, 2}});
    if (name == "easeOut") return Curve({{0, 0, 2, 2}, {1, 1, 0, 0}});
    constexpr std::string_view names[] = {"linear", "easeInOut", "easeIn", "easeOut"};
    node.FailUnknown("curve", name, names);
}

bool HasSlopes(const Node& key) {
    return key.IsList() && key.Items().size() == 4;
}

std::vector<Curve::Key> ReadKeys(const Node& list) {
    std::vector<Curve::Key> keys;
    for (const Node& key : list.Items()) {
        // The first key settles the form for the whole list, so a later key written as a list of
        // another length fails at its own line.
        const Vec4 numbers = HasSlopes(list.Items().front()) ? ReadVector<4>(key) : Vec4(ReadVector<2>(key), 0, 0);
        keys.push_back({numbers.x, numbers.y, numbers.z, numbers.w});
    }
    return keys;
}

}  // namespace

void ReadPlain(const Node& node, bool& value) {
    value = node.Bool();
}
void ReadPlain(const Node& node, int& value) {
    value = node.Int();
}
void ReadPlain(const Node& node, float& value) {
    value = node.Float();
}
void ReadPlain(const Node& node, Vec2& value) {
    value = ReadVector<2>(node);
}
void ReadPlain(const Node& node, Vec3& value) {
    value = ReadVector<3>(node);
}
void ReadPlain(const Node& node, Vec4& value) {
    value = ReadVector<4>(node);
}

void ReadPlain(const Node& node, std::string& value) {
    // A tagged scalar, such as a !hash name, is refused instead of losing its tag. A blank entry
    // reads as an empty text.
    if (!node.Tag().empty()) node.FailExpected("a text");
    value = node.IsNull() ? "" : node.Text();
}

void ReadPlain(const Node& node, Quat& value) {
    // ReadVector would take one number for all three angles, which is not wanted here.
    if (!node.IsList()) node.FailExpected("three angles");
    value = Euler(ReadVector<3>(node));
}

void ReadPlain(const Node& node, Color& value) {
    if (node.IsList()) {
        // Three numbers get 1 as the fourth. Any other count goes to the reader for four, which
        // reports a wrong one.
        value = Color(node.Items().size() == 3 ? Vec4(ReadVector<3>(node), 1) : ReadVector<4>(node));
        return;
    }
    const std::optional<Color> color = node.IsScalar() ? Color::FromHex(node.Text()) : std::nullopt;
    // The message asks for quotes because YAML takes a # after a space as the start of a comment.
    if (!color) node.FailExpected("a colour: \"#rrggbb\" in quotes, or a list of 3 or 4 numbers");
    value = *color;
}

void ReadPlain(const Node& node, Rect& value) {
    const Vec4 numbers = ReadVector<4>(node);
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void ReadPlain(const Node& node, Curve& value) {
    // A number is a scalar too, so it must be tested before the names. A blank entry is also a
    // scalar and fails as an unknown curve.
    if (node.IsNumber()) {
        value = Curve::Constant(node.Float());
    } else if (node.IsScalar()) {
        value = NamedCurve(node);
    } else if (node.IsMap()) {
        node.AllowOnly({"straight"});
        value = Curve::StraightThrough(ReadKeys(node.At("straight")));
    } else if (!node.Items().empty() && HasSlopes(node.Items().front())) {
        value = Curve(ReadKeys(node));
    } else {
        value = Curve::SmoothThrough(ReadKeys(node));
    }
}

void ReadPlain(const Node& node, Layer& value) {
    const std::vector<std::string>& layers = Runtime::Current().Settings().layers;
    const std::vector<std::string_view> names(layers.begin(), layers.end());
    // Checked before Layer::Named, so that a wrong name fails at its line and with a suggestion.
    if (std::ranges::find(names, node.Text()) == names.end()) node.FailUnknown("layer", node.Text(), names);
    value = Layer::Named(node.Text());
}

void ReadPlain(const Node& node, LayerMask& value) {
    if (node.IsMap()) {
        node.AllowOnly({"except"});
        // What is under "except" may take any form that a mask can, so "except: [A, B]" gives all
        // layers but those two.
        value = ~Reader().Read<LayerMask>(node.At("except"));
    } else if (node.IsScalar() && node.Text() == "all") {
        value = LayerMask::All();
    } else {
        value = {};
        // A blank entry has no items and adds no layer. A layer that is itself named "all" can be
        // meant only inside a list, where names are read as single layers.
        for (const Node& name : node.OneOrMore()) value = value | LayerMask::Of(Reader().Read<Layer>(name));
    }
}

int ReadEnumerator(const Node& node, std::span<const Enumerator> enumerators, std::string_view typeName) {
    std::vector<std::string_view> names;
    for (const auto& [name, value] : enumerators) {
        if (name == node.Text()) return value;
        names.push_back(name);
    }
    node.FailUnknown(typeName, node.Text(), names);
}

}  // namespace Stage::Detail
