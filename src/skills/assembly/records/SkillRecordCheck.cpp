/*
 * Finds faults in the skill records on the fighters' templates and appends them to a list of
 * findings. The fighter tables give (group, sub) pairs; VisitFighterModels builds each pair's
 * template under an inactive parent, VisitFighterSkillRecords gathers the record components of the
 * built tree, and a RecordChecker walks their skills, event frames and rules. Building is itself
 * the test of the encoded texts, as the components decode them while reading their fields. A
 * visitor gets references and pointers into a model that is handed to Destroy once it returns, so
 * it must not keep them.
 */
#include "skills/assembly/records/SkillRecordCheck.h"

#include <fmt/format.h>

#include <charconv>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "battle/BattleComponents.h"
#include "config/registry/BuiltInTexts.h"
#include "helpers/utils/TextUtils.h"
#include "platform/engine/resources/AssetStore.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/Json.h"
#include "skills/assembly/records/RecordEnums.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"
#include "skills/assembly/records/buffs/BuffConfig.h"
#include "skills/assembly/records/buffs/BuffConfigCheck.h"

namespace skills {
namespace {

constexpr std::string_view kFighterTables[] = {"Config/HeroConfig", "Config/MonsterConfig", "Config/PetConfig"};

// The "group_sub" keys of a table's basic rows, as (group, sub) pairs.
std::set<std::pair<int, int>> FighterModels(platform::engine::AssetStore& assets) {
    // A set, so a pair found in several tables is built and checked once, and models come in
    // numeric order whatever the tables' order: (2, 1) before (10, 1).
    std::set<std::pair<int, int>> models;
    for (const auto table : kFighterTables) {
        const auto text = config::LoadBuiltInText(assets, std::string(table));
        // A table that does not load gives no models and, here, no finding.
        if (!text) continue;
        const auto tree = platform::json::Parse(*text);
        const auto basic = tree.find("basic");
        if (basic == tree.end() || !basic->is_object()) continue;
        for (const auto& [key, row] : basic->items()) {
            const auto separator = key.find('_');
            if (separator == std::string::npos) continue;
            int group = 0;
            int sub = 0;
            const char* begin = key.data();
            const char* middle = begin + separator;
            const char* end = begin + key.size();
            // Both numbers must use up their part of the key, split at the first underscore:
            // "12_3" gives (12, 3), while "12_3_4" is skipped because the second number stops at
            // the next underscore.
            if (std::from_chars(begin, middle, group).ptr != middle || std::from_chars(middle + 1, end, sub).ptr != end) continue;
            models.emplace(group, sub);
        }
    }
    return models;
}

bool TemplateExists(platform::engine::AssetStore& assets, const std::string& path) {
    const auto loaded = assets.LoadAsset(path, platform::engine::AssetKind::Template);
    // A load may succeed and still carry no asset, so both are asked.
    return loaded.Ok() && loaded.Value() != nullptr;
}

// Checks the record components of one template, going on after each fault so that one run reports
// them all. Check rewrites where_ for each skill and Add puts it before the field, so the other
// methods rely on Check having set it. The store and the findings are held by reference and must
// outlive the checker.
class RecordChecker {
public:
    RecordChecker(platform::engine::AssetStore& assets, std::string source, std::vector<config::ContentFinding>& findings)
        : assets_(assets), source_(std::move(source)), findings_(findings) {}

    // `modelId` is the fighter's "group_sub".
    void Check(const SkillEventFrameConfig& records, const std::string& node, const std::string& modelId) {
        // Below any valid number, so a first skill numbered 0 passes. It starts anew for each
        // component: an active and a passive list are each ascending on their own.
        int previousNumber = -1;
        for (std::size_t i = 0; i < records.SkillConfigs().size(); ++i) {
            const SkillConfig& skill = records.SkillConfigs()[i];
            where_ = fmt::format("node '{0}', skill {1} ('{2}')", node, i, skill.skillStatsId);
            CheckStatsId(skill.skillStatsId, modelId, previousNumber);
            for (std::size_t j = 0; j < skill.eventFrameConfigs.size(); ++j) {
                CheckEventFrame(skill.eventFrameConfigs[j], fmt::format("eventFrameConfigs[{0}]", j));
            }
            CheckRules(skill.modifierConfigs, "modifierConfigs");
        }
    }

private:
    // A finding reads like "node 'Hero/Body', skill 0 ('1_2_3'), modifierConfigs[0].triggerType:
    // 12 is no TriggerType": the place from where_, then field and message.
    void Add(std::string_view field, std::string_view message, bool warning = false) {
        findings_.push_back({source_, fmt::format("{0}, {1}: {2}", where_, field, message), warning});
    }

