#include "dungeon/setup/PreloadSkillPrefabCommand.h"

#include "config/fighters/HeroData.h"
#include "core/NotNullReference.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "platform/inject/InjectionBinder.h"

namespace dungeon {

void PreloadSkillPrefabCommand::Execute() {
    Retain();
    const PreloadSkillPrefab::Services& preload = services.preload;
    core::NotNullReference::Check(preload.mainCharacterData, "mainCharacterData");
    core::NotNullReference::Check(preload.heroProgress, "heroProgress");
    core::NotNullReference::Check(preload.injectionBinder, "injectionBinder");
    const int32_t level = preload.heroProgress->Level(*preload.mainCharacterData);
    std::shared_ptr<config::HeroData> heroData = preload.heroProgress->GenerateHeroData(*preload.mainCharacterData, level);
    core::NotNullReference::Check(heroData, "heroData");
    preload.injectionBinder->Bind<config::HeroData>().ToValue(std::move(heroData));

    const std::weak_ptr<CommandBase> weakSelf = weak_from_this();
    preloader = PreloadSkillPrefab::Start(services.preload, [weakSelf](const std::vector<std::string>& missingPaths) {
        const auto self = std::static_pointer_cast<PreloadSkillPrefabCommand>(weakSelf.lock());
        if (!self) return;
        if (!missingPaths.empty() && self->services.reportMissingPaths) self->services.reportMissingPaths(missingPaths);
        self->Release();
    });
}

}  // namespace dungeon
