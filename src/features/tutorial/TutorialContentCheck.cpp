/*
 * Checks the tutorial groups' stages against the texts and templates they rely on, without
 * starting any stage. The check loads the terms, gathers the anchors marked in the templates into
 * one map, then creates each registered group in the manager's table and passes its stages to
 * CheckGroupStages. The templates are walked once, before the groups, because every group is
 * compared with the same map. Problems are added as findings and do not stop the run.
 */
#include "features/tutorial/TutorialContentCheck.h"

#include <fmt/format.h>

#include <functional>
#include <map>
#include <string>

#include "av/localization/LocalizationScope.h"
#include "av/localization/TermTable.h"
#include "config/check/AnimationDataCheck.h"
#include "features/tutorial/BaseTutorialGroup.h"
#include "features/tutorial/TutorialManager.h"
#include "features/tutorial/groups/TutorialGroups.h"
#include "features/tutorial/view/TutorialDialogView.h"
#include "helpers/EnumNames.h"
#include "platform/engine/resources/AssetStore.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/json/Json.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace {

using Add = std::function<void(std::string)>;

// The anchor kinds the templates' TutAnchorView components mark, each with
// whether some element it marks takes touches itself (has a touch area): a
// pointer that waits for a touch on its element completes only on a touch
// of that very element, and frames its window on that element's size.
using MarkedAnchors = std::map<std::string, bool>;

// Walks the node and its children. Whether an anchor takes touches is decided node by node, so a
// TouchArea on a parent or child does not count for it.
void CollectMarkedAnchors(const platform::engine::TemplateNode& node, MarkedAnchors& kinds) {
    bool touchable = false;
    // A pass of its own, since the TouchArea may be listed after the TutAnchorView it belongs to.
    for (const platform::engine::TemplateComponent& component : node.components)
        if (component.type == "TouchArea") touchable = true;
    for (const platform::engine::TemplateComponent& component : node.components) {
        if (component.type != "TutAnchorView") continue;
        const auto& fields = component.Fields();
        // The entry starts as false and turns true for good once a touchable node marks the kind:
        // marks on a plain node and on a touchable one give true in either order.
        if (fields.contains("kind") && fields["kind"].is_string())
            kinds[fields["kind"].get<std::string>()] |= touchable;
    }
    for (const platform::engine::TemplateNode& child : node.children) CollectMarkedAnchors(child, kinds);
}

MarkedAnchors MarkAnchorsOf(platform::engine::AssetStore& assets) {
    MarkedAnchors kinds;
    for (const std::string& path : assets.TemplatePaths()) {
        // These paths are left out before loading, so they never reach the cast to SceneTemplate
        // below.
        if (config::IsAnimationDataPath(path)) continue;
        const auto loaded = assets.LoadAsset(path, platform::engine::AssetKind::Template);
        if (!loaded.Ok() || !loaded.Value()) continue;  // the template check names it
        CollectMarkedAnchors(static_cast<const platform::engine::SceneTemplate&>(*loaded.Value()).Root(), kinds);
    }
    // By now no loaded template is held here and the map has its own copies of the names, so the
    // store can let the templates go.
    assets.ReleaseUnused();
    return kinds;
}

// Found among a screen's cells, or marked by the screen itself, rather than
// marked by a template.
bool IsLookedUpAnchor(TutAnchorObject kind) {
    return kind == TutAnchorObject::INVENTORY_RUNE || kind == TutAnchorObject::INVENTORY_HIGHEST_WEAPON ||
           kind == TutAnchorObject::WEAPON_EQUIPPED || kind == TutAnchorObject::BTN_SELECT_MASTERY;
}

void CheckGroupStages(const BaseTutorialGroup& group, const av::TermTable& terms, const MarkedAnchors& marked,
                      const Add& add) {
    // Repeats are not filtered: a speaker without a name text is reported again for each line that
    // needs it.
    auto needText = [&](const std::string& key) {
        if (!terms.HoldsTerm(key)) add(fmt::format("group {0}: no text for '{1}'", group.GetId(), key));
    };
    for (const auto& stage : group.TotalStages()) {
        if (const auto* line = dynamic_cast<const DialogTutParameter*>(stage->parameter.get())) {
            needText(TutorialDialogView::LineKey(*line));
            // Covers the speaker and every character added with AddSubNpc.
            for (const NpcRequest& npc : line->GetNpcRequests()) needText(TutorialDialogView::NpcNameKey(npc.npc));
            continue;
        }
        const auto* pointer = dynamic_cast<const PointerTutParameter*>(stage->parameter.get());
        // A stage that shows nothing is neither a dialog line nor a pointer, and has nothing to
        // check.
        if (pointer == nullptr) continue;
        // Comes before the anchor tests so that pointers at looked-up anchors have their hint
        // checked too. A hint set as plain text has no key and is passed over.
        if (!pointer->tapHereKey.empty()) needText(pointer->tapHereKey);
        const std::string kind(helpers::EnumToString(pointer->anchorObject));
        if (IsLookedUpAnchor(pointer->anchorObject)) continue;
        // The match is by name: the enum value's name must equal the "kind" string in the
        // template, so renaming one means renaming the other.
        const auto mark = marked.find(kind);
        if (mark == marked.end()) {
            add(fmt::format("group {0}: no template marks the element '{1}' its pointer points at", group.GetId(),
                            kind));
            continue;
        }
        // A copy drawn above the mask is touched instead of the element.
        const bool waitsForItsTouch = pointer->RequireTouchToTarget() && !pointer->clone &&
                                      pointer->condition == TutPointerCompleteCondition::TARGET_HAS_COLLIDE;
        // A pointer with default settings is reported when its element has no touch area; the same
        // pointer after SetClone or DisableRequireTouchToTarget is not.
        if (waitsForItsTouch && !mark->second)
            add(fmt::format("group {0}: the element '{1}' its pointer waits on takes no touch", group.GetId(), kind));
    }
}

}  // namespace

void AddTutorialContentChecks(std::vector<config::AssetCheck>& checks, const std::filesystem::path& dataFolder) {
    // The folder is captured by value because the check runs after this function has returned.
    checks.push_back({"tutorial", [folder = dataFolder](platform::engine::AssetStore& assets,
                                                        std::vector<config::ContentFinding>& findings) {
                          const Add add = [&findings](std::string message) {
                              findings.push_back({"tutorial", std::move(message)});
                          };
                          const av::TermTable terms =
                              av::TermTable::Load(folder / std::string(av::LocalizationScope::kTextFolder));
                          if (!terms.HoldsTerm("TAP_HERE")) add("no text for 'TAP_HERE'");
                          const MarkedAnchors marked = MarkAnchorsOf(assets);
                          TutorialGroupRegistry every{"tutorial groups"};
                          RegisterEveryGroupClass(every);
                          // Declared outside the loop so that it outlives each group created with
                          // it.
                          userdata::MainCharacterData hero;
                          hero.groupId = TutorialManager::kTutorialHeroGroupId;
                          for (const TutorialManager::HeroGroup& row : TutorialManager::kHeroGroups) {
                              const std::string className = TutorialManager::GetGroupClassName(row.id);
                              // A row whose class is not registered is skipped without a finding,
                              // so Create is only asked for names the registry holds.
                              if (!every.Contains(className)) continue;
                              const auto group = every.Create(className, row.displayName, hero);
                              // Only groups built on BaseTutorialGroup expose their stages through
                              // TotalStages; other groups are passed over.
                              if (const auto* stages = dynamic_cast<const BaseTutorialGroup*>(group.get()))
                                  CheckGroupStages(*stages, terms, marked, add);
                          }
                      }});
}

}  // namespace features
