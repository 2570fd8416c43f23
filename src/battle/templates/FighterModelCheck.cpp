/*
 * Reads the hero, monster and pet tables once, then checks each fighter model that the visitor
 * builds against them, and last looks for heroes whose model was not built. The tables come first
 * because each model is compared with the skills listed for it and with the list of heroes.
 * Problems are appended to one findings list shared by all the steps, so a bad table or model does
 * not stop the rest from being checked.
 */
#include "battle/templates/FighterModelCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "battle/control/presentation/EffectFollowAnimationConfig.h"
#include "battle/movement/MovementConfigData.h"
#include "config/registry/BuiltInTexts.h"
#include "platform/Error.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/resources/AssetStore.h"
#include "platform/engine/scene/ComponentsInChildren.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/Json.h"
#include "skills/assembly/records/AnimationName.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"
#include "skills/assembly/records/SkillRecordCheck.h"
#include "skills/engine/modifiers/MaterialConfig.h"

namespace battle {
namespace {

constexpr std::string_view kModelCheckHeroTable = "Config/HeroConfig";

// Where a table lists the skills of its fighters: the table and the
// prefixes of the members whose rows are keyed "group_sub_number".
struct ModelSkillListing {
    // Prefixes are matched with starts_with, so "skillStats" also takes a longer member name that
    // begins with it. The views point at string literals and stay valid for the whole program.
    std::string_view table;
    std::vector<std::string_view> memberPrefixes;
};

const ModelSkillListing kModelSkillListings[] = {
    {kModelCheckHeroTable, {"signatureSkillStats", "characterActiveSkillStats", "passiveSkillStats"}},
    {"Config/MonsterConfig", {"skillStats"}},
    {"Config/PetConfig", {"skillStats"}},
};

// The clips the state machines and statuses play on every fighter, and
// those only heroes play (they dash and jump).
namespace FighterClipName = skills::AnimationName;
constexpr std::string_view kFighterStateClips[] = {
    FighterClipName::SPAWN,   FighterClipName::IDLE,      FighterClipName::RUN,      FighterClipName::BE_HIT,
    FighterClipName::KNOCKDOWN, FighterClipName::STUN,    FighterClipName::SHACKLE,  FighterClipName::DIE,
    FighterClipName::FALL_LOOP, FighterClipName::FALL_IDLE};
constexpr std::string_view kHeroStateClips[] = {FighterClipName::DASH, FighterClipName::JUMP, FighterClipName::JUMP_LOOP,
                                                FighterClipName::JUMP_FALL};

// The arcane form's ray plays its phases under these names as well
// as its own animation.
constexpr std::string_view kArcaneRayModel = "3_2";
// Compared with the end of the skill key, so for model "3_2" the skill "3_2_1001" is the one that
// needs the three phase clips.
constexpr std::string_view kArcaneRaySkillSuffix = "1001";
constexpr std::string_view kArcaneRayClips[] = {"Attack_Loop", "Attack_Recovery", "Attack_Startup"};

// Gives no value in two cases: a table without text, which adds no finding here, and text that
// does not parse, which adds the parser's message under the table's name.
std::optional<platform::json::Json> ReadModelCheckTable(platform::engine::AssetStore& assets, std::string_view table,
                                              std::vector<config::ContentFinding>& findings) {
    const auto text = config::LoadBuiltInText(assets, std::string(table));
    if (!text) return std::nullopt;
    try {
        return platform::json::Parse(*text);
    } catch (const platform::Error& error) {
        findings.push_back({std::string(table), error.what()});
        return std::nullopt;
    }
}

// The model key ("group_sub") of a skill key ("group_sub_number").
std::string ModelKeyOfSkill(const std::string& skillId) {
    // The cut is at the last underscore: "3_2_1001" gives "3_2". A key without an underscore gives
    // an empty string, so such rows gather under an empty model key.
    const auto last = skillId.rfind('_');
    return last == std::string::npos ? std::string() : skillId.substr(0, last);
}

// Each model's listed skills, in table order, with the table that lists them.
using ModelListedSkills = std::map<std::string, std::vector<std::pair<std::string, std::string_view>>>;

// What every model is compared with: the listed skills by model key, and the keys of the hero
// table's "basic" rows, which decide who needs the hero clips and who must have a model.
struct ModelCheckTables {
    ModelListedSkills skills;
    std::vector<std::string> heroes;
};

ModelCheckTables ReadModelCheckTables(platform::engine::AssetStore& assets, std::vector<config::ContentFinding>& findings) {
    ModelCheckTables tables;
    for (const ModelSkillListing& listing : kModelSkillListings) {
        const auto tree = ReadModelCheckTable(assets, listing.table, findings);
        // A table that is missing, malformed or not an object adds nothing, and the loop goes on
        // with the next one.
        if (!tree || !tree->is_object()) continue;
        for (const auto& [member, rows] : tree->items()) {
            if (!rows.is_object()) continue;
            const bool lists = std::any_of(listing.memberPrefixes.begin(), listing.memberPrefixes.end(),
                                           [&member = member](std::string_view prefix) { return member.starts_with(prefix); });
            if (!lists) continue;
            // Rows are appended without looking for duplicates, so a key found under two matching
            // members is listed twice. The table name is kept as a view, which holds because it
            // refers to a literal.
            for (const auto& [skillId, row] : rows.items()) tables.skills[ModelKeyOfSkill(skillId)].emplace_back(skillId, listing.table);
        }
        // Only the hero table fills the hero list, so monsters and pets are neither asked for dash
        // and jump clips nor reported for a missing model.
        if (listing.table != kModelCheckHeroTable) continue;
        if (const auto basic = tree->find("basic"); basic != tree->end() && basic->is_object()) {
            for (const auto& [key, row] : basic->items()) tables.heroes.push_back(key);
        }
    }
    return tables;
}

// The clips the model's animation can play, and what holds them.
struct ModelPlayableClips {
    // A phrase that ends the messages, as in "is no clip of its skeleton".
    std::string holder;
    std::set<std::string, std::less<>> names;
};

// Takes the first animation of the given type that the search of the model's children yields, or
// null when there is none.
template <class Animation>
std::shared_ptr<Animation> FirstAnimationInModel(const platform::engine::SceneObject& model) {
    const auto found = platform::engine::ComponentsInChildren<Animation>(model);
    return found.empty() ? nullptr : found.front();
}

// A clip animation wins over a skeleton: when a model has both, the skeleton's clips are not
// consulted. An animation without clips still gives a value with an empty set, so every required
// clip is then reported, while no value means the model has no animation at all.
std::optional<ModelPlayableClips> PlayableClipsOf(const platform::engine::SceneObject& model) {
    if (const auto clips = FirstAnimationInModel<platform::anim::ClipAnimation>(model)) {
        ModelPlayableClips playable{"its clip table", {}};
        for (const auto& state : clips->States()) playable.names.insert(state->Name());
        return playable;
    }
    if (const auto skeleton = FirstAnimationInModel<platform::anim::SkeletonAnimation>(model)) {
        ModelPlayableClips playable{"its skeleton", {}};
        for (const auto& clip : skeleton->Data().Clips()) playable.names.insert(clip.name);
        return playable;
    }
    return std::nullopt;
}

// Checks one model and words its findings. It is made anew for each model and keeps references to
// the asset store and the findings list, so it must not outlive either.
class FighterModelChecker {
public:
    FighterModelChecker(platform::engine::AssetStore& assets, std::string source, std::string modelId,
                 std::vector<config::ContentFinding>& findings)
        : assets_(assets), source_(std::move(source)), modelId_(std::move(modelId)), findings_(findings) {}