    // Skills are listed by ascending skill number, each keyed
    // "group_sub_number" of the model.
    void CheckStatsId(const std::string& id, const std::string& modelId, int& previousNumber) {
        // The closing underscore keeps model "1_1" from taking "1_10_3" for one of its own keys.
        const std::string prefix = modelId + "_";
        int number = -1;
        const char* end = id.data() + id.size();
        // The number must reach the end of the id: for model "1_2", "1_2_3" gives 3 and "1_2_3x"
        // is a finding.
        if (!id.starts_with(prefix) || std::from_chars(id.data() + prefix.size(), end, number).ptr != end) {
            Add("skillStatsId", fmt::format("not a skill key of {0} (\"{0}_<number>\")", modelId));
            // previousNumber stays as it was, so the next skill is compared with the last one
            // whose key was well formed.
            return;
        }
        // A repeated number is a finding too. The lower number then becomes the one to beat, so 1,
        // 5, 2, 3 gives a single finding, "skill number 2 after 5".
        if (number <= previousNumber) Add("skillStatsId", fmt::format("skill number {0} after {1}", number, previousNumber));
        previousNumber = number;
    }

    // `count` is one past the last valid value: a count of 9 lets 0 to 8 pass.
    void CheckRange(std::string_view field, int32_t value, int count, std::string_view enumName) {
        if (value < 0 || value >= count) Add(field, fmt::format("{0} is no {1}", value, enumName));
    }

    void CheckPath(std::string_view field, const std::string& path) {
        // An empty path means the field is not set, which is allowed; fields that must be present
        // are tested by the callers.
        if (path.empty()) return;
        if (!TemplateExists(assets_, path)) Add(field, fmt::format("no template '{0}'", path));
    }

    void CheckBuff(std::string_view field, const BuffConfig& buff, BuffConfigUse use) {
        // The buff check's own severity is passed on, so its warnings stay warnings among the
        // findings.
        for (const auto& fault : CheckBuffConfig(buff, use)) Add(field, fault.message, fault.warning);
    }

    void CheckEventFrame(const EventFrameConfig& eventFrame, const std::string& field) {
        CheckRange(field + ".eventType", eventFrame.eventType, kEventTypeCount, "EventType");
        // An unset field is allowed, but an empty piece in a list that is set is a finding. It has
        // to be reported here, since CheckPath lets empty paths pass.
        if (!eventFrame.vfxAssetPath.empty()) {
            for (const auto& path : eventFrame.VfxAssetPaths()) {
                if (path.empty()) Add(field + ".vfxAssetPath", "an empty path in the list");
                CheckPath(field + ".vfxAssetPath", path);
            }
        }
        CheckPath(field + ".teleportNotificationAssetPath", eventFrame.teleportNotificationAssetPath);
        // The decoded object is null when the frame has none. The finding names the text field it
        // was decoded from, because that is what the template's author can find and change.
        if (eventFrame.spawnMonsterConfig) {
            CheckPath(field + ".spawnMonsterConfigString", eventFrame.spawnMonsterConfig->minionVfxAssetPath);
        }
        if (eventFrame.vfxFollowBoneConfig) CheckPath(field + ".vfxFollowBoneString", eventFrame.vfxFollowBoneConfig->assetPath);
        if (eventFrame.buffObject) CheckBuff(field + ".buffString", *eventFrame.buffObject, BuffConfigUse::EventFrame);
        // Only a buff frame must have a buff; one carried by a frame of another type is still
        // checked by the line above.
        if (eventFrame.EventTypeValue() == EventType::Buff && !eventFrame.buffObject) Add(field, "a buff frame without a buff");
        // The action settings of other frame types are not looked at, so leftovers in them give no
        // findings.
        if (eventFrame.EventTypeValue() == EventType::Damage) CheckAction(eventFrame.actionFrameConfig, field + ".actionFrameConfig");
    }

    void CheckAction(const ActionFrameConfig& action, const std::string& field) {
        CheckRange(field + ".actionType", action.actionType, 9, "ActionType");
        CheckPath(field + ".meleeNotificationVfxAssetPath", action.meleeNotificationVfxAssetPath);
        CheckPath(field + ".meleeImpactVfxAssetPath", action.meleeImpactVfxAssetPath);
        // A projectile's paths are checked whatever the action type. When there is none, only the
        // two melee projectile types named below pass; any other type is a finding.
        if (const auto* projectile = action.rangerProjectileConfig.get()) {
            const std::string text = field + ".rangerProjectileConfigString";
            CheckPath(text, projectile->rangerProjectileAssetPath);
            CheckPath(text, projectile->rangerProjectileDestroyVfxAssetPath);
            CheckPath(text, projectile->rangerProjectileImpactVfxAssetPath);
            CheckPath(text, projectile->vfxAssetPath);
        } else if (action.ActionTypeValue() != ActionType::CastMeleeProjectile &&
                   action.ActionTypeValue() != ActionType::CastMeleeSphereProjectile) {
            Add(field, "a ranged hit without rangerProjectileConfigString");
        }
        CheckRules(action.hitboxModifiersConfig.modifierConfigs, field + ".hitboxModifiersConfig.modifierConfigs");
        CheckRules(action.hitboxModifiersConfig.allyModifierConfigs, field + ".hitboxModifiersConfig.allyModifierConfigs");
    }

