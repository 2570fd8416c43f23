/*
 * Looks up the daily challenge's config tables through the play state's config manager and builds
 * the preset hero a run is fought with. The table getters share one template and differ only in
 * the table type. The hero comes from built-in preset text that is loaded and read on each call,
 * picked by the group id of the player's hero and then handed to ChallengeCharacterGenerator.
 */
#include "features/dailychallenge/DailyChallengeUtils.h"

#include <fmt/format.h>

#include "config/dungeon/daily/DailyChallengeConfig.h"
#include "config/dungeon/daily/DailyChallengeMonsterConfig.h"
#include "config/dungeon/daily/DailyChallengeRewardConfig.h"
#include "config/registry/BuiltInTexts.h"
#include "config/registry/ConfigManager.h"
#include "features/dailychallenge/CharacterPresets.h"
#include "platform/Error.h"
#include "services/state/GameStaticData.h"
#include "services/state/PlayState.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace {

template <class T>
std::shared_ptr<const T> PlayStateTable() {
    // The lookup is repeated on each call and nothing is kept here, so callers must be ready for
    // null even if an earlier call found the table.
    const auto configs = app::PlayState()->GetConfigManager();
    return configs ? configs->GetConfig<T>() : nullptr;
}

}  // namespace

std::shared_ptr<const config::DailyChallengeConfig> DailyChallengeUtils::GetConfig() {
    return PlayStateTable<config::DailyChallengeConfig>();
}

std::shared_ptr<const config::DailyChallengeRewardConfig> DailyChallengeUtils::GetRewardConfig() {
    return PlayStateTable<config::DailyChallengeRewardConfig>();
}

std::shared_ptr<const config::DailyChallengeMonsterConfig> DailyChallengeUtils::GetMonsterConfig() {
    return PlayStateTable<config::DailyChallengeMonsterConfig>();
}

std::shared_ptr<userdata::MainCharacterData> DailyChallengeUtils::GetCharacterPreset(
    const userdata::MainCharacterData& hero, platform::engine::AssetStore& assets) {
    const auto text = config::LoadBuiltInText(assets, CharacterPresets::kResourcePath);
    if (!text) throw platform::Error(fmt::format("Missing character presets '{0}'", CharacterPresets::kResourcePath));
    return CharacterPresets::Read(*text).GetCharacterData(hero.groupId);
}

std::shared_ptr<userdata::MainCharacterData> DailyChallengeUtils::GenerateCharacter(
    userdata::MainCharacterData& hero, platform::engine::AssetStore& assets,
    const ChallengeCharacterGenerator::Services& services) {
    // A missing preset throws while the argument is built, so Generate does not run.
    return ChallengeCharacterGenerator(hero, services).Generate(GetCharacterPreset(hero, assets));
}

}  // namespace features