    // A failed step does not end the check, so one pass can report several problems of the same
    // model. Steps that need the clip names are skipped when there is no animation, which has then
    // been reported once instead of once per clip.
    void Check(const platform::engine::SceneObject& model, const ModelCheckTables& tables) {
        if (!model.GetComponent<SimpleMovementConfigData>()) {
            Add(fmt::format("model {0} has no SimpleMovementConfigData, so its fighter cannot be built", modelId_));
        }
        if (!model.GetComponent<skills::ActiveSkillEventFrameConfig>()) {
            Add(fmt::format("model {0} has no ActiveSkillEventFrameConfig, so its fighter cannot be built", modelId_));
        }
        if (const auto* materials = model.GetComponent<skills::MaterialConfig>()) CheckMaterials(*materials);
        const auto records = skills::FighterSkillRecordsOf(model);
        const auto clips = PlayableClipsOf(model);
        if (!clips) {
            Add(fmt::format("model {0} has neither a clip animation nor a skeleton, so its fighter cannot be built",
                            modelId_));
        }
        if (clips) CheckStateClips(*clips, tables);
        if (const auto* effects = model.GetComponent<EffectFollowAnimationConfig>()) CheckEffects(*effects, clips);
        // Collects the skill ids of all records, active or not, since the tables list passive
        // skills too. It must be filled before the listed skills are looked up in it.
        std::set<std::string, std::less<>> recorded;
        for (const auto& [node, component] : records) {
            // Skill slots are made of the active records only.
            const bool slots = dynamic_cast<const skills::ActiveSkillEventFrameConfig*>(component) != nullptr;
            for (const skills::SkillConfig& skill : component->SkillConfigs()) {
                recorded.insert(skill.skillStatsId);
                if (slots) CheckFrameOrder(node, skill);
                if (clips) CheckClips(node, skill, *clips);
            }
        }
        const auto found = tables.skills.find(modelId_);
        // A model for which the tables list no skills has nothing left to compare. The comparison
        // runs one way: a record whose skill no table lists gives no finding.
        if (found == tables.skills.end()) return;
        for (const auto& [skillId, table] : found->second) {
            if (recorded.contains(skillId)) continue;
            Add(fmt::format("skill '{0}' of {1} has no skill record on model {2}", skillId, table, modelId_));
        }
    }

private:
    void Add(std::string message) { findings_.push_back({source_, std::move(message)}); }

