/*
 * Turns the calls and signals of a won run into text lines in one shared log, and wires everything
 * that produces them into an injection binder. The rig's constructor fills the run record, the
 * board and the play state, binds the recording services, attaches listeners to the win signals
 * and finally registers a save controller over a temporary folder. Code under test takes its
 * services from the binder, and the test then compares the log's lines and their order.
 */
#include "support/dungeon/WinBookingRig.h"

#include <filesystem>

#include "battle/DungeonBlackBoardName.h"
#include "core/Service.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/signals/DeathSignals.h"
#include "dungeon/signals/WinSignals.h"
#include "helpers/EnumNames.h"
#include "platform/engine/PersistentFolder.h"
#include "userdata/UserData.h"

namespace dungeon_test {

void RecordingWorldMapProgress::ClearDungeonAndUnLockNextDungeon(int32_t nodeId, int32_t star) {
    calls.push_back("progress " + std::to_string(nodeId) + " " + std::to_string(star));
}

void RecordingWorldMapProgress::UpdateLoseProgress(int32_t nodeId) { calls.push_back("lose " + std::to_string(nodeId)); }

// Two items shown in a popup give "rewards 2", then the source, the reason and "popup". The line
// holds the number of items only; the items themselves go to granted.
void RecordingRewardGrants::AddRewardFromItemInfo(dungeon::AddRewardParameter parameter) {
    calls.push_back("rewards " + std::to_string(parameter.ItemInfos.size()) + " " + parameter.source + " " +
                    std::string(helpers::EnumToString(parameter.rewardReason)) + (parameter.showPopup ? " popup" : ""));
    for (auto& item : parameter.ItemInfos) granted.push_back(item);
    // Runs the caller's callback within this call, after the line and the items are stored, so
    // anything the callback logs comes after the grant. A grant without a callback is accepted.
    if (parameter.finish) parameter.finish();
}

void RecordingWinPlayState::SetEnableNotiAskForRate(bool enable) { calls.push_back(enable ? "ask rate" : "no ask rate"); }

void RecordingWinPlayState::SetEnableNotiAskForSave(bool enable) { calls.push_back(enable ? "ask save" : "no ask save"); }

void RecordingWinPlayState::SetNewFloorUnlock(int32_t floor) { calls.push_back("new floor " + std::to_string(floor)); }

// The question is logged before it is answered, so a refused feature leaves a line too. Only
// PiggyBank can be true, and only while the flag is set.
bool RecordingFeatureUnlocks::IsUnlockFeature(helpers::FeatureName featureName) {
    calls.push_back("feature " + std::string(helpers::EnumToString(featureName)));
    return featureName == helpers::FeatureName::PiggyBank && piggyBankUnlocked;
}

std::optional<dungeon::PiggyBankItem> TablePiggyBankConfig::GetPiggyBankItem(userdata::PiggyBankType type,
                                                                             int32_t purchasedCount) {
    // Needs an exact match of type and count, and the first match wins. With levels for counts 0
    // and 1 of a type, count 1 finds the second, and count 2 finds nothing.
    for (const dungeon::PiggyBankItem& level : levels)
        if (level.type == type && level.useProductWithPurchasedCount == purchasedCount) return level;
    return std::nullopt;
}

void RecordingNotices::AddToQueue(dungeon::QuestUnlockNotifyParameter parameter) {
    // Any type other than CRYSTAL is written as SOUL.
    calls.push_back(std::string("notice ") +
                    (parameter.item.type == userdata::PiggyBankType::CRYSTAL ? "CRYSTAL " : "SOUL ") +
                    std::to_string(parameter.soulSaved));
}

void RecordingSeasonalEvents::UpdateWarKillQuest(config::BattleMode mode, config::ScenarioDifficulty difficulty,
                                                 int32_t bonusValue) {
    calls.push_back("war " + std::string(helpers::EnumToString(mode)) + " " +
                    std::string(helpers::EnumToString(difficulty)) + " " + std::to_string(bonusValue));
}

// Echoes the requested id in the result, so a test can tell from a granted piece which id was
// rolled. It never returns an empty optional, and neither does the rune version, which carries its
// id as the count.
std::optional<userdata::EquipmentConfigId> EchoRandomRewards::GenerateEquipment(int32_t randomEquipmentId) {
    userdata::EquipmentConfigId piece;
    piece.visualId = randomEquipmentId;
    return piece;
}

std::optional<userdata::Rune> EchoRandomRewards::GenerateRandomRune(int32_t randomRuneId) {
    userdata::Rune rune;
    rune.SetCount(randomRuneId);
    return rune;
}

// The tables are built in the initializer list because the record below is made from them.
WinBookingRig::WinBookingRig(int32_t node, int32_t shardRate) : tables(shardRate) {
    record = tables.Record(node);
    // The board receives a raw pointer; the rig's record member keeps the ownership.
    board->SetEntry(battle::DungeonBlackBoardName::DUNGEON_DATA_MANAGER, record.get());
    playState->configManager = tables.configs;
    // The same node the record was made for, so code that asks either one gets the same dungeon.
    playState->adventureDungeonEnter = node;
    binder.Bind<dungeon::DungeonService>().ToValue(board);
    binder.Bind<dungeon::GameStaticData>().ToValue(playState);
    binder.Bind<dungeon::RewardGrants>().ToValue(rewards);
    binder.Bind<dungeon::WinPlayState>().ToValue(winPlayState);
    binder.Bind<dungeon::FeatureUnlocks>().ToValue(features);
    binder.Bind<dungeon::PiggyBankConfig>().ToValue(piggyBanks);
    binder.Bind<dungeon::SeasonalEvents>().ToValue(events);
    binder.Bind<dungeon::CharacterLevelUpCacheData>().ToValue(levelUps);
    binder.Bind<dungeon::TombstoneSouls>().ToValue(tombstones);
    binder.Bind<dungeon::Metric>().ToValue(metric);
    binder.Bind<dungeon::AchievementLogic>().ToValue(achievements);
    binder.Bind<platform::engine::TimeSource>().ToValue(time);
    // The doubles made in place here have no member in the rig: a test sees them only through
    // their lines in the log, or by asking the binder.
    binder.Bind<dungeon::WorldMapProgress>().ToValue(std::make_shared<RecordingWorldMapProgress>(calls));
    binder.Bind<dungeon::QuestUnlockNotifyManager>().ToValue(std::make_shared<RecordingNotices>(calls));
    binder.Bind<dungeon::DungeonCompleteListener>().ToValue(std::make_shared<RecordingCompletion>(calls));
    binder.Bind<dungeon::DailyQuestLogic>().ToValue(
        std::make_shared<RecordingMetricPort<dungeon::DailyQuestLogic>>(calls, "daily"));
    binder.Bind<dungeon::CampaignLogic>().ToValue(
        std::make_shared<RecordingMetricPort<dungeon::CampaignLogic>>(calls, "campaign"));
    binder.Bind<dungeon::RandomRewards>().ToValue(std::make_shared<EchoRandomRewards>());

    auto soul = std::make_shared<dungeon::AddCharacterSoulSignal>();
    // The tombstone mark is read when the signal is dispatched, so it appears only if the flag was
    // set before the souls were added.
    soul->AddListener([this](int32_t value, const std::string& source, userdata::RewardReason reason) {
        calls.push_back("soul " + std::to_string(value) + " " + source + " " +
                        std::string(helpers::EnumToString(reason)) +
                        (winPlayState->collectedSoulFromTombstone ? " tombstone" : ""));
    });
    binder.Bind<dungeon::AddCharacterSoulSignal>().ToValue(soul);
    auto exp = std::make_shared<dungeon::AddCharacterExpSignal>();
    exp->AddListener([this](int32_t value) { calls.push_back("exp " + std::to_string(value)); });
    binder.Bind<dungeon::AddCharacterExpSignal>().ToValue(exp);
    auto mask = std::make_shared<dungeon::SetEnableWarningMaskSignal>();
    mask->AddListener([this](bool on) { calls.push_back(on ? "mask on" : "mask off"); });
    binder.Bind<dungeon::SetEnableWarningMaskSignal>().ToValue(mask);
    auto effect = std::make_shared<dungeon::ShowDungeonWinEffectSignal>();
    // Besides the line, the arguments are kept for a test to inspect; a second win effect replaces
    // them. The cinematic data is read for the line first, so it must not be null.
    effect->AddListener([this](std::shared_ptr<dungeon::DungeonWinParameter> parameter,
                               std::shared_ptr<const dungeon::DungeonWinCinematicData> cinematic) {
        calls.push_back(std::string("win effect") + (cinematic->enableSlowMotion ? " slow motion" : ""));
        lastEffectParameter = std::move(parameter);
        lastCinematic = std::move(cinematic);
    });
    binder.Bind<dungeon::ShowDungeonWinEffectSignal>().ToValue(effect);
    auto quest = std::make_shared<dungeon::UpdateFirstAnniversaryQuestProgressSignal>();
    quest->AddListener([this](dungeon::QuestType type, int32_t amount) {
        calls.push_back("quest " + std::to_string(static_cast<int32_t>(type)) + " " + std::to_string(amount));
    });
    binder.Bind<dungeon::UpdateFirstAnniversaryQuestProgressSignal>().ToValue(quest);
    // No listener is attached here, so the popup signal leaves no line in the log.
    binder.Bind<dungeon::ShowDungeonWinPopupSignal>().ToSingleton();

    folder = platform::engine::PersistentFolder::Open(saveFolder.Path()).Value();
    saves = std::make_shared<userdata::SaveAndLoadDataController>(*folder, [] { return std::string("Dungeon"); });
    // The account is set before the controller is registered, so whoever finds it through the
    // service already has a target to save.
    saves->SetTarget(std::make_shared<userdata::UserData>());
    core::Service::Set<userdata::SaveAndLoadDataController>(saves);
}

// Withdraws the registration before the members are destroyed, so the service does not go on
// offering a controller whose folder is gone.
WinBookingRig::~WinBookingRig() { core::Service::Unset<userdata::SaveAndLoadDataController>(); }

// Looks only for the file's presence; what was written is not checked.
bool WinBookingRig::Saved() const {
    return std::filesystem::exists(saveFolder.Path() / userdata::SaveAndLoadDataController::fileName2);
}

}  // namespace dungeon_test