    // Serves a skill's own rules as well as the two rule lists of a hitbox; `listField` tells them
    // apart in the findings.
    void CheckRules(const std::vector<ModifierConfig>& rules, const std::string& listField) {
        for (std::size_t k = 0; k < rules.size(); ++k) {
            const ModifierConfig& rule = rules[k];
            const std::string field = fmt::format("{0}[{1}]", listField, k);
            CheckRange(field + ".triggerType", rule.triggerType, 12, "TriggerType");
            CheckRange(field + ".modifierType", rule.modifierType, records::kModifierTypeCount, "ModifierType");
            if (rule.playVfxConfig) CheckPath(field + ".playVfxConfigString", rule.playVfxConfig->assetPath);
            // A rule without a decoded buff is not a fault here. BuffConfigUse tells the buff
            // check that this one comes from a rule and not from an event frame.
            if (const auto buff = rule.GetConfigObject()) CheckBuff(field + ".configString", *buff, BuffConfigUse::ModifierRule);
        }
    }

    platform::engine::AssetStore& assets_;
    std::string source_;
    std::vector<config::ContentFinding>& findings_;
    std::string where_;
};

// Adds an object's own components before those of its children, taken by index, and extends the
// path on the way down: "Hero", then "Hero/Body", then "Hero/Body/Hand".
void CollectRecordsInTree(const platform::engine::SceneObject& object, const std::string& node,
                          std::vector<FighterSkillRecords>& found) {
    for (const auto* records : object.GetComponents<SkillEventFrameConfig>()) found.push_back({node, records});
    for (int i = 0; i < object.ChildCount(); ++i) {
        const platform::engine::SceneObject& child = *object.GetChild(i);
        CollectRecordsInTree(child, node + "/" + child.Name(), found);
    }
}

}  // namespace

// The entries point at the model's components, so they are good only while the model exists.
std::vector<FighterSkillRecords> FighterSkillRecordsOf(const platform::engine::SceneObject& model) {
    std::vector<FighterSkillRecords> found;
    CollectRecordsInTree(model, model.Name(), found);
    return found;
}

void VisitFighterModels(platform::engine::AssetStore& assets, const platform::engine::ComponentRegistry& registry,
                        std::vector<config::ContentFinding>& findings, const FighterModelVisitor& visit) {
    platform::engine::Scene scene(registry);
    // Built under a hidden parent, the models' components are made from their
    // fields but never wake.
    platform::engine::SceneObject& hidden = scene.CreateObject("SkillRecordCheck");
    // Has to precede the loop: a model built under a parent that is still active could wake.
    hidden.SetActive(false);
    for (const auto& [group, sub] : FighterModels(assets)) {
        const std::string path = helpers::Utils::GetCharacterTemplatePath(group, sub);
        // Models not authored yet are someone else's finding; a malformed one
        // is reported by the template check.
        if (!TemplateExists(assets, path)) continue;
        const std::string source = "templates/" + path;
        auto made = platform::engine::InstantiateTemplate(assets, scene, path, &hidden);
        if (!made.Ok()) {
            // A template that fails to build costs only its own model; the walk goes on with the
            // next.
            findings.push_back({source, made.ErrorMessage()});
            continue;
        }
        visit(source, helpers::Utils::GetGroupSubSkillId(group, sub), *made.Value());
        // Each model is given up before the next is built, so they do not pile up in the scene
        // over the walk.
        platform::engine::SceneObject::Destroy(*made.Value());
    }
}

void VisitFighterSkillRecords(platform::engine::AssetStore& assets, const platform::engine::ComponentRegistry& registry,
                              std::vector<config::ContentFinding>& findings, const FighterSkillRecordsVisitor& visit) {
    // Capturing `visit` by reference is enough, because VisitFighterModels calls the visitor only
    // while it runs and does not store it.
    VisitFighterModels(assets, registry, findings,
                       [&visit](const std::string& source, const std::string& modelId,
                                const platform::engine::SceneObject& model) {
                           visit(source, modelId, FighterSkillRecordsOf(model));
                       });
}

void CheckSkillRecords(platform::engine::AssetStore& assets, const platform::engine::ComponentRegistry& registry,
                       std::vector<config::ContentFinding>& findings) {
    VisitFighterSkillRecords(assets, registry, findings,
                             [&](const std::string& source, const std::string& modelId,
                                 const std::vector<FighterSkillRecords>& found) {
                                 // One checker per model, since the source is fixed at
                                 // construction; the findings list is shared by all of them.
                                 RecordChecker checker(assets, source, findings);
                                 for (const auto& [node, records] : found) checker.Check(*records, node, modelId);
                             });
}

std::shared_ptr<const platform::engine::ComponentRegistry> SkillRecordComponentRegistry(platform::engine::AssetStore& assets) {
    auto registry = std::make_shared<platform::engine::ComponentRegistry>();
    battle::RegisterFighterModelComponents(*registry, assets);
    return registry;
}

config::AssetCheck SkillRecordAssetCheck() {
    // The registry needs the store, which is known only when the check runs, so it is made inside
    // the lambda. The temporary shared_ptr keeps it alive until CheckSkillRecords returns.
    return {"skill records", [](platform::engine::AssetStore& assets, std::vector<config::ContentFinding>& findings) {
                CheckSkillRecords(assets, *SkillRecordComponentRegistry(assets), findings);
            }};
}

}  // namespace skills
