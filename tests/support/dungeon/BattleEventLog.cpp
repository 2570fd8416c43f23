/*
 * Writes a battle's signals, deaths and gate changes into one list of text events, each stamped
 * with the current frame. Attach hooks up the sources in three groups, each guarded by its own
 * flag: the context's signals, the damage system's deaths and the dungeon model's gates. A group
 * whose source does not exist yet is tried again at the next call. The listeners also keep the
 * public counters and flags up to date, and they capture this object, so it has to outlive
 * whatever can still call them.
 */
#include "support/dungeon/BattleEventLog.h"

#include <utility>

#include "battle/BattleUtils.h"
#include "battle/SpawnedMonsterComponents.h"
#include "battle/damage/DamageCalculationSystem.h"
#include "battle/damage/HealthComponent.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/signals/DungeonSpawnSignals.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/context/DungeonContext.h"
#include "dungeon/model/Dungeon.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/BattleField.h"
#include "dungeon/signals/DeathSignals.h"
#include "dungeon/signals/SceneSignals.h"
#include "dungeon/signals/StageSignals.h"
#include "dungeon/signals/WinSignals.h"
#include "helpers/EnumNames.h"
#include "platform/inject/InjectionBinder.h"

namespace dungeon_test {

namespace {

int32_t TicketOf(const core::Entity& monster) {
    const auto* ticket = monster.GetComponent<battle::SpawnedMonsterTicketComponent>();
    // Zero stands for a fighter without a ticket component.
    return ticket ? ticket->TicketId() : 0;
}

}  // namespace

BattleEventLog::BattleEventLog(std::function<int32_t()> frame) : frame(std::move(frame)) {}

// The frame is asked for at each event, so the callable given to the constructor must not be
// empty. A win on frame 120 reads "120 win".
void BattleEventLog::Note(const std::string& event) { events.push_back(std::to_string(frame()) + " " + event); }

// Each part begins with a space so that it can be appended straight to an event. A fighter lacking
// one of the components just lacks that part, and health is cut to a whole number: 99.7 shows as
// 99.
std::string BattleEventLog::At(const core::Entity& fighter) {
    std::string text;
    if (const auto* mediator = fighter.GetComponent<battle::CharacterMediatorComponent>())
        text += " x " + std::to_string(mediator->Position().x);
    if (const auto* health = fighter.GetComponent<battle::HealthComponent>())
        text += " hp " + std::to_string(static_cast<int>(health->CurHealth()));
    return text;
}

std::string BattleEventLog::Text() const {
    std::string text;
    for (const std::string& event : events) text += event + "\n";
    return text;
}

void BattleEventLog::Attach(dungeon::DungeonContext* context, dungeon::BattleField* field) {
    if (!context) return;
    platform::inject::InjectionBinder& binder = context->Injection();
    // Listening twice would double each event and count. The flags are not reset, so one log
    // follows one battle.
    if (!signalsHeard) {
        signalsHeard = true;
        binder.Get<battle::FinishSpawnMonsterSignal>()->AddListener([this](core::Entity* monster) {
            // A null monster is still logged, as "spawn ? ticket 0", and still counts as a spawn.
            const auto* id = monster ? monster->GetComponent<battle::MonsterIdEntityComponent>() : nullptr;
            Note("spawn " + (id ? id->ConfigId() : std::string("?")) + " ticket " +
                 std::to_string(monster ? TicketOf(*monster) : 0) + (monster ? At(*monster) : ""));
            ++spawns;
        });
        binder.Get<dungeon::OnEnterDungeonStageSignal>()->AddListener([this](int32_t stage) {
            Note("enter stage " + std::to_string(stage));
            stagesEntered.push_back(stage);
        });
        binder.Get<dungeon::OnDungeonStageClearSignal>()->AddListener(
            [this](int32_t stage) { Note("clear stage " + std::to_string(stage)); });
        binder.Get<dungeon::DungeonWinSignal>()->AddListener([this] {
            Note("win");
            won = true;
        });
        binder.Get<dungeon::DungeonFailedSignal>()->AddListener([this] {
            Note("failed");
            failed = true;
        });
        binder.Get<dungeon::OnDungeonStartSignal>()->AddListener([this, context] {
            Note("run start");
            started = true;
            // Runs after the event is noted and the flag is set, so the hook already sees the
            // battle as started.
            if (onRunStart) onRunStart(*context);
        });
    }
    const auto board = binder.TryGet<dungeon::DungeonService>();
    // The signals above need only the context, while deaths and gates also wait here for the
    // service, the field and its entity world.
    if (!board || !field || !field->entityWorld) return;
    if (!deathsHeard) {
        if (auto* damage = field->entityWorld->SystemManager().GetSystem<battle::DamageCalculationSystem>()) {
            // Set only once the system is found; setting it earlier would stop later calls from
            // looking for it.
            deathsHeard = true;
            damage->ListenToEntityDeath([this](core::Entity& entity) {
                // Fighters outside the enemy group are logged by tag and do not count as kills.
                if (entity.Group() != battle::BattleUtils::ENEMY_GROUP) {
                    Note("death of " + entity.Tag() + At(entity));
                    return;
                }
                Note("kill ticket " + std::to_string(TicketOf(entity)) + At(entity));
                ++kills;
            });
        }
    }
    if (!gatesHeard) {
        if (auto* model = board->GetEntry<dungeon::Dungeon*>(dungeon::DungeonService::Keys::DUNGEON_MONITOR)) {
            gatesHeard = true;
            model->ListenToGateCycle([this](int32_t gate, dungeon::GateCycle cycle) {
                Note("gate " + std::to_string(gate) + " " + helpers::EnumToString(cycle));
                // Every cycle reported is logged, but only an opening adds to the counter.
                if (cycle == dungeon::GateCycle::Opened) ++gatesOpened;
            });
        }
    }
}

}  // namespace dungeon_test
