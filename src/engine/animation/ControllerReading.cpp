/*
 * Builds an AnimatorController from a node tree, checking keys and turning names into list indices
 * as it goes. That fixes the order: parameters before layers, and a layer's state names before its
 * states, because transitions, conditions and amounts look up what is already known. Clips are
 * placed in the controller's one layout as they are met. Input that does not fit is reported
 * through the node where it stands.
 */
#include "engine/animation/AnimatorController.h"
#include "engine/animation/KeyReading.h"
#include "engine/assets/Codec.h"

namespace Stage {
namespace {

using Controller = AnimatorController;
using Test = Controller::Condition::Test;

// A missing key gives an empty span, so callers can loop over optional entries without a check.
std::span<const Node> OneOrMoreAt(const Node& map, std::string_view key) {
    const Node* node = map.Find(key);
    return node ? node->OneOrMore() : std::span<const Node>();
}

// "trigger", or a type with an optional first value: "float", "int 3", "bool true".
Controller::Parameter ReadParameter(const Node& node) {
    using enum AnimatorParameterType;
    constexpr std::pair<std::string_view, AnimatorParameterType> types[] = {
        {"float", Float}, {"int", Int}, {"bool", Bool}, {"trigger", Trigger}};
    const std::string_view text = node.Text();
    // Without a space, `find` gives npos and the word is the whole text. "int 3" splits into "int"
    // and, from the fifth character on, "3".
    const std::string_view word = text.substr(0, text.find(' '));
    const auto type = std::ranges::find_if(types, [&](const auto& known) { return known.first == word; });
    if (type == std::end(types)) node.FailExpected("float, int, bool or trigger");

    Controller::Parameter parameter{node.Key(), NameHash(node.Key()), type->second, 0, {}};
    if (word != text) {
        const std::string_view start = text.substr(word.size() + 1);
        // Bools are kept as 1 and 0 like other values; anything else must read as a number.
        parameter.start = start == "true" ? 1 : start == "false" ? 0 : NumberIn(start, node);
    }
    return parameter;
}

// Reads one controller. Parameters come first, since all else refers to them.
class ControllerReader {
public:
    ControllerReader(Controller& controller, Reader& reader) : m_controller(controller), m_reader(reader) {}

    void Read(const Node& node) {
        node.AllowOnly({"parameters", "layers", "states", "any"});
        if (const Node* parameters = node.Find("parameters")) {
            for (const Node& entry : parameters->Entries()) m_controller.parameters.push_back(ReadParameter(entry));
        }
        if (const Node* layers = node.Find("layers")) {
            // Once there are layers, "states" and "any" belong inside them and are refused at the
            // top.
            node.AllowOnly({"parameters", "layers"});
            for (const Node& layer : layers->Entries()) {
                layer.AllowOnly({"weight", "additive", "states", "any"});
                m_controller.layers.push_back(ReadLayer(layer, layer.Key()));
            }
            if (m_controller.layers.empty()) layers->Fail("a controller needs a layer");
        } else {
            // The short form: the top node is itself read as the only layer. Its name becomes part
            // of the path hashes, as in "Base.Throw".
            m_controller.layers.push_back(ReadLayer(node, "Base"));
        }
    }

private:
    Controller::Layer ReadLayer(const Node& node, const std::string& name) {
        Controller::Layer layer;
        layer.name = name;
        if (const Node* weight = node.Find("weight")) layer.weight = Clamp01(weight->Float());
        if (const Node* additive = node.Find("additive")) layer.additive = additive->Bool();

        const Node& states = node.At("states");
        // AnimatorLayer starts in the first state without checking that there is one.
        if (states.Entries().empty()) states.Fail("a layer needs a state");
        m_stateNames.clear();
        // All names are gathered before any state is read, so a transition can lead to a state
        // further down. They keep the order of layer.states, so a place in this list is also the
        // state's index there.
        for (const Node& state : states.Entries()) m_stateNames.push_back(state.Key());
        for (const Node& state : states.Entries()) layer.states.push_back(ReadState(state, name));
        for (const Node& transition : OneOrMoreAt(node, "any"))
            layer.fromAnyState.push_back(ReadTransition(transition));
        return layer;
    }

    Controller::State ReadState(const Node& node, const std::string& layerName) {
        node.AllowOnly(
            {"tag", "clip", "clips", "blend", "gait", "speed", "offset", "randomStart", "transitions", "behaviours"});
        Controller::State state;
        state.nameHash = NameHash(node.Key());
        state.pathHash = NameHash(layerName + "." + node.Key());
        if (const Node* tag = node.Find("tag")) state.tagHash = NameHash(tag->Text());
        if (const Node* speed = node.Find("speed")) state.speed = ReadAmount(*speed);
        if (const Node* offset = node.Find("offset")) state.offset = ReadAmount(*offset);
        if (const Node* randomStart = node.Find("randomStart")) state.randomStart = randomStart->Bool();
        ReadClips(node, state);
        for (const Node& transition : OneOrMoreAt(node, "transitions"))
            state.transitions.push_back(ReadTransition(transition));
        for (const Node& behaviour : OneOrMoreAt(node, "behaviours")) {
            // These are the originals; each AnimatorLayer clones them for its own animator.
            state.behaviours.push_back(m_reader.Read<std::unique_ptr<AnimatorBehaviour>>(behaviour));
        }
        return state;
    }

