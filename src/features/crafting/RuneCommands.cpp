/*
 * Carries out the player's rune requests against the current hero's inventory. Each Execute first
 * asks RuneCommandServices::For for the hero, inventory and rune table, then checks the request,
 * and changes the stacks or slots only after the checks pass. A sound and a success signal follow
 * the change. Combining and breaking down also go through PlayResult, which plays an effect while
 * input is blocked, then releases the input and opens the info popup. Optional parts such as
 * sounds, signals and the routine runner are tested for null before use.
 */
#include "features/crafting/RuneCommands.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <utility>

#include "av/sound/UISfx.h"
#include "config/economy/runes/RuneConfig.h"
#include "config/economy/runes/RuneUtils.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "core/routines/RoutineRunner.h"
#include "core/routines/Routines.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/setup/PopupCameraObject.h"
#include "features/crafting/RuneSignals.h"
#include "features/crafting/RuneStackOperations.h"
#include "helpers/EnumNames.h"
#include "helpers/Reason.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/render/ParticleSystem.h"
#include "services/currency/CurrencySignals.h"
#include "services/rewards/AddRewardParameter.h"
#include "skills/engine/status/HackToolsForEffector.h"
#include "ui/dialogs/DialogSignals.h"
#include "ui/effects/UIFx.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/CurrencyLogData.h"
#include "userdata/records/InventoryData.h"

namespace features {

using userdata::RuneRarity;
using userdata::RuneType;

namespace {

// The effect of that index under the camera's object at depth z, playing;
// nothing (logged) when it cannot be made.
void PlayEffect(const platform::inject::InjectionBinder& binder, int effectIndex, float z) {
    // Failures end here instead of in the calling routine, which still has to release the blocked
    // input after the effect. Without the catch, an exception from the scene or the effect would
    // skip that release.
    try {
        // A missing scene or resource loader ends the call quietly; only an exception is logged
        // here.
        const auto scene = binder.TryGet<platform::engine::Scene>();
        const auto resources = binder.TryGet<core::ResourcesLoader>();
        if (!scene || !resources) return;
        platform::engine::SceneObject& camera =
            dungeon::PopupCameraObject(*scene, *resources, helpers::PopupCamera::UI_3);
        platform::engine::SceneObject* effect = ui::InstantiateUIFx(binder, effectIndex, camera, 0, false);
        if (effect == nullptr) return;
        effect->GetTransform().SetLocalPosition({0.0f, 0.0f, z});
        // The effect's root need not carry the particles itself, so the first particle system
        // found is the one started. An empty handle leaves the effect placed but not started from
        // here.
        const platform::engine::ObjectHandle first = ui::FirstParticleSystem(*effect);
        if (platform::engine::SceneObject* object = first.Get())
            if (auto* particles = object->GetComponent<platform::render::ParticleSystem>()) particles->Play(true);
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("The rune effect {0} cannot play: {1}", effectIndex, failure.what()));
    }
}

// The made rune and the callback are taken by value, so the coroutine's frame keeps them across
// the wait. The binder is only a reference and must outlive the routine, since it is asked for
// signals after the wait.
core::Routine ResultRoutine(const platform::inject::InjectionBinder& binder, int effectIndex, float z,
                            userdata::Rune made, std::function<void()> first) {
    if (first) first();
    PlayEffect(binder, effectIndex, z);
    co_await core::WaitSeconds{RuneCommandServices::kEffectSeconds};
    // Input is released before the info popup is requested, so the popup does not open under the
    // block.
    if (const auto release = binder.TryGet<ui::HideBlockInputPopupSignal>()) release->Dispatch();
    if (const auto show = binder.TryGet<ShowViewRuneInfoPopupSignal>()) show->Dispatch(made);
}

}  // namespace

// The binder is kept by reference, so it must outlive these services. The routine runner may be
// null, a case PlayResult handles.
RuneCommandServices::RuneCommandServices(const platform::inject::InjectionBinder& binder)
    : equipment(binder), binder(binder), routines(binder.TryGet<core::RoutineRunner>()) {}