    void CheckMaterials(const skills::MaterialConfig& materials) {
        // Pairs each path with its member's name so that the message can say which one is wrong.
        const std::pair<const char*, const std::string_view*> paths[] = {
            {"originalMaterialPath", &materials.originalMaterialPath},
            {"cursedMaterialPath", &materials.cursedMaterialPath},
            {"freezeMaterialPath", &materials.freezeMaterialPath},
        };
        for (const auto& [field, path] : paths) {
            // An empty path has its own message and is not passed to the asset store.
            if (path->empty()) {
                Add(fmt::format("MaterialConfig.{0} of model {1} names no material", field, modelId_));
                continue;
            }
            const auto loaded = assets_.LoadAsset(*path, platform::engine::AssetKind::Text);
            // Both tests are needed: the load must succeed and must also yield an asset.
            if (loaded.Ok() && loaded.Value()) continue;
            Add(fmt::format("MaterialConfig.{0} of model {1}: no material '{2}'", field, modelId_, *path));
        }
    }

    void CheckStateClips(const ModelPlayableClips& clips, const ModelCheckTables& tables) {
        const auto require = [&](std::string_view clip) {
            if (clips.names.contains(clip)) return;
            Add(fmt::format("model {0}: the state machine's clip '{1}' is no clip of {2}", modelId_, clip, clips.holder));
        };
        for (const std::string_view clip : kFighterStateClips) require(clip);
        // Fighters outside the hero list stop here, after the clips common to all.
        if (std::find(tables.heroes.begin(), tables.heroes.end(), modelId_) == tables.heroes.end()) return;
        for (const std::string_view clip : kHeroStateClips) require(clip);
    }

    // Effects, sounds and camera entries go with clips the model plays; an
    // effect names a template.
    void CheckEffects(const EffectFollowAnimationConfig& effects, const std::optional<ModelPlayableClips>& clips) {
        // Without an animation there is nothing to compare with, so names pass here, while the
        // effect templates below are still loaded and checked.
        const auto requireClip = [&](const std::string& where, const std::string& animation) {
            if (clips && !clips->names.contains(animation)) {
                Add(fmt::format("{0}: animation '{1}' is no clip of {2}", where, animation, clips->holder));
            }
        };
        for (std::size_t i = 0; i < effects.animationConfigs.size(); ++i) {
            const auto& animation = effects.animationConfigs[i];
            const std::string where = fmt::format("EffectFollowAnimationConfig.animationConfigs[{0}]", i);
            requireClip(where, animation.animationName);
            for (std::size_t j = 0; j < animation.effectConfigs.size(); ++j) {
                const std::string& path = animation.effectConfigs[j].vfxPrefabPath;
                const auto loaded = assets_.LoadAsset(path, platform::engine::AssetKind::Template);
                if (!loaded.Ok() || !loaded.Value()) {
                    Add(fmt::format("{0}.effectConfigs[{1}]: no effect template '{2}'", where, j, path));
                }
            }
        }
        for (std::size_t i = 0; i < effects.cameraAnimationConfigs.size(); ++i) {
            requireClip(fmt::format("EffectFollowAnimationConfig.cameraAnimationConfigs[{0}]", i),
                        effects.cameraAnimationConfigs[i].animationName);
        }
    }

