/*
 * Reaches the config tables and the tooltip signal through the binder anew on each call and keeps
 * none of them, so a table is looked up again each time.
 */
#include "features/heroroster/skills/ui/SkillScreenServices.h"

#include "av/localization/LocalizationText.h"
#include "config/heroes/HeroConfig.h"
#include "config/heroes/SkillDataUtils.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/ports/ApplicationSignals.h"

namespace features {

std::shared_ptr<config::ConfigManager> SkillScreenServices::Configs() const { return Find<config::ConfigManager>(); }

std::shared_ptr<const config::HeroConfig> SkillScreenServices::Heroes() const {
    const auto configs = Configs();
    return configs ? configs->GetConfig<config::HeroConfig>() : nullptr;
}

int32_t SkillScreenServices::HeroLevel(const userdata::MainCharacterData& hero) const {
    const auto heroes = Heroes();
    return heroes ? config::SkillDataUtils::GetCharacterLevel(hero, *heroes) : 1;
}

void SkillScreenServices::Tooltip(const std::string& key) const {
    // Callers pass a text key, not a finished sentence; without the signal in the context, Send
    // does nothing.
    Send<dungeon::ShowTooltipPopupSignal>(dungeon::ShowTooltipParameter{av::LocalizationText::GetString(key, true)});
}

}  // namespace features
