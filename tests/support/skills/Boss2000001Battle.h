#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "skills/assembly/SceneObjectTemplate.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/events/PresentationPayloads.h"
#include "support/skills/RangedSkillBattle.h"

namespace skills::testing {

// An effect template marked not to spawn by itself, of that kind.
inline TemplateRef MarkedEffect(const std::string& kind) {
    const std::string path = "Effect/Skill/2000001_1/Test" + kind;
    auto parsed = platform::engine::SceneTemplate::Parse(
        path, fmt::format(R"({{"name": "{0}", "components": [{{"type": "VfxNotAutoSpawn", "vfxType": "{0}"}}]}})",
                          kind));
    return std::make_shared<SceneObjectTemplate>(path, std::move(parsed).Value());
}

inline std::unique_ptr<EventFrame> EffectFrame(const TemplateRef& effect, float at = 0.0f) {
    return EventFrame::OfVfx(at, {effect}, false, false, false, CoordinateOrigin::CasterPosition, {0.0f, 0.0f});
}

// A shot of one damage frame of the timeline: where it starts (relative to
// the boss) and when it fires.
struct TimedShot {
    float x = 0.0f;
    float y = 0.0f;
    float time = 0.0f;
};

// A cast of one of boss 2000001's ranged skills by the ranged battle's
// caster (at (2, 0) facing left), its effects made in a scene of their own.
class Boss2000001Battle : public RangedSkillBattle {
public:
    Boss2000001Battle() {
        environment.SetEffectScene(&scene);
        config->duration = 20.0f;
        config->channelingDuration = 20.0f;
    }

    template <class Kind>
    Kind& CastBoss(const std::string& extras, std::vector<std::unique_ptr<EventFrame>> frames) {
        config->extras = extras;
        auto made = std::make_shared<Kind>(MakeDependencies());
        Kind& kind = *made;
        skill = std::move(made);
        for (auto& frame : frames) kind.AddEventFrame(std::move(frame));
        kind.OnCast(Caster());
        return kind;
    }

    // The damage frames waiting on the timeline, by x.
    std::vector<TimedShot> PendingShots() const {
        std::vector<TimedShot> shots;
        for (const auto& frame : skill->PendingEventFrames()) {
            if (frame->Damage() == nullptr) continue;
            const Vector2 at = frame->Damage()->GetSpawnPosition();
            shots.push_back({at.x, at.y, frame->Frame()});
        }
        std::sort(shots.begin(), shots.end(), [](const TimedShot& a, const TimedShot& b) { return a.x < b.x; });
        return shots;
    }
    // The effect frames (pending or fired) copied from the template.
    int Copies(const TemplateRef& effect) const {
        int count = 0;
        for (const auto* frames : {&skill->PendingEventFrames(), &skill->ProcessedEventFrames()}) {
            for (const auto& frame : *frames) {
                if (frame->Vfx() != nullptr && frame->Vfx()->VfxTemplate() == effect) ++count;
            }
        }
        return count;
    }

    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
};

}  // namespace skills::testing
