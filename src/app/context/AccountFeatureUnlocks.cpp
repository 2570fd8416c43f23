/*
 * Answers the feature-unlock rules from live game data. The registry and the current hero are
 * fetched through functions at each question, so a change of either shows in the next answer,
 * while the remote configuration and hero progress are fixed at construction. A missing source
 * gives a neutral answer, such as an empty text, level 0 or false. The constructor installs the
 * object as the context of FeatureUtils and the destructor releases it, so its lifetime decides
 * how long the rules can ask it.
 */
#include "app/context/AccountFeatureUnlocks.h"

#include <algorithm>
#include <utility>

#include "av/localization/LocalizationText.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/economy/WorldMapUtils.h"
#include "config/liveops/FeatureUnlockConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/Service.h"
#include "dungeon/mode/interface/AdventureBattleInterfaceLogic.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "helpers/FeatureUtils.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/inject/InjectionBinder.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"
#include "userdata/records/WorldMapRecords.h"

namespace app {

// FeatureUtils is given the raw this pointer, so the object must stay at one address; the deleted
// copy operations guard that.
AccountFeatureUnlocks::AccountFeatureUnlocks(Sources given) : sources(std::move(given)) {
    helpers::FeatureUtils::SetContext(this);
}

AccountFeatureUnlocks::~AccountFeatureUnlocks() { helpers::FeatureUtils::ReleaseContext(this); }

std::optional<helpers::FeatureUnlockRow> AccountFeatureUnlocks::FindRow(helpers::FeatureName feature) const {
    const auto configs = sources.configs ? sources.configs() : nullptr;
    const auto table = configs ? configs->GetConfig<config::FeatureUnlockConfig>() : nullptr;
    // Null is passed on from step to step, so a missing registry, table or row all end as nullopt.
    const config::FeatureUnlockInfo* row = table ? table->GetFeatureUnlockInfo(feature) : nullptr;
    if (row == nullptr) return std::nullopt;
    return helpers::FeatureUnlockRow{row->enable, row->levelRequire, row->highestLevelRequire, row->dungeonRequire};
}

std::string AccountFeatureUnlocks::RemoteText(std::string_view key) const {
    return sources.remote ? sources.remote->GetValue(key).StringValue() : std::string();
}

int AccountFeatureUnlocks::LevelOf(const userdata::MainCharacterData& hero) const {
    return sources.progress ? sources.progress->Level(hero) : 0;
}

int AccountFeatureUnlocks::CurrentHeroLevel() const {
    const userdata::MainCharacterData* hero = sources.currentHero ? sources.currentHero() : nullptr;
    return hero != nullptr ? LevelOf(*hero) : 0;
}

int AccountFeatureUnlocks::HighestHeroLevel() const {
    // The current hero is the starting value and counts even when the account does not list it.
    // With a current level of 12 and account heroes at 8 and 20 the answer is 20; without an
    // account it is 12.
    int highest = CurrentHeroLevel();
    if (const auto account = core::Service::Get<userdata::UserData>())
        for (const auto& hero : account->MainCharacterCollectDatas)
            if (hero) highest = std::max(highest, LevelOf(*hero));
    return highest;
}

bool AccountFeatureUnlocks::IsNodeCleared(std::string_view node) const {
    userdata::MainCharacterData* hero = sources.currentHero ? sources.currentHero() : nullptr;
    const auto configs = sources.configs ? sources.configs() : nullptr;
    const auto dungeons = configs ? configs->GetConfig<config::DungeonConfig>() : nullptr;
    if (hero == nullptr || !dungeons || hero->GetWorldMapData() == nullptr) return false;
    int32_t nodeId = 0;
    if (!config::WorldMapUtils::ParseToNodeId(node, *dungeons, nodeId)) return false;
    const userdata::NodeProgress* progress = hero->GetWorldMapData()->FindNodeProgress(nodeId);
    // A node without a progress record is not cleared. One star is enough, and a higher status
    // passes too.
    return progress != nullptr && progress->status >= userdata::NodeStatus::ONE_STAR;
}

std::string AccountFeatureUnlocks::NodeName(std::string_view node) const {
    const auto configs = sources.configs ? sources.configs() : nullptr;
    const auto dungeons = configs ? configs->GetConfig<config::DungeonConfig>() : nullptr;
    int32_t nodeId = 0;
    if (!dungeons || !config::WorldMapUtils::ParseToNodeId(node, *dungeons, nodeId)) return std::string(node);
    const config::Dungeon* row = dungeons->GetDungeonInfo(nodeId);
    if (row == nullptr) return std::string(node);
    using dungeon::AdventureBattleInterfaceLogic;
    return av::LocalizationText::GetString(AdventureBattleInterfaceLogic::NodeNameKey(*row), true) + " " +
           av::LocalizationText::GetString(AdventureBattleInterfaceLogic::DifficultyKey(*row), true);
}

void BindAccountFeatureUnlocks(platform::inject::InjectionBinder& binder,
                               std::function<std::shared_ptr<config::ConfigManager>()> configs,
                               std::function<userdata::MainCharacterData*()> currentHero) {
    // This test must come before the object is made, because the constructor already installs it
    // in FeatureUtils.
    if (binder.HasBinding<AccountFeatureUnlocks>()) return;
    // TryGet runs once, here. If the remote configuration or hero progress is bound only later,
    // this context does not pick it up: remote texts stay empty, or levels stay 0.
    auto unlocks = std::make_shared<AccountFeatureUnlocks>(AccountFeatureUnlocks::Sources{
        std::move(configs), std::move(currentHero), binder.TryGet<platform::cloud::RemoteConfig>(),
        binder.TryGet<dungeon::HeroProgress>()});
    binder.Bind<AccountFeatureUnlocks>().ToValue(std::move(unlocks)).CrossContext();
}

}  // namespace app
