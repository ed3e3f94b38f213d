#pragma once

#include <cstdint>
#include <random>
#include <span>
#include <vector>

#include "engine/render/DynamicMesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

// CPU particles: emitted by rate and bursts from a shape, moved by their velocity and
// gravity, drawn as camera-facing quads. The settings are plain data (the modules below);
// the particles themselves can be read back for tests and tools.
class ParticleSystem : public Renderer {
public:
    // A value drawn uniformly between min and max for each particle (equal: a constant).
    struct Range {
        float min = 0.0f, max = 0.0f;
    };
    enum class SimulationSpace : uint8_t { World = 0, Local = 1 };
    // What happens to the object once the system has stopped and its last particle died.
    enum class StopAction : uint8_t { None = 0, Disable = 1, Destroy = 2 };
    enum class StopBehavior : uint8_t { StopEmitting = 0, StopEmittingAndClear = 1 };
    enum class ShapeType : uint8_t { Point = 0, Sphere = 1, Hemisphere = 2, Cone = 3 };

    struct MainModule {
        float duration = 5.0f;
        bool looping = true;
        bool playOnAwake = true;
        Range startLifetime{5.0f, 5.0f};
        Range startSpeed{5.0f, 5.0f};
        Range startSize{1.0f, 1.0f};
        Range startRotation{0.0f, 0.0f};    // degrees about the view axis
        Range angularVelocity{0.0f, 0.0f};  // degrees per second
        // Each particle's colour is a random blend between these two.
        Color startColorA = Color::White();
        Color startColorB = Color::White();
        // Multiplies (0, -9.81, 0).
        float gravityModifier = 0.0f;
        int maxParticles = 1000;
        SimulationSpace simulationSpace = SimulationSpace::World;
        bool useUnscaledTime = false;
        StopAction stopAction = StopAction::None;
    };
    struct Burst {
        float time = 0.0f;  // seconds into each cycle of `duration`
        int count = 0;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;  // particles per second
        std::vector<Burst> bursts;
    };
    // In the object's local space; cones open around +z.
    struct ShapeModule {
        ShapeType type = ShapeType::Cone;
        float angle = 25.0f;  // cone half-angle, degrees
        float radius = 1.0f;
    };
    // Multipliers reached at the end of a particle's life, blended linearly from 1 (white).
    struct OverLifetimeModule {
        Color endColor = Color::White();
        float endSize = 1.0f;
    };

    struct Particle {
        Vector3 position{0.0f};
        Vector3 velocity{0.0f};
        Color startColor;
        float startSize = 1.0f;
        float rotation = 0.0f;
        float angularVelocity = 0.0f;
        float lifetime = 1.0f;
        float age = 0.0f;
    };

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    OverLifetimeModule overLifetime;

    // Starts the clock (from 0 when stopped); does nothing while playing.
    void Play();
    void Stop(StopBehavior behavior = StopBehavior::StopEmitting);
    void Clear() { particles.clear(); }
    // Emits `count` particles now, playing or not (up to maxParticles alive).
    void Emit(int count);
    // Advances the system by `dt` seconds; the frame update does this with the frame time.
    void Simulate(float dt);
    // Restarts the random sequence (the same seed repeats the same particles).
    void SetRandomSeed(uint32_t seed) { random.seed(seed); }

    bool IsPlaying() const { return playing; }
    bool IsEmitting() const { return playing && emission.enabled; }
    // Playing, or with particles still alive.
    bool IsAlive() const { return playing || !particles.empty(); }
    // Seconds into the current cycle.
    float Time() const { return time; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    std::span<const Particle> Particles() const { return particles; }

    const Mesh* PrepareDraw(const Camera& camera) override;
    Matrix4x4 ModelMatrix() const override;

protected:
    const Material& DefaultMaterial() const override { return DefaultSpriteMaterial(); }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    float Draw(const Range& range);
    void EmitOne();
    // The bursts of a cycle's first moment (time 0 or before).
    void EmitStartBursts();
    // The bursts whose time lies in (from, to] of the current cycle.
    void EmitBursts(float from, float to);

    std::vector<Particle> particles;
    bool playing = false;
    float time = 0.0f;
    float rateRemainder = 0.0f;
    std::minstd_rand random{12345u};

    DynamicMesh quads{"Particles"};
};

}  // namespace Engine
