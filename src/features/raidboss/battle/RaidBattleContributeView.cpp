/*
 * Keeps the raid party's damage list current during a battle. The panel builds its lines from a
 * template on its first update, then on a timer copies names and totals out of the battle's
 * records into them and has the container lay them out again. The records are looked up on the
 * board a single time, at the first refresh, so they have to be there by then. Registration lets
 * scene templates create both components, with colours and control links read from the template's
 * fields.
 */
#include "features/raidboss/battle/RaidBattleContributeView.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "av/localization/LocalizationText.h"
#include "battle/DungeonBlackBoardName.h"
#include "core/BlackBoard.h"
#include "core/DLog.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/raid/RaidBattleData.h"
#include "dungeon/ui/TemplateFields.h"
#include "helpers/utils/TextUtils.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Parts.h"

namespace features {

namespace parts = platform::ui::parts;

// The range is clamped in double because float can't hold the int32 maximum exactly, and
// converting an out-of-range value to int32_t is undefined. 1234.9 gives 1234, -5 gives 0, 3e9
// gives 2147483647, and NaN ends as 0 because fmax returns its other operand.
std::string RaidBattleContributeStatView::DamageText(float damage) {
    const double whole = std::trunc(static_cast<double>(damage));
    const double capped = std::fmin(std::fmax(whole, 0.0), static_cast<double>(std::numeric_limits<int32_t>::max()));
    return helpers::Utils::NumberQuantityFormat(static_cast<int32_t>(capped));
}

void RaidBattleContributeStatView::Show(int32_t rank, int32_t level, const std::string& name, float damage) {
    Owner().SetActive(true);
    parts::SetShown(lbRank, level >= 1);
    if (level >= 1) parts::SetText(lbRank, fmt::format("{0}. {1}", av::LocalizationText::LV(), level));
    parts::SetText(lbName, name);
    parts::SetText(lbDmg, DamageText(damage));
    // The battle panel uses the short overload, which passes rank 0, so its lines all take
    // firstColor.
    parts::SetTextColor(lbDmg, rank > 1 ? baseColor : firstColor);
}

void RaidBattleContributeStatView::Hide() { Owner().SetActive(false); }

void RaidBattleContributeView::Update(float deltaTime) {
    if (!linesMade) MakeLines();
    // Starting from 0, the countdown expires on the first frame with a positive deltaTime. The
    // reset drops any overshoot: with frames of 0.2 s it runs 0.3, 0.1, -0.1, so a refresh comes
    // every 0.6 s.
    delayCountdown -= deltaTime;
    if (delayCountdown >= 0) return;
    delayCountdown = UPDATE_INTERVAL;
    Refresh();
}

void RaidBattleContributeView::MakeLines() {
    // Set before the work, so a failure is logged once and not retried each frame. Lines made
    // before the failure stay in use.
    linesMade = true;
    if (services.resources == nullptr) {
        core::DLog::LogError("The raid's damage panel has no resources to make its lines from");
        return;
    }
    platform::engine::SceneObject* parent = container.Get() ? container.Get() : &Owner();
    for (int32_t i = 0; i < MAX_CONTRIBUTER; ++i) {
        auto made = platform::engine::InstantiateTemplate(services.resources->Assets(), Owner().OwnerScene(),
                                                          RaidBattleContributeStatView::kTemplatePath, parent);
        if (!made.Ok()) {
            core::DLog::LogError(made.ErrorMessage());
            return;
        }
        auto* line = made.Value()->GetComponent<RaidBattleContributeStatView>();
        if (line == nullptr) {
            core::DLog::LogError(fmt::format("'{0}' has no RaidBattleContributeStatView", RaidBattleContributeStatView::kTemplatePath));
            // The instance already hangs under the panel, so it must be destroyed or it would stay
            // there with nothing to update it.
            platform::engine::SceneObject::Destroy(*made.Value());
            return;
        }
        line->Hide();
        statViews.push_back(line);
    }
}

void RaidBattleContributeView::Refresh() {
    // A failed lookup is kept as well: the error is logged once and later refreshes hide every
    // line.
    if (!isInited) {
        isInited = true;
        if (services.board != nullptr)
            raidBattleData = services.board->GetEntry<dungeon::RaidBattleData*>(battle::DungeonBlackBoardName::RAID_BATTLE_DATA);
        if (raidBattleData == nullptr) core::DLog::LogError("The raid's damage panel finds no damage records: it stays empty");
    }
    std::vector<ContributerInfo> infos;
    if (raidBattleData != nullptr) {
        for (const dungeon::RaidContributorRecord& record : raidBattleData->GetContributorRecords())
            infos.push_back({record.name, record.totalDamage});
    }
    // Walks the lines, not the records: surplus records are ignored and surplus lines hidden.
    for (std::size_t i = 0; i < statViews.size(); ++i) {
        if (i < infos.size())
            statViews[i]->Show(infos[i].name, infos[i].damage);
        else
            statViews[i]->Hide();
    }
    if (auto* table = container.Get() ? container.Get()->GetComponent<platform::ui::Layout>() : nullptr) table->Reposition();
}

void RegisterRaidBattleComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("RaidBattleContributeStatView", [](SceneObject& object, const ComponentFields& fields) {
        const RaidBattleContributeStatView defaults;
        const auto firstColor = dungeon::ColorField(fields, "firstColor", defaults.firstColor);
        const auto baseColor = dungeon::ColorField(fields, "baseColor", defaults.baseColor);
        auto& line = object.AddComponent<RaidBattleContributeStatView>();
        line.firstColor = firstColor;
        line.baseColor = baseColor;
        // Awake resolves these links against the line's own object.
        dungeon::LinkAll(line.links, fields, {{"lbRank", &line.lbRank}, {"lbName", &line.lbName}, {"lbDmg", &line.lbDmg}});
    });
    registry.Register("RaidBattleContributeView", [](SceneObject& object, const ComponentFields& fields) {
        auto& panel = object.AddComponent<RaidBattleContributeView>();
        dungeon::LinkAll(panel.links, fields, {{"container", &panel.container}});
    });
}

}  // namespace features
