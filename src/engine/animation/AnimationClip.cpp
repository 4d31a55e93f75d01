/*
 * Reads animation clips and answers the timing questions that playback asks of them. Reading
 * settles the length and looping first, because curves and events are read against them. Each
 * curve's key is turned into an address, and its keys are then split into tracks of one axis each.
 * During playback, progress is turned into seconds for sampling the curves, and the events that it
 * passes are collected for sending to the animated object.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/animation/KeyReading.h"
#include "engine/core/Object.h"

namespace Stage {
namespace {

using Kind = AnimatedProperty::Kind;

// What the key of a curve names: "position", "scale.y", "angle", "SpriteRenderer.color.a".
struct Address {
    AnimatedProperty property;
    // Empty when the key names the property as a whole, as "position" does.
    std::optional<int> axis;
};

// Takes a last ".x" or ".r" off the name.
std::optional<int> TakeAxis(std::string_view& name) {
    // Colour letters follow the four axis letters, so the remainder by 4 gives both the same
    // index: 'g' stands at 5 and yields 1, just as 'y' does.
    constexpr std::string_view letters = "xyzwrgba";
    if (name.size() < 2 || name[name.size() - 2] != '.') return std::nullopt;
    const std::size_t place = letters.find(name.back());
    if (place == letters.npos) return std::nullopt;
    name.remove_suffix(2);
    return static_cast<int>(place % AnimatedProperty::axisCount);
}

// The axis comes off before the name is compared, so "scale.y" matches "scale" with axis 1, and
// "SpriteRenderer.color.a" becomes the field "color" of SpriteRenderer with axis 3.
Address ReadAddress(const std::string& object, const Node& curve) {
    constexpr int zAxis = 2;
    std::string_view name = curve.Key();
    const std::optional<int> axis = TakeAxis(name);
    if (name == "angle") return {{Kind::Rotation, object, "", ""}, zAxis};
    if (name == "rotation") return {{Kind::Rotation, object, "", ""}, axis};
    if (name == "position") return {{Kind::Position, object, "", ""}, axis};
    if (name == "scale") return {{Kind::Scale, object, "", ""}, axis};
    if (name == "active") return {{Kind::Active, object, "", ""}, 0};

    const std::size_t dot = name.find('.');
    if (dot == name.npos) {
        constexpr std::string_view known[] = {"position", "rotation", "angle", "scale", "active"};
        curve.FailUnknown("property", name, known);
    }
    // The split is at the first dot, so any later dots stay in the field's name.
    const std::string field(name.substr(dot + 1));
    return {{field == "enabled" ? Kind::Enabled : Kind::Field, object, std::string(name.substr(0, dot)), field}, axis};
}

void AddTracks(AnimationClip& clip, const Address& address, const Node& keys) {
    constexpr std::size_t spaceAxes = 3;
    std::vector<Curve> curves = ReadKeys(keys, clip.length, clip.loop);
    const Kind kind = address.property.kind;
    if (address.axis) {
        if (curves.size() != 1) keys.Fail("the keys of '{}' must be single numbers", keys.Key());
    } else if (kind == Kind::Scale && curves.size() == 1) {
        // A single number scales evenly: its curve is repeated for x, y and z. Position and
        // rotation have no such reading and must give three.
        curves.resize(spaceAxes, Curve(curves.front()));
    } else if ((kind == Kind::Position || kind == Kind::Rotation) && curves.size() != spaceAxes) {
        keys.Fail("'{0}' needs keys of three numbers, or an axis, as in '{0}.y'", keys.Key());
    }
    // With a named axis the single curve goes there. Otherwise the curves are numbered from 0, so
    // keys of three numbers fill axes 0, 1 and 2.
    int axis = address.axis.value_or(0);
    for (Curve& curve : curves) clip.tracks.push_back({address.property, axis++, std::move(curve)});
}

AnimationEvent ReadEvent(const Node& node, float length) {
    node.AllowOnly({"time", "call", "with"});
    AnimationEvent event{node.At("time").Float(), node.At("call").Text(), {}};
    // Both ends are allowed: in a clip of 2 seconds an event may lie at 0 or at 2.
    if (event.time < 0 || event.time > length) node.Fail("the event lies outside the clip's {} seconds", length);
    if (const Node* with = node.Find("with")) {
        // Whole numbers are stored as ints, which lets SendTo offer them as either kind of number.
        if (with->IsInt()) {
            event.argument = with->Int();
        } else if (with->IsNumber()) {
            event.argument = with->Float();
        } else {
            event.argument = with->Text();
        }
    }
    return event;
}

}  // namespace

// An int that no operation accepts is sent again as a float, so an event written with 2 also
// reaches an operation that takes a float.
void AnimationEvent::SendTo(const Object& object) const {
    if (const auto* whole = std::get_if<int>(&argument)) {
        if (!object.SendMessage(operation, Argument(*whole))) {
            object.SendMessage(operation, Argument(static_cast<float>(*whole)));
        }
    } else if (const auto* number = std::get_if<float>(&argument)) {
        object.SendMessage(operation, Argument(*number));
    } else if (const auto* text = std::get_if<std::string>(&argument)) {
        object.SendMessage(operation, Argument(*text));
    } else {
        object.SendMessage(operation);
    }
}

// With a length of 2 seconds, a progress of 2.25 gives 0.5 seconds when looping and 2 seconds
// otherwise. Rounding down also serves negative progress: -0.25 loops to 1.5 seconds.
float AnimationClip::TimeAt(double progress) const {
    return length * static_cast<float>(loop ? progress - std::floor(progress) : Clamp(progress, 0, 1));
}

// From 0.5 to 2.25 a looping clip plays 1.75 times, but one that stops at its end only 0.5 times.
// Going backwards gives a negative count.
float AnimationClip::PlaysBetween(double from, double to) const {
    return static_cast<float>(loop ? to - from : Clamp(to, 0, 1) - Clamp(from, 0, 1));
}

void AnimationClip::CollectEvents(double from, double to, std::vector<const AnimationEvent*>& passed) const {
    for (const AnimationEvent& event : events) {
        const double first = Progress(event.time, length);
        // Finds the first repeat of the event that is not before `from`. An event at progress
        // 0.25, asked for from 1.5, moves up by 2 to 2.25.
        const double next = loop ? first + std::ceil(from - first) : first;
        if (from <= next && next < to) passed.push_back(&event);
    }
}

void Codec<AnimationClip>::Read(const Node& node, AnimationClip& clip, Reader& reader) {
    node.AllowOnly({"length", "loop", "travel", "turn", "curves", "parameters", "events"});
    // An empty node leaves the clip as it was passed in and does not need a length.
    if (node.Entries().empty()) return;
    clip.length = node.At("length").Float();
    // The negated comparison also turns away NaN, which a plain test for 0 or less would let
    // through.
    if (!(clip.length > 0) || std::isinf(clip.length)) node.At("length").Fail("the length must be above 0");
    if (const Node* loop = node.Find("loop")) clip.loop = loop->Bool();
    if (const Node* travel = node.Find("travel")) reader.Read(*travel, clip.travel);
    if (const Node* turn = node.Find("turn")) clip.turn = turn->Float();

    if (const Node* curves = node.Find("curves")) {
        for (const Node& object : curves->Entries()) {
            for (const Node& keys : object.Entries()) AddTracks(clip, ReadAddress(object.Key(), keys), keys);
        }
    }
    if (const Node* parameters = node.Find("parameters")) {
        // Naming axis 0 makes AddTracks insist on single numbers, as a parameter holds just one.
        for (const Node& keys : parameters->Entries())
            AddTracks(clip, {{Kind::Parameter, "", "", keys.Key()}, 0}, keys);
    }
    if (const Node* events = node.Find("events")) {
        for (const Node& event : events->Items()) clip.events.push_back(ReadEvent(event, clip.length));
        // Events at the same time keep the order in which they were written.
        std::ranges::stable_sort(clip.events, {}, &AnimationEvent::time);
    }
}

}  // namespace Stage
