/*
 * Turns the challenge map's template data into live components and checks that data. Each
 * registration pairs a template name with a function that adds the component to its object and
 * fills it from the fields; object references are recorded as links, which the popup resolves when
 * it awakes. The content check reads the same template without building the screen and reports the
 * mode slots left unnamed.
 */
#include "app/hub/challengemap/ChallengeMapComponents.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/hub/challengemap/ChallengeMapButtonRaidBoss.h"
#include "app/hub/challengemap/ChallengeMapButtons.h"
#include "app/hub/challengemap/ChallengeMapPopup.h"
#include "config/check/ScreenTemplateCheck.h"
#include "dungeon/ui/TemplateFields.h"
#include "platform/engine/resources/AssetStore.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/json/Json.h"
#include "ui/badges/BadgeComponents.h"

namespace ui {

namespace {

using platform::engine::ComponentFields;
using platform::engine::SceneObject;

// The slots the game has buttons for.
constexpr const char* kModeSlots[] = {"buttonBloodyTower", "buttonArena", "ButtonRaid", "buttonDailyChallenge"};

// Pairs the template's path with the component type expected on its root.
constexpr config::ScreenTemplate kMapTemplates[] = {{ChallengeMapPopup::kTemplatePath, "ChallengeMapPopup"}};
// Repeats the value of ChallengeMapPopup::kTitleKey; the two must change together, or the check
// looks for a text the popup does not use.
constexpr const char* kMapTexts[] = {"CHALLENGE_MAP_POPUP_TITLE"};

// Fills what all the mode buttons share. The button's present colours are passed as fallbacks, so
// a template without "colorLock" keeps the default grey of 0.5, 0.5, 0.5, 1; without "disableFx"
// the effect stays on.
void ReadButton(ChallengeMapButton& button, const ComponentFields& fields) {
    dungeon::LinkAll(button.links, fields,
                     {{"btnClick", &button.btnClick}, {"wg_active", &button.wg_active}, {"wg_lock", &button.wg_lock}});
    button.colorUnlock = dungeon::ColorField(fields, "colorUnlock", button.colorUnlock);
    button.colorLock = dungeon::ColorField(fields, "colorLock", button.colorLock);
    button.disableFx = fields.Bool("disableFx", false);
}

// A seasonal button also links its countdown and its time label.
template <class T>
void RegisterSeasonButton(platform::engine::ComponentRegistry& registry, const char* name) {
    registry.Register(name, [](SceneObject& object, const ComponentFields& fields) {
        auto& button = object.AddComponent<T>();
        ReadButton(button, fields);
        // These handles live in ChallengeMapSeasonButton, so T must derive from it; that is why
        // seasonal modes have a registration helper of their own.
        dungeon::LinkAll(button.links, fields, {{"wgUnderProcess", &button.wgUnderProcess}, {"lb_time", &button.lb_time}});
    });
}

// For modes without a countdown: T only has to be a ChallengeMapButton.
template <class T>
void RegisterButton(platform::engine::ComponentRegistry& registry, const char* name) {
    registry.Register(name, [](SceneObject& object, const ComponentFields& fields) {
        ReadButton(object.AddComponent<T>(), fields);
    });
}

}  // namespace

void RegisterChallengeMapComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("ChallengeMapPopup", [](SceneObject& object, const ComponentFields& fields) {
        auto& popup = object.AddComponent<ChallengeMapPopup>();
        // The keys must match the template's field names letter for letter, including the capital
        // in "ButtonRaid". The handles become usable once OnPopupAwake resolves these links.
        dungeon::LinkAll(popup.links, fields,
                         {{"resourcesContainer", &popup.resourcesContainer},
                          {"btn_equipment", &popup.btn_equipment},
                          {"btn_skill", &popup.btn_skill},
                          {"btn_chest", &popup.btn_chest},
                          {"btn_mastery", &popup.btn_mastery},
                          {"buttonBloodyTower", &popup.buttonBloodyTower},
                          {"buttonArena", &popup.buttonArena},
                          {"ButtonRaid", &popup.ButtonRaid},
                          {"buttonDailyChallenge", &popup.buttonDailyChallenge}});
        popup.smoothTween = fields.Bool("smoothTween", false);
    });
    RegisterButton<ChallengeMapButtonBloodyTower>(registry, "ChallengeMapButtonBloodyTower");
    RegisterButton<ChallengeMapButtonDailyChallenge>(registry, "ChallengeMapButtonDailyChallenge");
    // The arena and the raid have a season clock and so take the seasonal helper; registered with
    // RegisterButton, their countdown and time label would never be linked.
    RegisterSeasonButton<ChallengeMapButtonArena>(registry, "ChallengeMapButtonArena");
    RegisterSeasonButton<ChallengeMapButtonRaidBoss>(registry, "ChallengeMapButtonRaidBoss");
    RegisterBadge<ChallengeMapButtonDailyChallengeNotify>(registry, "ChallengeMapButtonDailyChallengeNotify");
    RegisterBadge<ChallengeMapButtonRaidBossNotify>(registry, "ChallengeMapButtonRaidBossNotify");
}

void CheckChallengeMapTemplate(platform::engine::AssetStore& assets, const std::function<void(std::string)>& report) {
    const auto made = assets.Load<platform::engine::SceneTemplate>(ChallengeMapPopup::kTemplatePath);
    if (!made) return;  // the challenge map's check reports a missing template
    const auto& components = made->Root().components;
    // Only the root's own components are searched, so a popup placed on a child object does not
    // count.
    const auto popup = std::find_if(components.begin(), components.end(),
                                    [](const auto& component) { return component.type == "ChallengeMapPopup"; });
    // Ends without a report, as the class on the root is already asked for through kMapTemplates.
    if (popup == components.end()) return;
    const ComponentFields fields(popup->Fields());
    // An absent slot and an empty one are reported alike, one message per slot: without
    // "buttonArena" the message is "'GUIPrefabs/Popups/ChallengeMapPopup' names no buttonArena".
    // Whether a named path leads to an object is not looked at here.
    for (const char* slot : kModeSlots)
        if (fields.String(slot, "").empty())
            report(fmt::format("'{0}' names no {1}", ChallengeMapPopup::kTemplatePath, slot));
}

void AddChallengeMapContentChecks(std::vector<config::AssetCheck>& checks, const std::filesystem::path& dataFolder) {
    checks.push_back(
        config::ScreenGroupCheck("challenge map", dataFolder, kMapTemplates, kMapTexts, &CheckChallengeMapTemplate));
}

}  // namespace ui
