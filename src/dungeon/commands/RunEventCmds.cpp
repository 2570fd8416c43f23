/*
 * Three commands react to events during a run: the start spawns the hero's entrance effect and
 * hands over to the mode's start logic, a used ancient skill adds a charge to the equipped piece
 * that carries it, and a bonus purchase grants a list of items once it is paid for. Each checks
 * its services on construction, so the Execute methods use them without testing again. Services
 * fetched with TryGet may come back null, and those same checks then reject them by name.
 */
#include "dungeon/commands/RunEventCmds.h"

#include <memory>
#include <string_view>

#include "battle/effects/BattleEffects.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "config/heroes/SkillConfigId.h"
#include "core/DLog.h"
#include "core/NotNullReference.h"
#include "core/ecs/Entity.h"
#include "dungeon/mode/BattleModeParts.h"
#include "dungeon/mode/IBattleModeLogic.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "dungeon/ports/RewardGrantsPort.h"
#include "dungeon/ports/VideoPointPurchasesPort.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/BattleField.h"
#include "dungeon/setup/BattleFighterParts.h"
#include "platform/inject/InjectionBinder.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/EquipmentCollectData.h"

namespace dungeon {

namespace {

// The id of a piece's first ancient skill; -1 when it has none.
int32_t AncientSkillId(const userdata::EquipmentCollectData& relic) {
    const auto& skills = relic.configId.ancientSkills;
    return skills.empty() ? -1 : skills.front().id;
}

}  // namespace

// The checks read the member, not the parameter, which has already been moved from.
OnDungeonStartCmd::OnDungeonStartCmd(Services services) : services_(std::move(services)) {
    core::NotNullReference::Check(services_.battleModeLogic, "BattleModeLogic");
    core::NotNullReference::Check(services_.board, "DungeonService");
    core::NotNullReference::Check(services_.effectTable, "HackToolsForEffector");
    core::NotNullReference::Check(services_.spawnEffect, "spawnEffect");
}

OnDungeonStartCmd::OnDungeonStartCmd(const platform::inject::InjectionBinder& binder)
    : OnDungeonStartCmd([&binder] {
          BattleField* field = binder.Get<BattleField>().get();
          SpawnEffect spawn = [field](const std::string& path, platform::engine::Vector3 position) {
              // The fighter parts are looked up when the effect is spawned, not when the command
              // is built, so the command can be created before they exist.
              core::NotNullReference::Check(field->fighterParts, "BattleFighterParts");
              field->fighterParts->Effects().SpawnEffect(path, position,
                                                         [](bool, platform::engine::SceneObject*) {});
          };
          return Services{binder.Get<IBattleModeLogic>().get(), binder.Get<DungeonService>().get(),
                          binder.TryGet<skills::HackToolsForEffector>().get(), std::move(spawn)};
      }()) {}

skills::EffectPathIndex OnDungeonStartCmd::GetEffect(int32_t groupId) {
    using skills::EffectPathIndex;
    switch (groupId) {
        case 2: return EffectPathIndex::Char_2_SpawnFx;
        case 3: return EffectPathIndex::Char_3_SpawnFx;
        case 4: return EffectPathIndex::Char_4_SpawnFx;
        case 5: return EffectPathIndex::Char_5_SpawnFx;
        // Group 1 and every unlisted group share this effect: 3 gives Char_3_SpawnFx, while 0 or 9
        // gives Char_1_SpawnFx.
        default: return EffectPathIndex::Char_1_SpawnFx;
    }
}

void OnDungeonStartCmd::Execute() {
    // The effect comes first, so a missing hero or mediator throws before the mode's start logic
    // has run.
    SpawnFx();
    services_.battleModeLogic->GetDungeonStartLogic()->OnDungeonStart();
}

void OnDungeonStartCmd::SpawnFx() {
    auto* hero = services_.board->GetEntry<core::Entity*>(DungeonService::Keys::MAIN_CHARACTER);
    core::NotNullReference::Check(hero, "MAIN_CHARACTER");
    const auto* mediator = hero->GetComponent<battle::CharacterMediatorComponent>();
    core::NotNullReference::Check(mediator, "CharacterMediatorComponent");
    // The effect is chosen by the group in the mode's character data, while its position comes
    // from the hero entity on the blackboard.
    const int32_t groupId = services_.battleModeLogic->MainCharacterData().groupId;
    services_.spawnEffect(services_.effectTable->GetEffectPath(GetEffect(groupId)), mediator->Position());
}

OnUsedAncientSkillCmd::OnUsedAncientSkillCmd(HeroInventory* inventory) : inventory_(inventory) {
    core::NotNullReference::Check(inventory_, "HeroInventory");
}

OnUsedAncientSkillCmd::OnUsedAncientSkillCmd(const platform::inject::InjectionBinder& binder)
    : OnUsedAncientSkillCmd(binder.TryGet<HeroInventory>().get()) {}

void OnUsedAncientSkillCmd::Execute(OnUsedAncientSkillParams params) {
    // The incoming id is a config id; it is reduced to its skill id so that it can be compared
    // with the one stored on the piece.
    const int32_t usedSkill = config::SkillConfigId(params.skillId).SkillId();
    for (userdata::EquipmentCollectData* relic : inventory_->GetEquippedAncients()) {
        if (AncientSkillId(*relic) != usedSkill) continue;
        // The charge is written straight to the inventory's own record through the pointer. Only
        // the first match is charged, even if two equipped pieces carry the same skill; a piece's
        // second or later ancient skill is not considered.
        ++relic->usedCharge;
        return;
    }
    // Also reached when no ancient piece is equipped; no charge changes.
    core::DLog::LogError("Ancient doesn't exist");
}

ReceiveX2ItemCmd::ReceiveX2ItemCmd(Services services) : services_(std::move(services)) {
    core::NotNullReference::Check(services_.purchases, "VideoPointPurchases");
    core::NotNullReference::Check(services_.rewards, "RewardGrants");
    core::NotNullReference::Check(services_.onReceiveX2Item, "OnReceiveX2ItemSignal");
}

ReceiveX2ItemCmd::ReceiveX2ItemCmd(const platform::inject::InjectionBinder& binder)
    : ReceiveX2ItemCmd(Services{binder.TryGet<VideoPointPurchases>(), binder.TryGet<RewardGrants>(),
                                binder.Get<OnReceiveX2ItemSignal>()}) {}

void ReceiveX2ItemCmd::Execute(ItemInfoList itemInfos) {
    // Returning before the purchase means that an empty list costs no video points.
    if (itemInfos.empty()) return;
    // The local copy lets the callback own the services instead of capturing this, so it can still
    // run after the command has been destroyed.
    const Services services = services_;
    services.purchases->PurchaseWithVideoPoints(
        kVideoPointPrice, helpers::Reason::ItemBonus, [services, items = std::move(itemInfos)] {
            // Nothing is granted unless the purchase invokes this callback. The reward is added
            // before the signal, so its listeners are told only after the grant call has returned.
            services.rewards->AddRewardFromItemInfo(
                AddRewardParameter{items, [] {}, true, std::string(), userdata::RewardReason::DungeonX2Item});
            services.onReceiveX2Item->Dispatch();
        });
}

}  // namespace dungeon
