#include <memory>

#include "skills/engine/EventFrameHandlers.h"
#include "skills/engine/Skill.h"
#include "skills/engine/frames/FrameHandlers.h"
#include "skills/engine/frames/Spawner.h"

namespace skills {

namespace {

// The base skill's summoning; summoners with a schedule of their own
// override the skill's SpawnMonster instead.
class SpawnMonsterHandler : public EventFrameHandler {
public:
    void Handle(Skill& skill, EventFrame& frame) override {
        skill.AddRunner(RunnerKind::Spawner, std::make_unique<Spawner>(skill, skill.GetEnvironment(),
                                                                       skill.GetMonsterSpawner(), frame));
    }
};

}  // namespace

void RegisterSpawnFrameHandler(EventFrameHandlers& handlers) {
    handlers.Register(EventType::SpawnMonster, std::make_unique<SpawnMonsterHandler>());
}

}  // namespace skills
