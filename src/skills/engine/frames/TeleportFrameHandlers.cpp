#include <memory>

#include "skills/engine/EventFrameHandlers.h"
#include "skills/engine/Skill.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/frames/FrameHandlers.h"
#include "skills/engine/frames/Teleports.h"

namespace skills {

namespace {

// Teleport runners are made at the cast, one per teleport frame then
// pending; a teleport frame added later has no runner and firing it does
// nothing.
class TeleportHandler : public EventFrameHandler {
public:
    void PrepareAtCast(Skill& skill, EventFrame& frame) override {
        skill.AddRunner(RunnerKind::Teleport,
                        std::make_unique<Teleports::Teleport>(frame, *skill.Caster(), skill.GetEnvironment()));
    }

    void Handle(Skill& skill, EventFrame& frame) override {
        const auto& teleports = skill.Runners(RunnerKind::Teleport);
        for (std::size_t i = 0; i < teleports.size(); ++i) {
            auto* teleport = static_cast<Teleports::Teleport*>(teleports[i].get());
            if (&teleport->EventFrame() != &frame) continue;
            teleport->PerformTeleport();
            skill.OnPerformTeleport(frame);
        }
    }
};

}  // namespace

void RegisterTeleportFrameHandlers(EventFrameHandlers& handlers) {
    handlers.Register(EventType::Teleport, std::make_unique<TeleportHandler>());
}

}  // namespace skills
