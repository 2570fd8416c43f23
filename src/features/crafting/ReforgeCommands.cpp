/*
 * Runs a rune reforge in two commands. The first checks the request, has the price paid, then
 * rolls a candidate, uses up the rune and sends old piece and candidate to the result popup. The
 * inventory keeps the old piece until the second command, run for a candidate that is taken, swaps
 * it in. Payment goes through a signal with a callback, so the first command looks up its subject,
 * piece and rules again once that callback runs. Rolling borrows the engine's shared generator,
 * which is seeded before the roll and reseeded after it.
 */
#include "features/crafting/ReforgeCommands.h"

#include <fmt/format.h>

#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "av/sound/UISfx.h"
#include "config/economy/drops/AbsCharacterGenerateEquipmentLogic.h"
#include "config/economy/runes/RuneUtils.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "dungeon/ports/QuestMetricsPort.h"
#include "features/achievement/AchievementListeners.h"
#include "features/crafting/ReforgeUtils.h"
#include "features/shop/CheckAndConsumeResourcesToPurchaseCmd.h"
#include "helpers/EnumNames.h"
#include "helpers/FeatureUtils.h"
#include "helpers/Reason.h"
#include "helpers/TimeUtils.h"
#include "helpers/utils/RandomUtils.h"
#include "platform/engine/Random.h"
#include "platform/inject/InjectionBinder.h"
#include "services/analytics/Metric.h"
#include "services/state/RandomSeedStore.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/CurrencyLogData.h"
#include "userdata/records/InventoryData.h"

