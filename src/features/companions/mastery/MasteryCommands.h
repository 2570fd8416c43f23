#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "config/economy/progression/MasteryConfig.h"
#include "features/companions/TrainMasteryDataManager.h"
#include "features/equipment/commands/EquipmentCommandServices.h"
#include "platform/inject/Command.h"
#include "userdata/records/RuneAndMaterial.h"

namespace platform::inject {
class InjectionBinder;
}
namespace services {
class Metric;
}
namespace userdata {
class MainCharacterData;
}

namespace features {

class CompanionsPort;
struct CheckAndConsumeResourcesToPurchaseSignal;
struct OnAddMaterialToTrainMasterySignal;
struct OnRemoveMaterialToTrainMasterySignal;
struct OnTrainMasterySuccessSignal;

// One rune onto the training bench, then the bench's change is announced.
class AddMaterialToTrainMasteryCmd final : public platform::inject::Command<userdata::RuneType, userdata::RuneRarity> {
public:
    explicit AddMaterialToTrainMasteryCmd(const platform::inject::InjectionBinder& binder);
    void Execute(userdata::RuneType runeType, userdata::RuneRarity runeRarity) override;

private:
    std::shared_ptr<OnAddMaterialToTrainMasterySignal> onAdd;
};

// One rune off the training bench, then the bench's change is announced.
class RemoveMaterialToTrainMasteryCmd final
    : public platform::inject::Command<userdata::RuneType, userdata::RuneRarity> {
public:
    explicit RemoveMaterialToTrainMasteryCmd(const platform::inject::InjectionBinder& binder);
    void Execute(userdata::RuneType runeType, userdata::RuneRarity runeRarity) override;

private:
    std::shared_ptr<OnRemoveMaterialToTrainMasterySignal> onRemove;
};

// Trains the mastery on the bench with the runes on it. Nothing is paid
// for nothing: the bench is first brought down to the runes the hero owns,
// and a request for another mastery than the bench's, an empty bench
// ("NEED_SELECT_AT_LEAST_1_MATERIAL") or a level without a price row is
// refused before paying. Once the souls are taken the runes are removed,
// and only then is their experience (with the soul links' share) added;
// runes that are gone by then add nothing and the souls are given back,
// logged. A training counts its runes for the daily quests, the total
// mastery level for the achievements, one training for the seven-day
// campaign, is reported to the analytics, announced, raises its tutorial
// step and is saved.
class TrainMasteryCmd final : public platform::inject::Command<std::shared_ptr<const config::MasteryInfo>> {
public:
    // The seven-day campaign's metric of a training.
    static constexpr int32_t TRAIN_ANY_MASTERY = 4;

    explicit TrainMasteryCmd(const platform::inject::InjectionBinder& binder);
    void Execute(std::shared_ptr<const config::MasteryInfo> masteryInfo) override;

private:
    using Bench = std::vector<TrainMasteryDataManager::MaterialData>;

    void Train(userdata::MainCharacterData& hero, const config::MasteryInfo& masteryInfo, const Bench& bench,
               int32_t price);

    EquipmentCommandServices services;
    std::shared_ptr<CheckAndConsumeResourcesToPurchaseSignal> purchase;
    std::shared_ptr<CompanionsPort> companions;
    std::shared_ptr<::services::Metric> analytics;
    std::shared_ptr<OnTrainMasterySuccessSignal> onSuccess;
};

// Bound for the training of every mastery at once, which the game does
// not offer: it does nothing, and its success is never announced.
class TrainAllMasteryCmd final : public platform::inject::Command<std::shared_ptr<const config::MasteryInfo>> {
public:
    explicit TrainAllMasteryCmd(const platform::inject::InjectionBinder&) {}
    void Execute(std::shared_ptr<const config::MasteryInfo>) override {}
};

}  // namespace features