    void ReadClips(const Node& node, Controller::State& state) {
        const Node* gait = node.Find("gait");
        // A gait is a blend too: its amount picks among the clips in the same way, and only isGait
        // tells them apart.
        const Node* blend = gait ? gait : node.Find("blend");
        // Refuses the key that does not suit the form: 'clip' beside a blend or gait, 'clips'
        // without one.
        if (node.Find(blend ? "clip" : "clips"))
            node.Fail("a state has a 'clip', or 'clips' with a 'blend' or a 'gait'");
        if (!blend) {
            // Having neither is allowed: the state then has no clips, and its layer leaves the
            // pose alone while it plays without a transition.
            if (const Node* clip = node.Find("clip")) state.clips.push_back({0, ReadClip(*clip)});
            return;
        }
        state.isGait = gait;
        state.blend = ReadAmount(*blend);
        for (const Node& clip : node.At("clips").Entries()) {
            // The key of each entry is its threshold, so a clip under "1.5" gets 1.5.
            state.clips.push_back({static_cast<float>(NumberIn(clip.Key(), clip)), ReadClip(clip)});
        }
        // Entries may be written in any order; those with equal thresholds keep theirs.
        std::ranges::stable_sort(state.clips, {}, &Controller::BlendedClip::threshold);
    }

    PlacedClip ReadClip(const Node& node) {
        const auto clip = m_reader.Read<Resource<const AnimationClip>>(node);
        if (!clip) node.FailExpected("a clip");
        PlacedClip placed = m_controller.layout.Place(clip);
        // placed.places runs parallel to the clip's tracks. A track that drives a parameter has
        // its place in the pose noted on that parameter, which must have been declared.
        for (std::size_t i = 0; i < clip->tracks.size(); ++i) {
            const AnimatedProperty& property = clip->tracks[i].property;
            if (property.kind != AnimatedProperty::Kind::Parameter) continue;
            m_controller.parameters[ParameterNamed(property.name, node)].placeInPose = placed.places[i];
        }
        return placed;
    }

    Controller::Transition ReadTransition(const Node& node) const {
        node.AllowOnly({"to", "when", "after", "over"});
        const Node& to = node.At("to");
        Controller::Transition transition;
        // An unknown name gives the size of the list, which the next line turns into an error.
        transition.to = std::ranges::find(m_stateNames, to.Text()) - m_stateNames.begin();
        if (transition.to == m_stateNames.size()) to.FailUnknown("state", to.Text(), m_stateNames);
        if (const Node* after = node.Find("after")) transition.after = after->Float();
        if (const Node* over = node.Find("over")) transition.duration = over->Float();
        for (const Node& text : OneOrMoreAt(node, "when")) {
            const std::size_t parameter = transition.conditions.emplace_back(ReadCondition(text)).parameter;
            // Triggers are listed a second time, so that whoever takes the transition can reset
            // them without going through the conditions.
            if (m_controller.parameters[parameter].type == AnimatorParameterType::Trigger)
                transition.triggers.push_back(parameter);
        }
        // With neither, AnimatorLayer::Allows would hold at once, since no condition is left to
        // fail.
        if (transition.conditions.empty() && !transition.after) node.Fail("a transition needs 'when' or 'after'");
        return transition;
    }

    // "Wave", "not Dance" or "Speed > 0.5".
    Controller::Condition ReadCondition(const Node& node) const {
        // The spaces are part of each sign. In "Speed > 0.5" the sign is found at 5, so the name
        // is the first five characters and the number starts at 8.
        constexpr std::pair<std::string_view, Test> signs[] = {
            {" < ", Test::Less}, {" > ", Test::Greater}, {" == ", Test::Equal}, {" != ", Test::Unequal}};
        constexpr std::string_view negation = "not ";
        const std::string_view text = node.Text();
        for (const auto& [sign, test] : signs) {
            const std::size_t place = text.find(sign);
            if (place == text.npos) continue;
            return {ParameterNamed(text.substr(0, place), node), test,
                    NumberIn(text.substr(place + sign.size()), node)};
        }
        // Reached only when no sign was found. "not Dance" becomes Dance == 0, and a bare "Wave"
        // becomes Wave != 0, which suits bools and triggers since they hold 0 or 1.
        if (text.starts_with(negation)) return {ParameterNamed(text.substr(negation.size()), node), Test::Equal, 0};
        return {ParameterNamed(text, node), Test::Unequal, 0};
    }

    Controller::Amount ReadAmount(const Node& node) const {
        if (node.IsNumber()) return {node.Float(), {}};
        // The fixed 0 is never used: Amount::In prefers the parameter when there is one.
        return {0, ParameterNamed(node.Text(), node)};
    }

    std::size_t ParameterNamed(std::string_view name, const Node& where) const {
        // Names are compared by hash; the list of known names is gathered only for the error
        // message.
        if (const std::optional<std::size_t> found = m_controller.FindParameter(NameHash(name))) return *found;
        std::vector<std::string_view> known;
        for (const Controller::Parameter& parameter : m_controller.parameters) known.push_back(parameter.name);
        where.FailUnknown("parameter", name, known);
    }

    Controller& m_controller;
    Reader& m_reader;
    std::vector<std::string_view> m_stateNames;  // of the layer being read
};

}  // namespace

void Codec<AnimatorController>::Read(const Node& node, AnimatorController& controller, Reader& reader) {
    ControllerReader(controller, reader).Read(node);
}

}  // namespace Stage
