/*
 * Turns the keys written for one property into curves, one for each axis. ReadKeys picks the
 * easing and hands the node to ReadEased, which pairs values with times, splits each value into
 * numbers and gathers one key list per axis. In a loop these lists are extended past both ends
 * before they are joined, because smooth slopes depend on neighbouring keys. Malformed content is
 * reported through the node that holds it.
 */
#include "engine/animation/KeyReading.h"

#include <charconv>

#include "engine/animation/AnimationClip.h"

namespace Stage {
namespace {

enum class Easing { Smooth, Linear, Step };

struct TimedValue {
    float time;
    const Node* value;
};

float TimeOf(const Node& entry, float length) {
    const auto time = static_cast<float>(NumberIn(entry.Key(), entry));
    if (time < 0 || time > length) entry.Fail("the key at {} lies outside the clip's {} seconds", time, length);
    return time;
}

// The result points into `node`, so the node must outlive it.
std::vector<TimedValue> ReadTimes(const Node& node, float length, bool loop) {
    std::vector<TimedValue> keys;
    if (node.IsMap()) {
        for (const Node& entry : node.Entries()) keys.push_back({TimeOf(entry, length), &entry});
        // Keys with equal times stay in the order in which they were written.
        std::ranges::stable_sort(keys, {}, &TimedValue::time);
    } else {
        const std::span<const Node> values = node.OneOrMore();
        // Four values over 2 seconds stand at 0, 0.5, 1 and 1.5 in a loop, whose last gap leads
        // back to the start; otherwise three gaps put the last value at 2. A lone value would
        // leave no gap to divide by, hence the minimum of 1.
        const float gaps = std::max(1.f, static_cast<float>(values.size()) - (loop ? 0 : 1));
        for (const Node& value : values) keys.push_back({length * static_cast<float>(keys.size()) / gaps, &value});
    }
    if (keys.empty()) node.Fail("a curve needs a key");
    return keys;
}

std::vector<float> ReadAxes(const Node& value) {
    if (value.IsBool()) return {value.Bool() ? 1.f : 0.f};
    if (value.IsScalar() && !value.IsNumber()) {
        const std::optional<Color> color = Color::FromHex(value.Text());
        if (!color) value.FailExpected("a number, a list of numbers or a colour");
        return {color->r, color->g, color->b, color->a};
    }
    std::vector<float> axes;
    for (const Node& number : value.OneOrMore()) axes.push_back(number.Float());
    if (axes.empty() || axes.size() > AnimatedProperty::axisCount) value.FailExpected("one to four numbers");
    return axes;
}

// Repeats keys beyond both ends, so that the curve and its slope meet themselves.
void CloseLoop(std::vector<Curve::Key>& keys, float length) {
    // Keys that already span the whole loop would coincide with their own copies.
    if (keys.size() < 2 || keys.back().time - keys.front().time >= length) return;
    const std::vector<Curve::Key> once = keys;
    for (std::size_t i = 0; i < 2; ++i) {
        const Curve::Key& late = once[once.size() - 1 - i];
        // With a length of 2, keys at 0, 0.5, 1 and 1.5 gain -0.5 and 2, then -1 and 2.5.
        keys.push_back({late.time - length, late.value});
        keys.push_back({once[i].time + length, once[i].value});
    }
}

Curve Join(std::vector<Curve::Key> keys, Easing easing) {
    if (easing == Easing::Smooth) return Curve::SmoothThrough(std::move(keys));
    if (easing == Easing::Linear) return Curve::StraightThrough(std::move(keys));
    for (Curve::Key& key : keys) key.outSlope = infinity;
    return Curve(std::move(keys));
}

std::vector<Curve> ReadEased(const Node& node, Easing easing, float length, bool loop) {
    std::vector<std::vector<Curve::Key>> keysByAxis;
    for (const auto& [time, value] : ReadTimes(node, length, loop)) {
        const std::vector<float> axes = ReadAxes(*value);
        if (keysByAxis.empty()) keysByAxis.resize(axes.size());
        if (axes.size() != keysByAxis.size()) value->Fail("all keys of a curve must hold as many numbers");
        // A single true or false makes the whole curve step, even inside `{linear: ...}`.
        if (value->IsBool()) easing = Easing::Step;
        for (std::size_t axis = 0; axis < axes.size(); ++axis) keysByAxis[axis].push_back({time, axes[axis]});
    }
    std::vector<Curve> curves;
    for (std::vector<Curve::Key>& keys : keysByAxis) {
        if (loop) CloseLoop(keys, length);
        curves.push_back(Join(std::move(keys), easing));
    }
    return curves;
}

}  // namespace

double NumberIn(std::string_view text, const Node& where) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Parsing stops at the first unusable character, so `1.5s` fails on `end`. It also accepts
    // `nan`, which would slip through the comparisons in TimeOf.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) {
        where.Fail("expected a number, found '{}'", text);
    }
    return number;
}

std::vector<Curve> ReadKeys(const Node& node, float length, bool loop) {
    // A map with one time, such as `{0: 5}`, holds neither word and goes on as smooth keys.
    if (node.IsMap() && node.Entries().size() == 1) {
        if (const Node* keys = node.Find("linear")) return ReadEased(*keys, Easing::Linear, length, loop);
        if (const Node* keys = node.Find("step")) return ReadEased(*keys, Easing::Step, length, loop);
    }
    return ReadEased(node, Easing::Smooth, length, loop);
}

}  // namespace Stage