namespace features {

namespace {

// The reforge rules over the command's tables; none (logged) without them.
std::optional<ReforgeUtils> ReforgeRulesFor(const RuneCommandServices& services) {
    std::optional<ReforgeUtils> utils;
    if (services.equipment.configManager) utils = ReforgeUtils::Of(*services.equipment.configManager);
    if (!utils) core::DLog::LogError("No reforge tables or hero generator: the reforge is not made");
    return utils;
}

// The candidate of a roll: a copy of the piece with the new identity; a
// socket candidate's slots rebuilt empty.
userdata::EquipmentCollectData CreateReforgedEquipment(const ReforgeUtils& utils,
                                                       const userdata::EquipmentCollectData& piece,
                                                       config::ReforgeType kind) {
    userdata::EquipmentCollectData candidate = ReforgeUtils::CloneEquipment(piece);
    // Draws from the engine's shared generator, so the caller has to seed it first.
    candidate.configId =
        utils.GetGenerator().ReforgeGenerate(kind, piece.configId, platform::engine::EngineRandom());
    if (kind == config::ReforgeType::REFORGE_SOCKET) candidate.ResetRuneSlots();
    return candidate;
}

}  // namespace

// Signals and metric are optional: an unbound one stays null and is tested before use.
ReforgeEquipmentWithRuneCmd::ReforgeEquipmentWithRuneCmd(const platform::inject::InjectionBinder& binder)
    : services(binder),
      purchase(binder.TryGet<CheckAndConsumeResourcesToPurchaseSignal>()),
      metric(binder.TryGet<::services::Metric>()),
      onSuccessSignal(binder.TryGet<OnReforgeEquipmentWithRuneSuccessSignal>()),
      showResult(binder.TryGet<ShowReforgeResultConfirmPopupSignal>()) {}

// Skill-level reforges rule out keeping the old piece, whatever the player has unlocked.
bool ReforgeEquipmentWithRuneCmd::IsEnableKeep(config::ReforgeType reforgeType) {
    return reforgeType != config::ReforgeType::REFORGE_SKILL_LEVEL &&
           helpers::FeatureUtils::IsUnlockedForPlayer(helpers::FeatureName::ReforgeKeep);
}

// Refusals come first and payment last, so a request turned down here costs nothing. The roll
// itself is left to Reforge.
void ReforgeEquipmentWithRuneCmd::Execute(userdata::EquipmentCollectData equipmentCollectData, userdata::Rune rune) {
    const RuneCommandServices::Subject subject = services.For("reforge a piece");
    if (!subject) return;
    if (config::RuneUtils::ToReforgeType(rune.type) == config::ReforgeType::Undefined) {
        core::DLog::LogError(fmt::format("A {0} rune does not reforge", helpers::EnumToString(rune.type)));
        return;
    }
    // The argument is the sender's copy; price and refusal are judged on the piece the inventory
    // holds now.
    const userdata::EquipmentCollectData* own = subject.inventory->GetEquipmentCollectData(equipmentCollectData.collectID);
    if (own == nullptr) {
        core::DLog::LogError(fmt::format("Piece {0} is no longer owned: not reforged", equipmentCollectData.collectID));
        return;
    }
    const std::optional<ReforgeUtils> utils = ReforgeRulesFor(services);
    if (!utils) return;
    // The tab's rules hold here too, so that no souls go without a result.
    if (subject.inventory->GetRuneCount(rune.type, rune.rarity) < runeConsumeQuantity) {
        services.equipment.Tell("RUNE_NOT_FOUND");
        return;
    }
    if (const char* refusal = utils->RefusalOf(*own, rune.type)) {
        services.equipment.Tell(refusal);
        return;
    }
    const int32_t price = utils->GetReforgePrice(*own, rune.type);
    // Keeps the command alive until the purchase calls back, so it has to be owned by a
    // shared_ptr.
    const auto self = std::static_pointer_cast<ReforgeEquipmentWithRuneCmd>(shared_from_this());
    // The callback carries the id rather than the pointer, as the inventory may change before it
    // runs.
    const int32_t collectId = own->collectID;
    auto reforge = [self, collectId, rune] { self->Reforge(collectId, rune); };
    // A price of zero or less skips the purchase and reforges at once.
    if (price < 1) {
        reforge();
    } else if (purchase) {
        purchase->Dispatch(config::Currency::Soul, price, std::move(reforge), helpers::Reason::ReforgeEquipment);
    } else {
        core::DLog::LogError("No purchase command to pay a reforge");
    }
}

// Runs directly for a free reforge or as the purchase's callback, so nothing found by Execute is
// assumed to hold still.
void ReforgeEquipmentWithRuneCmd::Reforge(int32_t collectId, userdata::Rune rune) {
    const RuneCommandServices::Subject subject = services.For("reforge a piece");
    if (!subject) return;
    userdata::EquipmentCollectData* own = subject.inventory->GetEquipmentCollectData(collectId);
    const std::optional<ReforgeUtils> utils = ReforgeRulesFor(services);
    if (own == nullptr || !utils) return;
    const config::ReforgeType kind = config::RuneUtils::ToReforgeType(rune.type);

    // The seed comes from the hero's reforge seed data under a key of piece and rune type, so
    // earlier draws elsewhere in the game do not sway the result.
    helpers::Utils::InitRandomSeed(app::GetReforgeRandomSeedData(subject.hero->GetRandomSeedData())
                                       .GetRandomSeed(app::ReforeRandomSeedkey(collectId, rune.type)));
    std::optional<userdata::EquipmentCollectData> candidate;
    // A failed roll is caught here so that the reseeding below still happens.
    try {
        candidate = CreateReforgedEquipment(*utils, *own, kind);
    } catch (const std::exception& error) {
        core::DLog::LogError(fmt::format("The reforge of piece {0} failed: {1}", collectId, error.what()));
    }
    // Puts the shared generator back on a clock seed; otherwise later draws would continue the
    // reforge's sequence. It precedes the candidate check to cover failures too.
    helpers::Utils::InitRandomSeed(helpers::TimeUtils::CurrentTimeInSecond());
    if (!candidate) return;

    // The rune goes only once a candidate exists, so a failed roll leaves it in its stack. The
    // count is tested first, and RemoveRune is not called when there are too few.
    if (subject.inventory->GetRuneCount(rune.type, rune.rarity) < runeConsumeQuantity ||
        !subject.inventory->RemoveRune(rune.type, rune.rarity, runeConsumeQuantity,
                                       userdata::ConsumeRuneReason::Reforge)) {
        services.equipment.Tell("RUNE_NOT_FOUND");
        return;
    }
    // The candidate was cloned before this point, so both are counted: whichever piece the player
    // ends up with carries this reforge.
    own->AddReforgeCount();
    candidate->AddReforgeCount();
    if (services.equipment.achievementLogic)
        achievement::EquipmentReforgeListener(*services.equipment.achievementLogic).OnReforge();
    if (metric) {
        metric->SendCoreLoopReforgeBegin(*subject.hero, helpers::EnumToString(kind),
                                         helpers::EnumToString(candidate->configId.EquipmentType),
                                         helpers::EnumToString(candidate->configId.Rarity));
    }
    if (services.equipment.effects) services.equipment.effects->PlaySfx(av::UISfx::EQUIP_RUNE);
    if (onSuccessSignal) onSuccessSignal->Dispatch();
    // Old piece and candidate travel together, and the confirm command later finds the owned piece
    // by the original's collect id.
    if (showResult) showResult->Dispatch(ShowReforgeResultConfirmParameter{*own, *candidate, kind, IsEnableKeep(kind)});
}

ReforgeConfirmTakeNewEquipmentCmd::ReforgeConfirmTakeNewEquipmentCmd(const platform::inject::InjectionBinder& binder)
    : services(binder),
      metric(binder.TryGet<::services::Metric>()),
      confirmedSignal(binder.TryGet<OnReforgeResultConfirmedSignal>()) {}

// Puts the candidate in the old piece's place. Returning the runes comes before the swap, because
// the old slots are gone afterwards.
void ReforgeConfirmTakeNewEquipmentCmd::Execute(ReforgeConfirmTakeNewEquipmentParameter parameter) {
    const RuneCommandServices::Subject subject = services.For("take a reforged piece");
    if (!subject) return;
    const int32_t collectId = parameter.originalEquipment.collectID;
    const userdata::EquipmentCollectData* own = subject.inventory->GetEquipmentCollectData(collectId);
    if (own == nullptr) {
        core::DLog::LogError(fmt::format("Piece {0} is no longer owned: the reforged piece is not taken", collectId));
        return;
    }
    // A socket candidate has its slots rebuilt empty, so the old runes would vanish with the swap.
    // Other kinds keep the cloned slots and need no return.
    if (parameter.reforgeType == config::ReforgeType::REFORGE_SOCKET && own->HasNotEmptyRuneSlot()) {
        // The old slots' runes go back to their stacks, all or none.
        try {
            // Throws when the stacks lack room; checking before unequipping leaves the piece
            // untouched on refusal.
            subject.inventory->CheckIfRunesHaveEnoughStorage(*own);
        } catch (const core::InvalidOperationError& error) {
            core::DLog::LogError(error.what());
            services.equipment.Tell("RUNE_STORAGE_FULL");
            return;
        }
        subject.inventory->UnequipRuneSlotsOfEquipment(*own);
    }
    // A refused swap ends here, so neither the metric nor the confirmed signal reports a piece
    // that was not taken.
    if (!subject.inventory->ReplaceEquipment(collectId, parameter.reforgedEquipment)) return;
    if (metric) {
        metric->SendCoreLoopReforgeEnd(*subject.hero, helpers::EnumToString(parameter.reforgeType),
                                       helpers::EnumToString(parameter.reforgedEquipment.configId.EquipmentType),
                                       helpers::EnumToString(parameter.reforgedEquipment.configId.Rarity), "Take");
    }
    if (confirmedSignal) confirmedSignal->Dispatch();
}

}  // namespace features
