/*
 * Derives the hero values sent with events from the live record, the hero table and the version
 * text.
 */
#include "services/analytics/BaseData.h"

#include <utility>

#include "config/heroes/HeroConfig.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/ui/win/ExpProgress.h"
#include "services/analytics/CharacterId.h"
#include "services/analytics/MetricValues.h"
#include "services/state/PlayState.h"
#include "userdata/MainCharacterData.h"

namespace services {

// Keeps a pointer to the record, not a copy: the hero must outlive this object, and later changes
// to it show in the values.
BaseData::BaseData(const userdata::MainCharacterData& hero, std::shared_ptr<const config::HeroConfig> heroes,
                   std::string applicationVersion)
    : hero_(&hero), heroes_(std::move(heroes)), applicationVersion_(std::move(applicationVersion)) {}

BaseData BaseData::OfRunningGame(const userdata::MainCharacterData& hero) {
    const auto playState = app::PlayState();
    const auto configs = playState ? playState->GetConfigManager() : nullptr;
    // Without a play state or its config manager, the hero still gets a usable object: Level gives
    // 1 and the version text is empty.
    if (!configs) return BaseData(hero, nullptr, "");
    return BaseData(hero, configs->GetConfig<config::HeroConfig>(), configs->ApplicationVersion());
}

std::string BaseData::LevelString() const { return metric_values::Level(Level()).Value(); }

std::string LevelUpBaseData::LevelString() const { return metric_values::Level(level_).Value(); }

int32_t BaseData::Level() const {
    if (!heroes_) return 1;
    // The cast drops the fraction, so a progress of 4.75 is level 4.
    return static_cast<int32_t>(dungeon::GetExpProgress(hero_->GetExp(), hero_->groupId, hero_->subId, *heroes_));
}

config::CharacterName BaseData::CharacterName() const {
    return config::CharacterNameMethods::ParseFromIntValue(hero_->groupId);
}

std::string BaseData::Version() const { return metric_values::Version(applicationVersion_).Value(); }

std::string BaseData::CharacterId() const {
    // The services:: prefix is needed because the method's own name hides the class here.
    return services::CharacterId(hero_->groupId, hero_->subId, hero_->id).RawValue();
}

int32_t BaseData::PlayingTime() const { return hero_->GetTotalTimePlayed(); }

}  // namespace services