// The subject holds plain pointers and owns nothing, so each Execute fetches a fresh one instead
// of storing it. Callers test it once and can then use all three pointers without further null
// checks.
RuneCommandServices::Subject RuneCommandServices::For(std::string_view request) const {
    Subject subject;
    subject.hero = equipment.Hero(request);
    subject.inventory = subject.hero ? subject.hero->GetInventoryData() : nullptr;
    const auto table = equipment.configManager ? equipment.configManager->GetConfig<config::RuneConfig>() : nullptr;
    subject.runes = table.get();
    // Logs only when a hero was found but the inventory or table was not. A missing hero adds no
    // second message here.
    if (subject.hero != nullptr && !subject) core::DLog::LogError(fmt::format("No rune table or inventory to {0}", request));
    return subject;
}

// Each call needs a matching HideBlockInputPopupSignal, which both paths of PlayResult send. A
// command that blocks must therefore go on to PlayResult.
void RuneCommandServices::BlockInput() const {
    if (const auto block = binder.TryGet<ui::ShowBlockInputPopupSignal>()) block->Dispatch();
}

// Without a runner the effect and the wait are dropped, but the order stays the same: callback,
// release of the input, info popup. The callback must still run because it may dispatch the
// success signal or block the input.
void RuneCommandServices::PlayResult(int effectIndex, float z, userdata::Rune made, std::function<void()> first) const {
    if (!routines) {
        core::DLog::LogError("The rune commands have no routine runner: the made runes show at once");
        if (first) first();
        if (const auto release = binder.TryGet<ui::HideBlockInputPopupSignal>()) release->Dispatch();
        if (const auto show = binder.TryGet<ShowViewRuneInfoPopupSignal>()) show->Dispatch(made);
        return;
    }
    routines->StartRoutine(ResultRoutine(binder, effectIndex, z, std::move(made), std::move(first)), true);
}

CombineRuneCmd::CombineRuneCmd(const platform::inject::InjectionBinder& binder)
    : services(binder),
      consumeSoul(binder.TryGet<app::ConsumeSoulSignal>()),
      onSuccess(binder.TryGet<OnCombineRuneSuccessSignal>()) {}

// The requested number counts runes to make, not runes to spend. Too large a request is cut down
// to what the stack allows, while too few souls refuse the whole request with a tooltip.
void CombineRuneCmd::Execute(RuneType type, RuneRarity rarity, int32_t requested) {
    const RuneCommandServices::Subject subject = services.For("combine runes");
    if (!subject) return;
    userdata::MainCharacterData* hero = subject.hero;
    userdata::InventoryData* inventory = subject.inventory;
    const config::RuneConfig* table = subject.runes;
    // A reforge rune's combine cost has no rule.
    if (!config::RuneUtils::IsEquippableRune(type)) {
        core::DLog::LogError(fmt::format("A {0} rune is not combined", helpers::EnumToString(type)));
        return;
    }
    // The combination rule sits on the entry of the rarity being made, not the one being spent.
    // With no higher rarity to make, the request ends without a message.
    const config::RuneItemConfig* higher = config::RuneUtils::FindHigherRuneRarityItemConfig(type, rarity, *table);
    if (higher == nullptr) return;
    const int32_t requirement = higher->lowerRuneCombinationRequirement;
    // Integer division drops the remainder: with 10 runes and a requirement of 3, most is 3, so a
    // request for 5 makes 3. A requirement of zero or less gives 0, which avoids the division and
    // stops below.
    const int32_t most = requirement > 0 ? inventory->GetRuneCount(type, rarity) / requirement : 0;
    const int32_t amount = std::min(requested, most);
    if (amount < 1) return;
    const int32_t cost = config::RuneUtils::GetCombineRuneCost(type, rarity, amount, *table);
    if (hero->GetSoul() < cost) {
        services.equipment.Tell("NOT_ENOUGH_SOUL");
        return;
    }
    // The soul signal is handed to the operation, so this command does not dispatch the payment
    // itself. Dispatching it here as well would risk charging twice.
    const RuneStackChange change =
        RuneCombination(*table, *hero, type, rarity, RuneOperationSignals{consumeSoul.get(), nullptr}).Combine(amount);
    if (!change.success) return;
    if (services.equipment.effects) services.equipment.effects->PlaySfx(av::UISfx::COMBINE_RUNE);
    services.BlockInput();
    services.PlayResult(static_cast<int>(skills::EffectPathIndex::CombineRune), 1.0f,
                        userdata::Rune::WithInitialCount(0, amount, type, higher->RuneRarityValue()),
                        [signal = onSuccess] {
                            if (signal) signal->Dispatch();
                        });
}

