/*
 * Simulates particles on the CPU and turns them into one mesh of quads for drawing. Each frame
 * Update passes the frame time to Simulate, which ages and moves the living particles, emits new
 * ones by rate and bursts, and finally applies the stop action if the system has died out. EmitOne
 * takes its random values through Draw from one shared sequence, so adding or reordering draws
 * changes what a given seed produces. PrepareDraw builds the quads in the space the particles are
 * simulated in, and ModelMatrix must agree with that choice.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorMath.h"

namespace Engine {
namespace {

constexpr float kGravity = 9.81f;

}  // namespace

float ParticleSystem::Draw(const Range& range) {
    // A constant range takes no number from the random sequence.
    if (range.min == range.max) return range.min;
    const float unit = static_cast<float>(random() - std::minstd_rand::min()) /
                       static_cast<float>(std::minstd_rand::max() - std::minstd_rand::min());
    // Both ends can occur: for a range of 2 to 4, a unit of 0.25 gives 2.5.
    return range.min + (range.max - range.min) * unit;
}

void ParticleSystem::Play() {
    if (playing) return;
    playing = true;
    time = 0.0f;
    // Drops the fraction of a particle left over from an earlier run.
    rateRemainder = 0.0f;
    // Reserving the limit up front spares reallocations while emitting; a negative limit counts as
    // zero.
    if (particles.capacity() < static_cast<size_t>(std::max(main.maxParticles, 0)))
        particles.reserve(static_cast<size_t>(main.maxParticles));
    // EmitBursts excludes its lower bound, so bursts at time 0 have to be emitted here.
    EmitStartBursts();
}

void ParticleSystem::Stop(StopBehavior behavior) {
    playing = false;
    if (behavior == StopBehavior::StopEmittingAndClear) particles.clear();
}

void ParticleSystem::Emit(int count) {
    // Particles over the limit are dropped, not postponed.
    for (int i = 0; i < count && ParticleCount() < main.maxParticles; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    Vector3 position(0.0f), direction(0.0f, 0.0f, 1.0f);
    switch (shape.type) {
        case ShapeType::Point: {
            // A uniform z with a uniform angle spreads directions evenly over the sphere; r is the
            // radius of the circle at height z.
            const float z = Draw({-1.0f, 1.0f}), a = Draw({0.0f, 2.0f * Mathf::PI});
            const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
            direction = Vector3(r * std::cos(a), r * std::sin(a), z);
            break;
        }
        case ShapeType::Sphere:
        case ShapeType::Hemisphere: {
            // Starting z at 0 keeps only the half around +z.
            const float z = Draw({shape.type == ShapeType::Hemisphere ? 0.0f : -1.0f, 1.0f});
            const float a = Draw({0.0f, 2.0f * Mathf::PI});
            const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
            direction = Vector3(r * std::cos(a), r * std::sin(a), z);
            // The cube root fills the volume evenly: a draw of 0.125 lands at half the radius,
            // which encloses an eighth of the volume.
            position = direction * (shape.radius * std::cbrt(Draw({0.0f, 1.0f})));
            break;
        }
        case ShapeType::Cone: {
            const float a = Draw({0.0f, 2.0f * Mathf::PI});
            // The square root does the same for a disc: a draw of 0.25 gives half the radius, a
            // quarter of the area.
            const float d = shape.radius * std::sqrt(Draw({0.0f, 1.0f}));
            position = Vector3(d * std::cos(a), d * std::sin(a), 0.0f);
            const float tilt = Draw({0.0f, shape.angle}) * Mathf::Deg2Rad;
            // Tilting along the same angle a as the position makes the paths spread outward from
            // the axis.
            direction = Vector3(std::sin(tilt) * std::cos(a), std::sin(tilt) * std::sin(a), std::cos(tilt));
            break;
        }
    }
    Particle p;
    p.velocity = direction * Draw(main.startSpeed);
    p.position = position;
    // World particles are converted once, at birth, so moving the object later does not drag them
    // along.
    if (main.simulationSpace == SimulationSpace::World) {
        const Transform& t = GetTransform();
        p.position = t.TransformPoint(position);
        p.velocity = t.TransformDirection(p.velocity);
    }
    const float blend = Draw({0.0f, 1.0f});
    p.startColor = LerpColor(main.startColorA, main.startColorB, blend);
    p.startSize = Draw(main.startSize);
    p.rotation = Draw(main.startRotation);
    p.angularVelocity = Draw(main.angularVelocity);
    // The minimum keeps the division by lifetime in PrepareDraw away from zero.
    p.lifetime = std::max(Draw(main.startLifetime), 1e-4f);
    particles.push_back(p);
}

void ParticleSystem::EmitStartBursts() {
    if (!emission.enabled) return;
    for (const Burst& b : emission.bursts)
        if (b.time <= 0.0f) Emit(b.count);
}

void ParticleSystem::EmitBursts(float from, float to) {
    // The half-open interval fires a burst once across adjoining steps: one at 0.5 belongs to
    // (0.25, 0.5] and not to (0.5, 0.75].
    for (const Burst& b : emission.bursts)
        if (b.time > from && b.time <= to) Emit(b.count);
}

void ParticleSystem::Simulate(float dt) {
    // Taken before anything changes, so the stop action runs on the step where the system dies
    // out, not on each idle step after it.
    const bool wasAlive = IsAlive();
    if (dt > 0.0f) {
        Vector3 gravity(0.0f, -kGravity * main.gravityModifier, 0.0f);
        // Local particles store local velocities, so world-down gravity has to be turned into that
        // space.
        if (main.simulationSpace == SimulationSpace::Local) gravity = GetTransform().InverseTransformDirection(gravity);
        for (size_t i = 0; i < particles.size();) {
            Particle& p = particles[i];
            p.age += dt;
            if (p.age >= p.lifetime) {
                // Fills the gap with the last particle, which is cheap but does not keep order.
                // The index stays put because the moved particle has not been advanced yet.
                p = particles.back();
                particles.pop_back();
                continue;
            }
            p.velocity += gravity * dt;
            p.position += p.velocity * dt;
            p.rotation += p.angularVelocity * dt;
            ++i;
        }
    }
    // Emission follows the movement loop, so new particles keep age 0 until the next step.
    if (playing && dt > 0.0f) {
        // With a duration of zero, a looping system would take steps of zero and never leave the
        // loop below.
        const float duration = std::max(main.duration, 1e-3f);
        float remaining = dt;
        while (playing && remaining > 0.0f) {
            // Cuts the time at the end of a cycle: with duration 5 and time 4.75, a dt of 0.5
            // becomes 0.25 in this cycle and 0.25 in the next.
            const float step = std::min(remaining, duration - time);
            if (emission.enabled) {
                // Carries fractions between steps: at rate 10, two steps of 0.0625 add up to 1.25,
                // so one particle is emitted and 0.25 is kept.
                rateRemainder += emission.rateOverTime * step;
                const int n = static_cast<int>(rateRemainder);
                rateRemainder -= static_cast<float>(n);
                Emit(n);
                EmitBursts(time, time + step);
            }
            time += step;
            remaining -= step;
            if (time >= duration) {
                if (main.looping) {
                    time = 0.0f;
                    EmitStartBursts();
                } else {
                    time = duration;
                    playing = false;
                }
            }
        }
    }
    if (wasAlive && !IsAlive()) {
        if (main.stopAction == StopAction::Disable)
            GetGameObject().SetActive(false);
        else if (main.stopAction == StopAction::Destroy)
            Object::Destroy(&GetGameObject());
    }
}

void ParticleSystem::Update() { Simulate(main.useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()); }

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (main.playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    // Besides clearing, this resets playing, without which Play would return early on the next
    // enable.
    Stop(StopBehavior::StopEmittingAndClear);
}

Matrix4x4 ParticleSystem::ModelMatrix() const {
    return main.simulationSpace == SimulationSpace::Local ? GetTransform().LocalToWorldMatrix() : Matrix4x4(1.0f);
}

const Mesh* ParticleSystem::PrepareDraw(const Camera& camera) {
    if (particles.empty()) return nullptr;
    const Transform& view = camera.GetTransform();
    Vector3 right = view.Right(), up = view.Up();
    if (main.simulationSpace == SimulationSpace::Local) {
        // The camera axes go into local space so that the quads face the camera once the model
        // matrix is applied. Normalising them removes the inverse scale, so the object's scale
        // still enlarges the particles.
        const glm::mat3 toLocal(glm::inverse(GetTransform().LocalToWorldMatrix()));
        right = glm::normalize(toLocal * right);
        up = glm::normalize(toLocal * up);
    }
    const size_t n = particles.size();
    // Every quad has the same index pattern: only quads new since the last frame need it.
    const size_t patterned = quads.indices.size() / 6;
    quads.Resize(n * 4, n * 6);
    for (size_t q = patterned; q < n; ++q) {
        const auto v = static_cast<int32_t>(q * 4);
        const int32_t quad[6] = {v, v + 1, v + 2, v + 2, v + 3, v};
        std::copy(quad, quad + 6, quads.indices.begin() + static_cast<std::ptrdiff_t>(q * 6));
    }
    for (size_t i = 0; i < n; ++i) {
        const Particle& p = particles[i];
        const float t = p.age / p.lifetime;
        // With startSize 2 and endSize 0, half is 1 at birth and 0.5 at mid-life.
        const float half = 0.5f * p.startSize * (1.0f + (overLifetime.endSize - 1.0f) * t);
        const Color c = MultiplyColor(p.startColor, LerpColor(Color::White(), overLifetime.endColor, t));
        const float angle = p.rotation * Mathf::Deg2Rad;
        const float cs = std::cos(angle), sn = std::sin(angle);
        // Turns both axes by the particle's angle within the view plane, already scaled to half
        // the size.
        const Vector3 r = (right * cs + up * sn) * half;
        const Vector3 u = (up * cs - right * sn) * half;
        Vector3* v = &quads.vertices[i * 4];
        v[0] = p.position - r - u;
        v[1] = p.position - r + u;
        v[2] = p.position + r + u;
        v[3] = p.position + r - u;
        Vector2* uv = &quads.uvs[i * 4];
        uv[0] = {0, 0};
        uv[1] = {0, 1};
        uv[2] = {1, 1};
        uv[3] = {1, 0};
        std::fill_n(&quads.colors[i * 4], 4, c);
    }
    return &quads.Commit();
}

}  // namespace Engine