    // A skill slot's startup lasts from frame 1 to the active frame, its
    // active phase to the recovery frame and its recovery to the last frame;
    // frames out of that order give a phase of negative length.
    void CheckFrameOrder(const std::string& node, const skills::SkillConfig& skill) {
        // A skill without an animation has no frames to order.
        if (skill.animationName.empty()) return;
        const int32_t active = skill.animationActiveFrame;
        const int32_t recovery = skill.animationRecoveryFrame;
        const int32_t length = skill.animationLengthInFrame;
        // Equal frames pass and give a phase of no length. Active 5, recovery 12 and length 30 are
        // in order; active 12 with recovery 5 is reported, and so is an active frame of 0.
        if (1 <= active && active <= recovery && recovery <= length) return;
        Add(fmt::format("node '{0}', skill '{1}': active frame {2}, recovery frame {3} and length {4} are not in the "
                        "order 1 <= active <= recovery <= length",
                        node, skill.skillStatsId, active, recovery, length));
    }

    void CheckClips(const std::string& node, const skills::SkillConfig& skill, const ModelPlayableClips& clips) {
        const auto require = [&](std::string_view clip) {
            if (clips.names.contains(clip)) return;
            Add(fmt::format("node '{0}', skill '{1}': animation '{2}' is no clip of {3}", node, skill.skillStatsId,
                            clip, clips.holder));
        };
        if (!skill.animationName.empty()) require(skill.animationName);
        // Asked for even when the skill names no animation of its own, because the phase clips are
        // played besides it.
        if (modelId_ == kArcaneRayModel && skill.skillStatsId.ends_with(kArcaneRaySkillSuffix)) {
            for (const std::string_view clip : kArcaneRayClips) require(clip);
        }
    }

    platform::engine::AssetStore& assets_;
    std::string source_;
    std::string modelId_;
    std::vector<config::ContentFinding>& findings_;
};

}  // namespace

void CheckFighterModels(platform::engine::AssetStore& assets, const platform::engine::ComponentRegistry& registry,
                        std::vector<config::ContentFinding>& findings) {
    const ModelCheckTables tables = ReadModelCheckTables(assets, findings);
    // Every model the visitor hands over is entered, whatever its check finds, so the loop below
    // deals only with heroes that never reached the checker.
    std::set<std::string, std::less<>> built;
    skills::VisitFighterModels(assets, registry, findings,
                               [&](const std::string& source, const std::string& modelId,
                                   const platform::engine::SceneObject& model) {
                                   built.insert(modelId);
                                   FighterModelChecker(assets, source, modelId, findings).Check(model, tables);
                               });
    for (const std::string& hero : tables.heroes) {
        if (built.contains(hero)) continue;
        const auto separator = hero.find('_');
        if (separator == std::string::npos) continue;  // not a hero key; the table's own check reports it
        // The key is split at its first underscore: "3_2" gives "Characters/Group_3/2/3_2_Prefab".
        const std::string path =
            fmt::format("Characters/Group_{0}/{1}/{2}_Prefab", hero.substr(0, separator), hero.substr(separator + 1), hero);
        // A model that exists but does not build is already a finding.
        const auto loaded = assets.LoadAsset(path, platform::engine::AssetKind::Template);
        if (loaded.Ok() && loaded.Value()) continue;
        findings.push_back({std::string(kModelCheckHeroTable), fmt::format("hero {0} has no model '{1}'", hero, path)});
    }
}

config::AssetCheck FighterModelAssetCheck() {
    return {"fighter models", [](platform::engine::AssetStore& assets, std::vector<config::ContentFinding>& findings) {
                // The component registry is obtained when the check runs, not when it is put
                // together, and the returned pointer lasts until the call has finished.
                CheckFighterModels(assets, *skills::SkillRecordComponentRegistry(assets), findings);
            }};
}

}  // namespace battle