DisassembleRuneCommand::DisassembleRuneCommand(const platform::inject::InjectionBinder& binder)
    : services(binder), onSuccess(binder.TryGet<OnDisassembleRuneSuccessSignal>()) {}

// Like combining, this cuts the request down to the stack, but it asks for no souls.
void DisassembleRuneCommand::Execute(RuneType type, RuneRarity rarity, int32_t requested) {
    const RuneCommandServices::Subject subject = services.For("break runes down");
    if (!subject) return;
    userdata::MainCharacterData* hero = subject.hero;
    userdata::InventoryData* inventory = subject.inventory;
    const config::RuneConfig* table = subject.runes;
    const config::RuneItemConfig* own = table->FindRuneItemConfig(type, rarity);
    const config::RuneItemConfig* lower = config::RuneUtils::FindLowerRuneRarityItemConfig(type, rarity, *table);
    // Both rows are needed: the rune's own gives the yield per rune, the lower one gives the
    // rarity of the result. A rune with no lower rarity stops here.
    if (own == nullptr || lower == nullptr) return;
    const int32_t amount = std::min(requested, inventory->GetRuneCount(type, rarity));
    if (amount < 1) return;
    // The yield is the operation's own, which refuses one past the 32-bit range.
    const int64_t yield = int64_t{amount} * own->lowerRuneDisassemblingRate;
    const RuneStackChange change = RuneDisassembling(*table, *hero, type, rarity).Disassemble(amount);
    if (!change.success) return;
    if (services.equipment.effects) services.equipment.effects->PlaySfx(av::UISfx::DISASSEMBLE_RUNE);
    // Listeners hear of the break-down before the input is blocked and the effect starts;
    // combining blocks first and sends its success signal from the callback.
    if (onSuccess) onSuccess->Dispatch();
    services.PlayResult(static_cast<int>(skills::EffectPathIndex::DisassembleRune), 3.0f,
                        userdata::Rune::WithInitialCount(0, static_cast<int32_t>(yield), type, lower->RuneRarityValue()),
                        [&services = services] { services.BlockInput(); });
}

SellRuneCmd::SellRuneCmd(const platform::inject::InjectionBinder& binder)
    : services(binder),
      addReward(binder.TryGet<app::AddRewardFromItemInfoSignal>()),
      onSuccess(binder.TryGet<OnSellRuneSuccessSignal>()) {}

void SellRuneCmd::Execute(userdata::Rune rune, int32_t quantity) {
    const RuneCommandServices::Subject subject = services.For("sell runes");
    if (!subject) return;
    userdata::InventoryData* inventory = subject.inventory;
    const config::RuneConfig* table = subject.runes;
    if (quantity < 1) return;
    // The stack must cover the full requested quantity; a larger request is refused, not reduced.
    if (inventory->GetRuneCount(rune.type, rune.rarity) < quantity) return;
    // The count in the passed rune is a second limit. With 10 in the stack, a quantity of 5 and a
    // passed count of 3, 3 are sold, and the price is worked out for those 3.
    const int32_t amount = std::min(quantity, rune.count());
    const int32_t price = config::RuneUtils::GetRuneSellPrice(rune.type, rune.rarity, amount, *table);
    // Removal comes before payment, so a failed removal pays nothing.
    if (!inventory->RemoveRune(rune.type, rune.rarity, amount, userdata::ConsumeRuneReason::Sell)) {
        services.equipment.Tell("RUNE_NOT_FOUND");
        return;
    }
    if (services.equipment.effects) services.equipment.effects->PlaySfx(av::UISfx::SELL_RUNE);
    if (addReward)
        addReward->Dispatch(std::make_shared<app::AddRewardParameter>(
            std::vector<std::shared_ptr<const userdata::ItemInfo>>{
                std::make_shared<const userdata::ItemInfo>(userdata::ItemType::Soul, price, 1)},
            [] {}, true, "", userdata::RewardReason::SellRune));
    if (onSuccess) onSuccess->Dispatch();
}

