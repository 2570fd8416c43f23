/*
 * Moves the effect's child objects along the border of another widget, frame by frame. Setup
 * stores the anchor and timing, Play restarts the clock and places the particles at once, and
 * Update advances the clock and places them again until one round has passed or Stop is called.
 * The anchor's bounds are measured anew at each placement, so the particles follow an anchor that
 * moves or resizes, and a lost anchor ends the run.
 */
#include "features/crafting/ui/ParticleRunAroundFx.h"

#include <algorithm>
#include <cmath>

#include "core/DLog.h"
#include "features/equipment/TemplateUnder.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Widget.h"

namespace features {

namespace {

// The point at the share t (0 to 1) of the way round the rectangle,
// clockwise from its top left corner.
platform::engine::Vector2 PointRound(const platform::engine::Rect& rect, float t) {
    // The distance is used up edge by edge: top, right, bottom, left. For a 30 by 10 rectangle and
    // t = 0.5, along starts at 40; the top takes 30, the right takes the other 10, and the point
    // is the bottom right corner.
    const float perimeter = 2.0f * (rect.width + rect.height);
    if (perimeter <= 0.0f) return rect.Center();
    float along = t * perimeter;
    if (along < rect.width) return {rect.x + along, rect.YMax()};
    along -= rect.width;
    if (along < rect.height) return {rect.XMax(), rect.YMax() - along};
    along -= rect.height;
    if (along < rect.width) return {rect.XMax() - along, rect.y};
    along -= rect.width;
    return {rect.x, rect.y + along};
}

}  // namespace

void ParticleRunAroundFx::Setup(const platform::engine::ObjectHandle& anchorWidget, float seconds, int particles,
                                bool looping) {
    anchor = anchorWidget;
    // The floor keeps the division by `duration` in Place away from zero. A negative particle
    // count becomes 0, which hides each child.
    duration = std::max(seconds, 0.01f);
    maxParticle = std::max(particles, 0);
    loop = looping;
}

void ParticleRunAroundFx::Play() {
    playing = true;
    elapsed = 0.0f;
    Owner().SetActive(true);
    Place();
}

void ParticleRunAroundFx::Stop() {
    playing = false;
    for (int i = 0; i < Owner().ChildCount(); ++i) Owner().GetChild(i)->SetActive(false);
}

void ParticleRunAroundFx::Update(float deltaTime) {
    if (!playing) return;
    elapsed += deltaTime;
    // The end is tested before placing, so a finished run does not flash at its starting point
    // when the share wraps to 0.
    if (!loop && elapsed >= duration) {
        Stop();
        return;
    }
    Place();
}

void ParticleRunAroundFx::Place() {
    const platform::engine::SceneObject* area = anchor.Get();
    if (area == nullptr || Owner().Parent() == nullptr) {
        Stop();
        return;
    }
    const platform::engine::Rect rect = platform::ui::RelativeBounds(*Owner().Parent(), *area);
    const float round = std::fmod(elapsed / duration, 1.0f);
    for (int i = 0; i < Owner().ChildCount(); ++i) {
        platform::engine::SceneObject* particle = Owner().GetChild(i);
        const bool used = i < maxParticle;
        particle->SetActive(used);
        if (!used) continue;
        // With two particles and round at 0.75, the first sits at 0.75 and the second at 1.25,
        // wrapped to 0.25.
        const float share = std::fmod(round + static_cast<float>(i) / static_cast<float>(maxParticle), 1.0f);
        const platform::engine::Vector2 point = PointRound(rect, share);
        particle->GetTransform().SetLocalPosition({point.x, point.y, 0.0f});
    }
}

ParticleRunAroundFx* SpawnParticleRunAroundFx(const platform::inject::InjectionBinder* binder,
                                              platform::engine::SceneObject& parent) {
    platform::engine::SceneObject* made = MakeTemplateUnder(binder, ParticleRunAroundFx::kTemplatePath, parent);
    auto* effect = made ? made->GetComponent<ParticleRunAroundFx>() : nullptr;
    if (effect == nullptr) {
        core::DLog::LogError("The run-around highlight cannot be made");
        return nullptr;
    }
    made->SetLayer(parent.Layer(), true);
    return effect;
}

void RegisterParticleRunAroundFx(platform::engine::ComponentRegistry& registry) {
    registry.Register("ParticleRunAroundFx", [](platform::engine::SceneObject& o, const platform::engine::ComponentFields&) {
        o.AddComponent<ParticleRunAroundFx>();
    });
}

}  // namespace features
