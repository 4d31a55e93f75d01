#pragma once

#include <optional>
#include <span>

#include "engine/particles/EmitterShape.h"
#include "engine/particles/FloatRange.h"
#include "engine/render/MaterialRenderer.h"

namespace Stage {

class Sprite;

// Emits small sprites that face the camera, move and fade. Its chance is its own: it never draws on the shared
// generator. Its object's scale scales the shape, speeds and sizes.
class ParticleSystem : public MaterialRenderer {
public:
    // Where it is drawn. The last two are overlays, sorted among the overlay canvases.
    enum class DrawnIn {
        World,
        Canvas,  // positions are screen pixels, as for an object of an overlay canvas
        Screen,  // x and y run from -1 to 1 across the screen; sizes count in half its height
    };

    struct VelocityOverLifetime {
        static void Describe(Type<VelocityOverLifetime>& type);

        bool enabled = false;
        Vec3 velocity;  // added to each particle's own, along the emitter's axes
    };

    struct Particle {
        Vec3 position;  // in the world, or with `followsEmitter` in the emitter's space
        Vec3 velocity;
        float age = 0;
        float lifetime = 0;
        float size = 0;
        float rotation = 0;
        float spin = 0;
        Color color;
    };

    static void Describe(Type<ParticleSystem>& type);

    // These two also reach the systems below it. Play does nothing while it emits; after Stop, those already born
    // live on.
    void Play();
    void Stop();
    void Emit(int count);

    // From Play until Stop, or until the last particle of a system that does not loop has died.
    bool IsPlaying() const { return m_playing; }
    std::span<const Particle> Particles() const { return m_particles; }

    bool IsOverlay() const override { return drawnIn != DrawnIn::World; }
    Bounds WorldBounds() const override;
    void Draw(Batch& batch, const Camera* camera) override;

    Resource<Sprite> sprite;  // none: squares
    DrawnIn drawnIn = DrawnIn::World;
    bool playOnEnable = true;
    bool loop = true;
    bool prewarm = false;  // starts as if it had been playing for a lifetime
    float duration = 1;    // seconds of one round
    float rate = 10;       // a second
    int burst = 0;         // at the start of each round
    int maxParticles = 1000;
    EmitterShape shape;
    bool followsEmitter = false;

    FloatRange lifetime = 1;
    FloatRange startSpeed = 1;
    FloatRange startSize = 0.2f;  // its width
    FloatRange startRotation = 0;
    FloatRange spin = 0;  // degrees a second
    Color startColor = Colors::white;
    std::optional<Color> otherStartColor;  // each particle takes a colour between the two

    Vec3 gravity;    // along the world's axes
    float drag = 0;  // how quickly speed is lost, a second
    VelocityOverLifetime velocityOverLifetime;
    Curve sizeOverLifetime = Curve::Constant(1);  // over 0..1
    Curve alphaOverLifetime = Curve::Constant(1);

private:
    friend class ParticleClock;

    void OnEnable() override;
    void OnDisable() override;

    void StartEmitting();
    void Advance(float seconds);
    void EmitOver(float seconds);
    void Spawn(float age);
    void Move(std::span<Particle> particles, float seconds) const;
    Mat4 ParticlesToWorld() const;
    float SizeOf(const Particle& particle) const;

    std::vector<Particle> m_particles;
    std::optional<RandomGenerator> m_random;
    bool m_playing = false;
    bool m_emitting = false;
    bool m_justStarted = false;
    float m_roundTime = 0;
    float m_owed = 0;  // the share of a particle that the rate has run up
};

}  // namespace Stage