EquipRuneToSlotCmd::EquipRuneToSlotCmd(const platform::inject::InjectionBinder& binder)
    : services(binder), onSuccess(binder.TryGet<OnEquipRuneSuccessSignal>()) {}

void EquipRuneToSlotCmd::Execute(userdata::EquipmentCollectData piece, userdata::Rune rune) {
    const RuneCommandServices::Subject subject = services.For("slot a rune");
    if (!subject) return;
    userdata::InventoryData* inventory = subject.inventory;
    // The passed piece serves only for its id; the slots are read from the inventory's own record,
    // which may have changed since the request was sent.
    const userdata::EquipmentCollectData* own = inventory->GetEquipmentCollectData(piece.collectID);
    if (own == nullptr) {
        core::DLog::LogError(fmt::format("Piece {0} is no longer owned: no rune slotted", piece.collectID));
        return;
    }
    // -1 means no empty slot found yet, and the loop stops at the first one. With slots filled,
    // empty, empty the result is 1; a piece without slots keeps -1 and gets the tooltip.
    int32_t slot = -1;
    for (std::size_t i = 0; i < own->runeSlots.size() && slot < 0; ++i)
        if (own->runeSlots[i].IsEmpty()) slot = static_cast<int32_t>(i);
    if (slot < 0) {
        services.equipment.Tell("EQUIPMENT_DOES_NOT_HAVE_EMPTY_SLOT");
        return;
    }
    inventory->EquipRuneSlotOfEquipment(*own, slot, rune.type, rune.rarity);
    if (services.equipment.effects) services.equipment.effects->PlaySfx(av::UISfx::EQUIP_RUNE);
    if (onSuccess) onSuccess->Dispatch();
}

UnEquipRuneCmd::UnEquipRuneCmd(const platform::inject::InjectionBinder& binder)
    : services(binder),
      consumeSoul(binder.TryGet<app::ConsumeSoulSignal>()),
      onSuccess(binder.TryGet<OnUnEquipRuneSuccessSignal>()) {}

void UnEquipRuneCmd::Execute(userdata::EquipmentCollectData piece, int32_t slot) {
    const RuneCommandServices::Subject subject = services.For("take a rune out");
    if (!subject) return;
    userdata::MainCharacterData* hero = subject.hero;
    userdata::InventoryData* inventory = subject.inventory;
    const config::RuneConfig* table = subject.runes;
    const userdata::EquipmentCollectData* own = inventory->GetEquipmentCollectData(piece.collectID);
    // An unowned piece and an unknown slot index both give null and end quietly, whereas an
    // existing but empty slot is logged.
    const userdata::RuneSlot* held = own ? own->FindRuneSlot(slot) : nullptr;
    if (held == nullptr) return;
    if (held->IsEmpty()) {
        core::DLog::LogError(fmt::format("Slot {0} of piece {1} holds no rune to take out", slot, piece.collectID));
        return;
    }
    // The price depends on the rune still in the slot, so it is read before the slot is emptied.
    const int32_t price =
        config::RuneUtils::GetUnequipRunePrice(held->CurrentEquippedRuneType(), held->CurrentEquippedRuneRarity(), *table);
    if (hero->GetSoul() < price) {
        services.equipment.Tell("NOT_ENOUGH_SOUL");
        return;
    }
    // The stack must take the rune back before the souls go.
    inventory->CheckIfRunesHaveEnoughStorage(*own, slot);
    if (consumeSoul) consumeSoul->Dispatch(price, "", helpers::Reason::UnEquipRune);
    inventory->UnequipRuneSlotOfEquipment(*own, slot);
    if (services.equipment.effects) services.equipment.effects->PlaySfx(av::UISfx::UNEQUIP_RUNE);
    if (onSuccess) onSuccess->Dispatch();
}

}  // namespace features
