/*
 * Reads single corpse settings from the config. The getters all go through GetCorpseInfo and hold
 * no state, so a changed table shows at the next call, and a missing one makes each of them throw.
 */
#include "dungeon/corpse/CorpseUtils.h"

#include "config/dungeon/CorpseConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/Errors.h"

namespace dungeon::corpse {

config::CorpseInfo CorpseUtils::GetCorpseInfo(config::ConfigManager& configManager) {
    const auto table = configManager.GetConfig<config::CorpseConfig>();
    // CorpseDataManager::Recognize catches and logs this, while its GetCorpsePool lets it pass to
    // the caller.
    if (!table) throw core::NullReferenceError("CorpseConfig is null");
    return table->GetCorpseInfo();
}

float CorpseUtils::CorpseStatMultiple(config::ConfigManager& c) {
    return static_cast<float>(GetCorpseInfo(c).corpseStatMultiple);
}
float CorpseUtils::PrayModiferAtackScale(config::ConfigManager& c) {
    return static_cast<float>(GetCorpseInfo(c).prayAttackScale);
}
float CorpseUtils::PrayModiferDefScale(config::ConfigManager& c) {
    return static_cast<float>(GetCorpseInfo(c).prayDefScale);
}
float CorpseUtils::PrayModiferHpScale(config::ConfigManager& c) {
    return static_cast<float>(GetCorpseInfo(c).prayHPScale);
}
float CorpseUtils::PrayModiferDuration(config::ConfigManager& c) {
    return static_cast<float>(GetCorpseInfo(c).prayDuration);
}
// This is the receiving rate; uploads are gated by the separate send rate in the same row.
float CorpseUtils::DungeonTriggerCorpseRate(config::ConfigManager& c) {
    return static_cast<float>(GetCorpseInfo(c).corpseReceivedRate);
}
// CorpseDataManager reads this once, when it builds its pool.
int32_t CorpseUtils::MinCorpsePerNode(config::ConfigManager& c) { return GetCorpseInfo(c).minCorpsePerNode; }

}  // namespace dungeon::corpse
