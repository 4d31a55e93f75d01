/*
 * Plays an animator controller on an object and its children. Each frame, Animate lets the layers
 * take transitions, runs their behaviours, advances them and writes the blended pose; events, root
 * motion, matching and body goals follow on top of that pose. The playing state is built on first
 * use, so parameters can be set before the first frame, while the rig that binds poses to
 * transforms waits for Animate. Setters only store values, which the next choice of transitions
 * reads.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorLayer.h"
#include "engine/animation/BodySolver.h"
#include "engine/animation/PaperFlip.h"
#include "engine/animation/PoseBinding.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace Stage {
namespace {

// Calls each enabled component of the object that is a `Listener`, and answers whether there was one.
template <class Listener, class Call>
bool CallEnabled(const Object& object, Call&& call) {
    bool found = false;
    // Goes by index and reads the list anew each time, so a call that adds components does not
    // break the loop.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        if (auto* listener = component.IsRunning() ? dynamic_cast<Listener*>(&component) : nullptr) {
            // Set before the call, so a listener counts as present whatever becomes of its call.
            found = true;
            Contain(component, [&] { call(*listener); });
        }
    }
    return found;
}

}  // namespace

// This animator's side of the controller.
struct Animator::Playing {
    Resource<const AnimatorController> controller;
    // Runs parallel to the controller's parameters, index for index. A double holds any int
    // exactly, so all kinds of parameter share this one form.
    AnimatorController::Values values;
    std::vector<AnimatorLayer> layers;
    // Hashes of unknown names already reported, so that a name looked up every frame gives one
    // warning.
    std::vector<std::int32_t> warnedOf;
    // Scratch space.
    std::vector<std::size_t> usedTriggers;
    // Filled by AdvanceLayers and sent by Animate once the pose is written.
    std::vector<const AnimationEvent*> events;
};

// The objects that it moves.
struct Animator::Rig {
    Rig(const PoseLayout& layout, Transform& root) : binding(layout, root) {
        // Only direct children are searched, and the first PaperFlip found is the one used.
        for (Transform* child : root.Children()) {
            if (!flip) flip = child->GetComponent<PaperFlip>();
        }
    }

    PoseBinding binding;
    Ref<PaperFlip> flip;
    // Stays empty until a component first asks for body goals.
    std::optional<BodySolver> solver;
    Pose pose, below;
};

void Animator::Describe(Type<Animator>& type) {
    // An operation here takes one argument at most, as a message carries no more. That is why
    // setting a bool is split into SetTrue and SetFalse.
    type.Field("controller", &Animator::controller)
        .AsShorthand()
        .Field("speed", &Animator::speed)
        .Field("applyRootMotion", &Animator::applyRootMotion)
        .Field("startState", &Animator::startState)
        .Operation(
            "SetTrigger", +[](Animator& animator, const std::string& name) { animator.SetTrigger(name); })
        .Operation(
            "ResetTrigger", +[](Animator& animator, const std::string& name) { animator.ResetTrigger(name); })
        .Operation(
            "SetTrue", +[](Animator& animator, const std::string& name) { animator.SetBool(name, true); })
        .Operation(
            "SetFalse", +[](Animator& animator, const std::string& name) { animator.SetBool(name, false); })
        .Operation(
            "Play", +[](Animator& animator, const std::string& state) { animator.Play(state); })
        .Operation(
            "SetSpeed", +[](Animator& animator, float value) { animator.speed = value; });
}

// Defined here, where Playing and Rig are complete types, which destroying the unique pointers to
// them requires.
Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::OnAuthoringEdit() {
    // Looks in the first layer alone, since that is where Restart applies the start state.
    if (controller && !startState.empty() && !controller->layers.front().FindState(NameHash(startState))) {
        throw std::runtime_error(fmt::format("the animator has no state '{}' to start in", startState));
    }
}

void Animator::OnDisable() {
    // Playback starts over only if the object itself has become inactive. Switching off just this
    // component keeps the states where they are.
    if (!GetObject().IsActive() && m_playing) Restart();
    if (m_rig) m_rig->binding.ForgetWritten();
    m_match.reset();
}

// Builds the playing state on the first call and returns the same one from then on. It throws when
// there is no controller, and so do the getters and setters that come through here.
Animator::Playing& Animator::State() const {
    if (m_playing) return *m_playing;
    if (!controller) throw std::runtime_error("the animator has no controller");
    m_playing = std::make_unique<Playing>();
    m_playing->controller = controller;
    for (const AnimatorController::Parameter& parameter : controller->parameters)
        m_playing->values.push_back(parameter.start);
    for (const AnimatorController::Layer& layer : controller->layers) {
        // The count before the insertion is the new layer's own index: 0 for the first, 1 for the
        // second.
        m_playing->layers.emplace_back(layer, static_cast<int>(m_playing->layers.size()), const_cast<Animator&>(*this));
    }
    Restart();
    return *m_playing;
}

// Sends every layer to its state 0, then the first layer to the start state if it has one of that
// name. Parameter values are not reset. It uses m_playing directly, so that must exist already.
void Animator::Restart() const {
    for (AnimatorLayer& layer : m_playing->layers) layer.Restart(0);
    AnimatorLayer& first = m_playing->layers.front();
    if (const std::optional<std::size_t> state = first.Definition().FindState(NameHash(startState)))
        first.Restart(*state);
}

AnimatorLayer& Animator::LayerAt(int layer) const {
    std::vector<AnimatorLayer>& layers = State().layers;
    if (layer < 0 || layer >= std::ssize(layers))
        throw std::out_of_range(fmt::format("the animator has no layer {}", layer));
    return layers[layer];
}

// Gives null for an unknown name, after a warning; callers then read 0 or store nothing.
double* Animator::ValueOf(AnimatorName name) const {
    Playing& playing = State();
    if (const std::optional<std::size_t> index = playing.controller->FindParameter(name.hash))
        return &playing.values[*index];
    WarnOfUnknown("parameter", name);
    return nullptr;
}

void Animator::WarnOfUnknown(std::string_view what, AnimatorName name) const {
    std::vector<std::int32_t>& warnedOf = State().warnedOf;
    if (std::ranges::count(warnedOf, name.hash) > 0) return;
    warnedOf.push_back(name.hash);
    // A name given only as a hash has no text to show, so the hash is printed instead.
    Log::Warning(*this, "The animator has no {} {}", what,
                 name.text.empty() ? fmt::format("of hash {}", name.hash) : fmt::format("'{}'", name.text));
}

float Animator::Float(AnimatorName name) const {
    const double* value = ValueOf(name);
    return value ? static_cast<float>(*value) : 0;
}

int Animator::Int(AnimatorName name) const {
    using Limits = std::numeric_limits<int>;
    const double* value = ValueOf(name);
    // Limiting comes before the cast, because converting a double beyond int's range is undefined.
    // The cast drops the fraction: 2.9 reads as 2.
    return value ? static_cast<int>(Clamp(*value, Limits::min(), Limits::max())) : 0;
}

bool Animator::Bool(AnimatorName name) const {
    return Float(name) != 0;
}

void Animator::SetFloat(AnimatorName name, float value) {
    // Infinity and NaN are ignored, and the parameter keeps its former value.
    if (double* stored = ValueOf(name); stored && std::isfinite(value)) *stored = value;
}

void Animator::SetFloat(AnimatorName name, float value, float dampTime, float seconds) {
    // Closes the gap to the target exponentially, so two half steps end where one whole step does.
    // With a damp time and a step both of 0.1, about 37% of the gap remains: from 0 towards 1 it
    // reaches 0.63.
    SetFloat(name, dampTime > 0 ? Lerp(value, Float(name), std::exp(-seconds / dampTime)) : value);
}

void Animator::SetInt(AnimatorName name, int value) {
    if (double* stored = ValueOf(name)) *stored = value;
}

void Animator::SetBool(AnimatorName name, bool value) {
    SetInt(name, value);
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
    const AnimatorLayer& playing = LayerAt(layer);
    return playing.InfoOf(playing.Current());
}

bool Animator::IsInTransition(int layer) const {
    return LayerAt(layer).IsInTransition();
}

void Animator::Play(AnimatorName state, int layer, float normalizedTime) {
    AnimatorLayer& playing = LayerAt(layer);
    const std::optional<std::size_t> index = playing.Definition().FindState(state.hash);
    // An unknown state leaves the layer playing what it was.
    if (!index) return WarnOfUnknown("state", state);
    playing.CutTo(*index).Seek(normalizedTime);
}

void Animator::PlayAtSeconds(AnimatorName state, int layer, float seconds) {
    const AnimatorController::Layer& definition = LayerAt(layer).Definition();
    const std::optional<std::size_t> index = definition.FindState(state.hash);
    if (!index) return WarnOfUnknown("state", state);
    // The length is worked out with the current parameter values, then turns seconds into
    // progress: 0.5 seconds into a state of 2 seconds is 0.25.
    Play(state, layer, seconds / StatePlayback(definition.states[*index]).Length(State().values));
}

// Does not build the playing state. The -1 for an unknown name is refused by LayerAt with an
// exception, so callers must test for it first.
int Animator::LayerIndex(std::string_view name) const {
    if (!controller) return -1;
    const auto found = std::ranges::find(controller->layers, name, &AnimatorController::Layer::name);
    return found == controller->layers.end() ? -1 : static_cast<int>(found - controller->layers.begin());
}

float Animator::LayerWeight(int layer) const {
    return LayerAt(layer).weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    LayerAt(layer).weight = Clamp01(weight);
}

void Animator::MoveByRootMotion() {
    Transform& transform = GetTransform();
    if (m_deltaPosition != Vec3(0)) transform.SetPosition(transform.Position() + m_deltaPosition);
    // Multiplying on the right turns the object about its own up axis. The travel is already in
    // world space, so this turn does not bend it.
    if (m_deltaTurn != 0) transform.SetRotation(transform.Rotation() * AngleAxis(m_deltaTurn, Axis::up));
}

// Behaviours, clips and events run other code, which may switch this animator off or destroy it.
void Animator::Animate(float seconds) {
    if (!controller) return;
    Playing& playing = State();
    if (!m_rig) m_rig = std::make_unique<Rig>(playing.controller->layout, GetTransform());

    TakeTransitions();
    for (AnimatorLayer& layer : playing.layers) layer.RunBehaviours(*this);
    // Behaviours have just run, so the frame ends here if one of them stopped the animator.
    if (!IsRunning()) return;
    AdvanceLayers(seconds * speed);
    WritePose();
    for (const AnimationEvent* event : playing.events) {
        // Asks only whether the animator is alive: if one event switches it off, the remaining
        // events of this frame are still sent.
        if (IsAlive()) event->SendTo(GetObject());
    }
    if (!IsRunning()) return;
    if (applyRootMotion) HandOverRootMotion();
    if (m_match) {
        if (m_rig->flip) m_rig->flip->FaceCamera();
        // Matching follows root motion and so starts from the place that it left. A false answer
        // ends the match.
        if (!m_match->Advance(playing.layers.front().Destination(), GetTransform())) m_match.reset();
    }
    ReachGoals();
}

// All layers see a trigger before it is used up.
void Animator::TakeTransitions() {
    Playing& playing = *m_playing;
    playing.usedTriggers.clear();
    for (AnimatorLayer& layer : playing.layers) {
        if (const AnimatorController::Transition* taken = layer.TakeTransition(playing.values)) {
            std::ranges::copy(taken->triggers, std::back_inserter(playing.usedTriggers));
        }
    }
    // Two layers may have used the same trigger; setting it to 0 twice does no harm.
    for (const std::size_t trigger : playing.usedTriggers) playing.values[trigger] = 0;
}

void Animator::AdvanceLayers(float seconds) {
    Playing& playing = *m_playing;
    const Transform& figure = m_rig->flip ? m_rig->flip->GetTransform() : GetTransform();
    // The height scale is made positive, so a figure flipped to -2 counts as 2.
    const AnimationStep step{playing.values, seconds, std::abs(figure.WorldScale().y), playing.events};
    playing.events.clear();
    for (AnimatorLayer& layer : playing.layers) {
        const std::size_t eventsBefore = playing.events.size();
        const RootMotion motion = layer.Advance(step);
        // A layer of weight 0 still advances and keeps its place in time, but the events it added
        // are cut off again.
        if (layer.weight == 0) playing.events.resize(eventsBefore);
        // Root motion is taken from the first layer alone; the others only add to the pose and
        // events.
        if (&layer != &playing.layers.front()) continue;
        m_deltaPosition = GetTransform().DirectionToWorld(motion.travel);
        m_deltaTurn = motion.turn;
    }
}

void Animator::WritePose() {
    Playing& playing = *m_playing;
    // Starting from the rest pose each frame returns to rest whatever no layer animates now.
    Pose& pose = m_rig->pose = m_rig->binding.Rest();
    for (const AnimatorLayer& layer : playing.layers) layer.BlendInto(pose, m_rig->below);
    for (std::size_t i = 0; i < playing.values.size(); ++i) {
        // Parameters driven by curves take their blended value here, replacing what a setter
        // stored. Transitions see it in the next frame.
        if (const auto& place = playing.controller->parameters[i].placeInPose) playing.values[i] = pose[*place].x;
    }
    // Last frame's solving is undone before the new pose is written; the other way round, it would
    // disturb that pose.
    if (m_rig->solver) m_rig->solver->Undo();
    m_rig->binding.Write(pose);
}

void Animator::HandOverRootMotion() {
    const auto handOver = [this](RootMotionHandler& handler) { handler.OnRootMotion(*this); };
    // One enabled handler is enough to replace the default movement, even if it does nothing with
    // the motion.
    if (!CallEnabled<RootMotionHandler>(GetObject(), handOver)) MoveByRootMotion();
}

void Animator::ReachGoals() {
    // Goals start out fresh each frame, so one that is not set again lapses. All setters fill the
    // same object in component order.
    BodyGoals goals;
    const bool asked = CallEnabled<BodyGoalSetter>(GetObject(), [&](BodyGoalSetter& setter) {
        // The object may have turned since the figure last faced the camera.
        if (m_rig->flip) m_rig->flip->FaceCamera();
        setter.OnBodyGoals(goals);
    });
    // A setter may have switched the animator off, so this is asked again before the solver
    // touches the body.
    if (!asked || !IsRunning()) return;
    if (!m_rig->solver) m_rig->solver.emplace(GetTransform());
    m_rig->solver->Solve(goals);
}

}  // namespace Stage
