/*
 * Pops a target when a ball hits it fast enough, leaves its particles behind and reports the
 * score. A collision raises onPop, then pops the target, then counts the popped targets of the
 * scene through a list they all share. That order matters, because the count must already include
 * the target just hit.
 */
#include "scenes/agents/football/FootColliders.h"

#include "engine/Stage.h"
#include "engine/machines/StateMachine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace Wendrake {
namespace {

constexpr float particleSeconds = 1;
constexpr int popsToWin = 3;
constexpr std::array<std::string_view, popsToWin - 1> remarks{"Enfant_01", "Enfant_02"};

// All of a scene's targets are created before any starts, so the list holds them all, and none of an earlier scene.
Stage::RunState<std::vector<Stage::Ref<FootColliders>>> colliders;

Stage::Sequence HideSoon(Stage::Ref<Stage::Object> particles) {
    co_await Stage::Seconds(particleSeconds);
    particles->SetActive(false);
}

}  // namespace

void FootColliders::Describe(Stage::Type<FootColliders>& type) {
    type.Field("vitesseMinimum", &FootColliders::vitesseMinimum)
        .Field("particules", &FootColliders::particules)
        .Field("explosed", &FootColliders::explosed)
        .Field("winLogic", &FootColliders::winLogic)
        .Field("logicTalk", &FootColliders::logicTalk)
        .Field("onPop", &FootColliders::onPop)
        .Operation("ExplosionAll", &FootColliders::ExplosionAll)
        .Operation("DesableParticules", &FootColliders::DesableParticules);
}

void FootColliders::OnCreate() {
    colliders->clear();
}

void FootColliders::OnStart() {
    colliders->emplace_back(this);
}

void FootColliders::OnCollisionEnter(const Stage::Collision& collision) {
    if (explosed || !collision.other.GetObject().HasTag("Ball")) return;
    // The speed must exceed the minimum, so at the default of 0 a ball that is left motionless
    // pops nothing.
    if (Stage::Length(collision.other.Body()->Velocity()) <= vitesseMinimum) return;
    onPop.Raise();
    ExplosionAll();
    ReportScore();
}

void FootColliders::ExplosionAll() {
    // A listener of onPop may already have started the hiding on this object, and switching the
    // object off can end that wait. It is then started again, on the particles.
    const bool wasHiding = m_hiding.IsRunning();
    // The particles must leave the target first, or they would go inactive along with it.
    particules->GetTransform().SetParent(nullptr);
    particules->SetActive(true);
    GetObject().SetActive(false);
    explosed = true;
    if (wasHiding && !m_hiding.IsRunning()) DesableParticules();
}

// A popped target is inactive and can wait for nothing, so its particles do the waiting.
void FootColliders::DesableParticules() {
    Stage::Object& host = GetObject().IsActive() ? GetObject() : *particules;
    if (host.IsActive()) m_hiding = host.GetTransform().StartSequence(HideSoon(particules));
}

void FootColliders::ReportScore() const {
    // Targets popped through ExplosionAll alone count too: after two of those, the first one
    // popped by a ball is the third.
    const auto popped =
        std::ranges::count_if(*colliders, [](const auto& target) { return target && target->explosed; });
    if (popped < 1 || popped > popsToWin) return;
    // The first pop sends remarks[0] and the second remarks[1]; the third has no remark and only
    // activates winLogic, as the other two also do.
    if (popped < popsToWin) logicTalk->SendEvent(remarks[popped - 1]);
    winLogic->SendEvent("Activate");
}

}  // namespace Wendrake
