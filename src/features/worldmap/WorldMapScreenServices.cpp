/*
 * Finds what the world-map screens need in the injection binder and copes with what is absent. Of
 * looks the services up once, and the getters go on from there at each call: from the play state
 * to the config manager to a table, and from the inventory to the hero to the map data. A null at
 * one step becomes a null answer, so callers check only the end result.
 */
#include "features/worldmap/WorldMapScreenServices.h"

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "config/dungeon/tower/BloodyTowerConfig.h"
#include "config/constants/GameConfigConstant.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "platform/inject/Context.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/inject/View.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"
#include "userdata/MainCharacterData.h"

namespace features {

// The lookup is a snapshot: a service bound later is not seen until Of is called again. The binder
// is held as a plain pointer and has to outlive the result, since Dispatch and ShowMapBackground
// still use it.
WorldMapScreenServices WorldMapScreenServices::Of(const platform::inject::InjectionBinder& binder) {
    return {&binder, binder.TryGet<dungeon::GameStaticData>(), binder.TryGet<dungeon::HeroInventory>(),
            binder.TryGet<dungeon::ShowTooltipPopupSignal>()};
}

WorldMapScreenServices WorldMapScreenServices::Of(const platform::inject::View& view) {
    platform::inject::Context* context = view.RegisteredContext();
    return context ? Of(context->Injection()) : WorldMapScreenServices{};
}

// Asked of the play state at every call and not kept, so the next read follows a change of
// manager.
std::shared_ptr<config::ConfigManager> WorldMapScreenServices::Configs() const {
    return playState ? playState->GetConfigManager() : nullptr;
}

std::shared_ptr<const config::DungeonConfig> WorldMapScreenServices::Dungeons() const {
    const auto configs = Configs();
    return configs ? configs->GetConfig<config::DungeonConfig>() : nullptr;
}

std::shared_ptr<const config::BloodyTowerConfig> WorldMapScreenServices::Tower() const {
    const auto configs = Configs();
    return configs ? configs->GetConfig<config::BloodyTowerConfig>() : nullptr;
}

const config::BloodyTowerFloorInfo* WorldMapScreenServices::TowerFloor(int32_t floor) const {
    const auto tower = Tower();
    if (!tower) return nullptr;
    // A floor the table lacks is reported by an exception, turned here into the same null that a
    // missing table gives.
    try {
        return &tower->GetBloodyTowerFloorInfo(floor);
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("The tower table has no floor {0}: {1}", floor, failure.what()));
        return nullptr;
    }
}

const config::GameConfig* WorldMapScreenServices::Constants() const {
    const auto configs = Configs();
    const auto constants = configs ? configs->GetConfig<config::GameConfigConstant>() : nullptr;
    // The constants may be present yet hold no config, so both are checked. The address is that of
    // the value inside, which this pointer does not keep alive.
    return constants && constants->config ? &*constants->config : nullptr;
}

userdata::MainCharacterData* WorldMapScreenServices::Hero() const {
    return inventory ? inventory->GetMainCharacterData() : nullptr;
}

// Goes through the hero each time, so the answer follows a change of hero; a pointer kept from an
// earlier call does not.
userdata::WorldMapData* WorldMapScreenServices::WorldMap() const {
    userdata::MainCharacterData* hero = Hero();
    return hero ? hero->GetWorldMapData() : nullptr;
}

void WorldMapScreenServices::ShowMapBackground(const platform::engine::ObjectHandle& texture, int32_t mapId) const {
    platform::engine::SceneObject* shown = texture.Get();
    auto* picture = shown ? shown->GetComponent<platform::ui::Texture>() : nullptr;
    const auto resources = binder ? binder->TryGet<core::ResourcesLoader>() : nullptr;
    if (picture == nullptr || !resources) return;
    // The number is added without padding: map 3 loads GUITextures/Map/bg_map_3.
    if (auto loaded = platform::ui::LoadPicture(resources->Assets(), kMapBackgroundPrefix + std::to_string(mapId)))
        picture->mainTexture = std::move(loaded);
}

void WorldMapScreenServices::Tooltip(std::string_view key) const {
    TooltipText(av::LocalizationText::GetString(key, true));
}

// Takes text that is already localised. Without a tooltip signal the text is dropped.
void WorldMapScreenServices::TooltipText(std::string text) const {
    if (tooltip) tooltip->Dispatch(dungeon::ShowTooltipParameter{std::move(text)});
}

bool IsDeathPenaltyDifficulty(config::ScenarioDifficulty difficulty) {
    return difficulty == config::ScenarioDifficulty::HELL || difficulty == config::ScenarioDifficulty::INSANE;
}

// An empty answer can mean a missing object, a missing sprite or a sprite without a name; the
// caller cannot tell which.
std::string SpriteNameOf(const platform::engine::ObjectHandle& part) {
    const platform::engine::SceneObject* object = part.Get();
    const auto* sprite = object ? object->GetComponent<platform::ui::Sprite>() : nullptr;
    return sprite ? sprite->spriteName : std::string();
}

}  // namespace features
