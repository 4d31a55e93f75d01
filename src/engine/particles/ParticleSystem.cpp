/*
 * Runs particles from birth to death and draws them as quads. The clock calls Advance on the
 * enabled systems: it moves the living, removes those whose time is up, then lets EmitOver spawn
 * new ones. Play only raises flags, which the next Advance acts on. Positions are kept in the
 * world or in the emitter's space, and Spawn, Move and ParticlesToWorld must agree on which.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/Stage.h"
#include "engine/core/Service.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"

namespace Stage {

// Advances the enabled systems once all else has moved.
class ParticleClock : public Service<ParticleClock> {
public:
    ParticleClock() { Join(Phase::Particles, &ParticleClock::Advance); }

    // Borrowed pointers: OnEnable adds a system and OnDisable takes it out, so a system must be
    // disabled before it is destroyed.
    std::vector<ParticleSystem*> systems;

private:
    void Advance() {
        for (ParticleSystem* system : systems) system->Advance(Time::Delta());
    }
};

void ParticleSystem::VelocityOverLifetime::Describe(Type<VelocityOverLifetime>& type) {
    type.Field("enabled", &VelocityOverLifetime::enabled).Field("velocity", &VelocityOverLifetime::velocity);
}

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Base<MaterialRenderer>()
        .Field("sprite", &ParticleSystem::sprite)
        .Field("drawnIn", &ParticleSystem::drawnIn)
        .Field("playOnEnable", &ParticleSystem::playOnEnable)
        .Field("loop", &ParticleSystem::loop)
        .Field("prewarm", &ParticleSystem::prewarm)
        .Field("duration", &ParticleSystem::duration)
        .Field("rate", &ParticleSystem::rate)
        .Field("burst", &ParticleSystem::burst)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("shape", &ParticleSystem::shape)
        .Field("followsEmitter", &ParticleSystem::followsEmitter)
        .Field("lifetime", &ParticleSystem::lifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startRotation", &ParticleSystem::startRotation)
        .Field("spin", &ParticleSystem::spin)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("otherStartColor", &ParticleSystem::otherStartColor)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("drag", &ParticleSystem::drag)
        .Field("velocityOverLifetime", &ParticleSystem::velocityOverLifetime)
        .Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime)
        .Field("alphaOverLifetime", &ParticleSystem::alphaOverLifetime)
        .Operation("Play", &ParticleSystem::Play)
        .Operation("Stop", &ParticleSystem::Stop)
        .Operation("Emit", &ParticleSystem::Emit);
}

void ParticleSystem::Play() {
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>()) system->StartEmitting();
}

void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>()) {
        // The particles are left alone, so Advance goes on ageing them although IsPlaying is
        // already false.
        system->m_playing = system->m_emitting = false;
    }
}

void ParticleSystem::Emit(int count) {
    // Spawn refuses once the system is full; the limit here just keeps a huge count from looping
    // in vain.
    for (int i = 0; i < std::min(count, maxParticles); ++i) Spawn(0);
}

Bounds ParticleSystem::WorldBounds() const {
    if (m_particles.empty()) return Bounds::Around(GetTransform().Position(), {});
    Bounds centers = Bounds::Around(m_particles.front().position, {});
    float largest = 0;
    for (const Particle& particle : m_particles) {
        centers.Include(particle.position);
        largest = std::max(largest, SizeOf(particle));
    }
    const Bounds placed = Transformed(centers, ParticlesToWorld());
    // A quad may be turned any way, so its diagonal is allowed for: a 64 by 48 sprite gives (1,
    // 0.75), a diagonal of 1.25 times its width.
    const float diagonal = Length(sprite ? sprite->PixelSize() / sprite->PixelSize().x : Vec2(1));
    return Bounds::Around(placed.Center(), placed.Size() + largest * diagonal);
}

void ParticleSystem::Draw(Batch& batch, const Camera* camera) {
    const Vec2 halfScreen = Screen::Size() / 2.f;
    const bool acrossScreen = drawnIn == DrawnIn::Screen;
    // Stretches -1..1 over the screen: 1920 pixels wide, x = -1 lands on 0 and x = 1 on 1920.
    const Mat4 toView = acrossScreen ? PoseMatrix(Vec3(halfScreen, 0), {}, Vec3(halfScreen, 0)) : Mat4();
    const Mat4 placement = toView * ParticlesToWorld();
    const Quat facing = camera ? camera->GetTransform().Rotation() : Quat();
    // Half, because the quad reaches this far to each side of its centre. On a screen 1080 high it
    // is 270, so size 1 is 540 pixels wide.
    const float halfUnit = (acrossScreen ? halfScreen.y : 1) / 2;
    const float tallness = sprite ? sprite->PixelSize().y / sprite->PixelSize().x : 1;
    const Paint paint = PaintWith(sprite ? sprite->Picture().get() : nullptr);

    // The corners are worked out in their final space already, so the batch must not transform
    // them again.
    batch.SetTransform(Mat4());
    for (const Particle& particle : m_particles) {
        const Vec3 center = placement * Vec4(particle.position, 1);
        const float angle = Radians(particle.rotation);
        const Vec2 turn = Vec2(std::cos(angle), std::sin(angle)) * SizeOf(particle) * halfUnit;
        // Up is right turned by a quarter, then stretched to the sprite's proportions.
        const Vec3 right = facing * Vec3(turn, 0), up = facing * Vec3(-turn.y, turn.x, 0) * tallness;
        const Vertex quad[] = {{center - right - up, {0, 0}},
                               {center + right - up, {1, 0}},
                               {center + right + up, {1, 1}},
                               {center - right + up, {0, 1}}};
        const float alpha = particle.color.a * alphaOverLifetime.Evaluate(Progress(particle.age, particle.lifetime));
        batch.AddQuads(paint, quad, particle.color.WithAlpha(alpha));
    }
}

void ParticleSystem::OnEnable() {
    MaterialRenderer::OnEnable();
    ParticleClock::Get().systems.push_back(this);
    if (playOnEnable) StartEmitting();
}

void ParticleSystem::OnDisable() {
    MaterialRenderer::OnDisable();
    std::erase(ParticleClock::Get().systems, this);
    m_particles.clear();
    m_playing = m_emitting = false;
}

// Nothing is born before the system next advances, so the rest of this frame may still place and shape it.
void ParticleSystem::StartEmitting() {
    // A second Play while emitting neither restarts the round nor repeats the burst.
    if (m_emitting) return;
    m_playing = m_emitting = m_justStarted = true;
    m_roundTime = m_owed = 0;
}

void ParticleSystem::Advance(float seconds) {
    // The flag is cleared before the prewarm steps call Advance again, so they neither burst twice
    // nor recurse further. A Stop since Play cancels the burst.
    if (std::exchange(m_justStarted, false) && m_emitting) {
        Emit(burst);
        constexpr int prewarmSteps = 30;
        // The steps add up to the longest lifetime: with a maximum of 3 seconds, 30 steps of 0.1.
        for (int step = 0; prewarm && step < prewarmSteps; ++step) Advance(lifetime.max / prewarmSteps);
    }
    // The living move before any are emitted over this time, since Spawn already ages the newborn
    // by their share of it.
    Move(m_particles, seconds);
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (m_emitting) EmitOver(seconds);
    if (!m_emitting && m_particles.empty()) m_playing = false;
}

// Each particle is as old as if it had been born at its own moment, which keeps a stream even.
void ParticleSystem::EmitOver(float seconds) {
    // Without loop, only the part of the frame inside the round emits: 0.9 into a duration of 1, a
    // frame of 0.25 counts as 0.1.
    const float emittingTime = loop ? seconds : Clamp(duration - m_roundTime, 0, seconds);
    // At rate 10, a frame of 0.25 owes 2.5: one is born aged 0.15, one aged 0.05, and 0.5 carries
    // over. The upper limit bounds the loop after a long frame.
    m_owed = Clamp(m_owed + rate * emittingTime, 0, maxParticles);
    while (m_owed >= 1) Spawn(--m_owed / rate);

    m_roundTime += seconds;
    if (m_roundTime < duration) return;
    // The overrun counts towards the next round, so rounds keep their pace whatever the frame
    // rate.
    m_roundTime = Repeat(m_roundTime, duration);
    m_emitting = loop;
    if (loop) Emit(burst);
}

void ParticleSystem::Spawn(float age) {
    if (std::ssize(m_particles) >= maxParticles) return;
    // The generator is made at the first birth and kept from then on, even through OnDisable.
    RandomGenerator& random = m_random ? *m_random : m_random.emplace(Random::Independent());
    const Ray start = shape.Pick(random);
    // Particles that follow stay in the emitter's space; the others are placed in the world once
    // and no longer move with it. The 0 in the velocity's fourth place keeps the emitter's
    // position out of it.
    const Mat4 fromEmitter = followsEmitter ? Mat4() : GetTransform().Matrix();
    Particle& particle = m_particles.emplace_back(Particle{
        .position = fromEmitter * Vec4(start.origin, 1),
        .velocity = fromEmitter * Vec4(start.direction * startSpeed.Pick(random), 0),
        .lifetime = lifetime.Pick(random),
        .size = startSize.Pick(random),
        .rotation = startRotation.Pick(random),
        .spin = spin.Pick(random),
        .color = Lerp(startColor, otherStartColor.value_or(startColor), random.Value()),
    });
    // Carries the newborn on from its moment of birth, which also sets its age.
    Move({&particle, 1}, age);
}

void ParticleSystem::Move(std::span<Particle> particles, float seconds) const {
    if (particles.empty()) return;
    const Transform& emitter = GetTransform();
    const Vec3 drift = velocityOverLifetime.enabled ? velocityOverLifetime.velocity : Vec3();
    const Vec3 added = followsEmitter ? drift : Vec3(emitter.Matrix() * Vec4(drift, 0));
    // Gravity is given along the world's axes, so it is turned into the emitter's space for those
    // that follow; for the others the scale is applied here.
    const Vec3 pull = followsEmitter ? emitter.DirectionToLocal(gravity) : gravity * std::abs(emitter.WorldScale().x);
    // Exponential decay makes the loss over two short frames equal that over one long one.
    const float speedKept = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.velocity = (particle.velocity + pull * seconds) * speedKept;
        particle.position += (particle.velocity + added) * seconds;
        particle.rotation += particle.spin * seconds;
        particle.age += seconds;
    }
}

Mat4 ParticleSystem::ParticlesToWorld() const {
    return followsEmitter ? GetTransform().Matrix() : Mat4();
}

// Width in world units. Quads are built along the camera's axes, past the emitter's matrix, so its
// scale comes in here; only x counts, and a mirrored emitter gives no negative size.
float ParticleSystem::SizeOf(const Particle& particle) const {
    const float growth = sizeOverLifetime.Evaluate(Progress(particle.age, particle.lifetime));
    return particle.size * growth * std::abs(GetTransform().WorldScale().x);
}

}  // namespace Stage
