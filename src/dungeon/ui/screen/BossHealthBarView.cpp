/*
 * Shows a boss's name and health from its spawn on. OnSpawnMonster starts tracking the entity, and
 * TrackHp then reads its health again each frame.
 */
#include "dungeon/ui/screen/BossHealthBarView.h"

#include "battle/BattleUtils.h"
#include "battle/damage/HealthComponent.h"
#include "core/ecs/Entity.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Label.h"

namespace dungeon {

void BossHealthBarView::OnViewAwake() {
    links.Resolve(Owner());
    if (assets != nullptr) bar.MakeStatusIcons(*assets);
}

void BossHealthBarView::OnRegister() { Owner().SetActive(false); }

void BossHealthBarView::OnSpawnMonster(core::Entity* spawned) {
    // Ordinary monsters end here, so they neither show the bar nor replace the tracked boss.
    if (spawned == nullptr || spawned->Tag() != battle::BattleUtils::BOSS_TAG) return;
    Owner().SetActive(true);
    entity.Track(board, *spawned);
    if (platform::engine::SceneObject* object = lb_name.Get())
        if (auto* label = object->GetComponent<platform::ui::Label>()) label->text = FighterDisplayName(*spawned);
    TrackHp();
}

void BossHealthBarView::TrackHp() {
    core::Entity* boss = entity.Get();
    const auto* health = boss != nullptr ? boss->GetComponent<battle::HealthComponent>() : nullptr;
    // Once the boss is gone the bar keeps its last value; nothing here hides it.
    if (health == nullptr) return;
    bar.ShowHealth(health->CurHealth() / health->MaxHpForDisplay());
}

}  // namespace dungeon
