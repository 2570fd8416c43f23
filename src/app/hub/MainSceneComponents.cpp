#include "app/hub/MainSceneComponents.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/hub/MainSceneCommands.h"
#include "app/hub/MainScenePiggyBank.h"
#include "app/hub/MainScenePopup.h"
#include "app/hub/MainSceneSubPopup.h"
#include "config/check/ScreenTemplateCheck.h"
#include "dungeon/ui/TemplateFields.h"
#include "helpers/EnumComponentField.h"
#include "platform/engine/resources/Asset.h"
#include "platform/engine/resources/AssetStore.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/json/Json.h"

namespace ui {

namespace {

// The hero groups a player can play, each with its hub background.
constexpr int kHeroGroupsWithBackground = 4;

constexpr config::ScreenTemplate kHubTemplates[] = {
    {MainScenePopup::kTemplatePath, "MainScenePopup"},
    {MainSceneSubPopup::kTemplatePath, "MainSceneSubPopup"},
};

// The keys the hub looks up.
constexpr const char* kHubTexts[] = {"CLOSE_APP_CONFIRM_TEXT",
                                     "MISSION",
                                     "EVENT",
                                     "MAIN_SCENE_BUTTON_PIGGYBANk",
                                     "MAIN_SCENE_BUTTON_CRYSTAL_PIGGYBANk",
                                     "UNLOCK_AT_LEVEL"};

}  // namespace

using platform::engine::ComponentFields;
using platform::engine::SceneObject;

void RegisterMainSceneComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("MainScenePopup", [](SceneObject& object, const ComponentFields& fields) {
        auto& popup = object.AddComponent<MainScenePopup>();
        dungeon::LinkAll(popup.links, fields,
                         {{"modelRoot", &popup.modelRoot},
                          {"resources_container", &popup.resources_container},
                          {"packContainer", &popup.packContainer}});
        for (const auto& [name, field] : MainScenePopup::Buttons())
            popup.links.Add(popup.*field, fields.String(name, ""));
        popup.smoothTween = fields.Bool("smoothTween", false);
    });
    registry.Register("MainScenePiggyBank", [](SceneObject& object, const ComponentFields& fields) {
        auto& bank = object.AddComponent<MainScenePiggyBank>();
        bank.PiggyBankType = helpers::EnumComponentField(fields, "PiggyBankType", userdata::PiggyBankType::SOUL);
        dungeon::LinkAll(bank.links, fields,
                         {{"lb_quantity", &bank.lb_quantity}, {"lb_title", &bank.lb_title},
                          {"sp_icon", &bank.sp_icon}, {"table", &bank.table}});
    });
    registry.Register("MainSceneSubPopup", [](SceneObject& object, const ComponentFields& fields) {
        auto& popup = object.AddComponent<MainSceneSubPopup>();
        dungeon::LinkAll(popup.links, fields,
                         {{"table", &popup.table},
                          {"mask", &popup.mask},
                          {"lb_title", &popup.lb_title},
                          {"btn_dailyLogin", &popup.btn_dailyLogin},
                          {"btn_dailyQuest", &popup.btn_dailyQuest},
                          {"btn_achievement", &popup.btn_achievement},
                          {"btn_firstAnniversaryQuest", &popup.btn_firstAnniversaryQuest},
                          {"btn_firstanniversaryLogin", &popup.btn_firstanniversaryLogin},
                          {"btn_xmasLogin", &popup.btn_xmasLogin},
                          {"btn_xmasWar", &popup.btn_xmasWar},
                          {"btn_x2PackageValue", &popup.btn_x2PackageValue},
                          {"btn_flashSale", &popup.btn_flashSale},
                          {"btn_7dayCampaign", &popup.btn_7dayCampaign},
                          {"btn_eventWar", &popup.btn_eventWar},
                          {"btn_eventLogin", &popup.btn_eventLogin}});
        popup.smoothTween = fields.Bool("smoothTween", false);
    });
}

void CheckMainSceneTemplates(platform::engine::AssetStore& assets, const std::function<void(std::string)>& report) {
    for (int group = 1; group <= kHeroGroupsWithBackground; ++group) {
        const std::string picture = ShowMainScenePopupCmd::kBackgroundPrefix + std::to_string(group);
        if (!assets.Load<platform::engine::TextAsset>(picture)) report(fmt::format("no hub background '{0}'", picture));
    }
    const auto made = assets.Load<platform::engine::SceneTemplate>(MainScenePopup::kTemplatePath);
    if (!made) return;  // the hub's check reports a missing template
    const auto& components = made->Root().components;
    const auto hub = std::find_if(components.begin(), components.end(),
                                  [](const auto& component) { return component.type == "MainScenePopup"; });
    if (hub == components.end()) return;
    const ComponentFields fields(hub->Fields());
    for (const auto& [name, field] : MainScenePopup::Buttons()) {
        if (fields.String(name, "").empty())
            report(fmt::format("'{0}' names no widget for its button {1}", MainScenePopup::kTemplatePath, name));
    }
}

void AddMainSceneContentChecks(std::vector<config::AssetCheck>& checks, const std::filesystem::path& dataFolder) {
    checks.push_back(config::ScreenGroupCheck("main scene", dataFolder, kHubTemplates, kHubTexts, &CheckMainSceneTemplates));
}

}  // namespace ui
