/*
 * Loads the hero table, builds each hero's model from its template in a scratch scene and checks
 * that the skill records its state machine needs are on it. LoadHeroTable supplies the table,
 * CheckHeroMachineMoves walks its basic rows, and a short-lived HeroMoves object per model turns
 * failed lookups into findings. One bad move does not stop the rest, since Check catches the
 * lookup's error and the next move follows.
 */
#include "battle/control/HeroMachineMovesCheck.h"

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "config/heroes/HeroConfig.h"
#include "config/registry/BuiltInTexts.h"
#include "helpers/utils/TextUtils.h"
#include "platform/engine/resources/AssetStore.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/Json.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"
#include "skills/assembly/records/SkillRecordCheck.h"
#include "skills/engine/events/EventType.h"

namespace battle {
namespace {

// These counts mirror the slots the machine asks for, combo orders 1 to 3 and jump attacks 1 and
// 2, so they must change together with DefineComboStates and the jump attack states.
constexpr int kHeroMachineComboSteps = 3;
constexpr int kHeroMachineJumpAttacks = 2;

// Hero 2's machine starts a jump out of a dash at its jump skill's jump frame.
constexpr int32_t kGroupJumpingAtItsJumpFrame = 2;
// Hero 3's first form jumps a second time with a skill of its own; its
// arcane form only dashes.
constexpr int32_t kGroupWithTwoForms = 3;
constexpr int32_t kArcaneForm = 2;

// Searches depth first: the object's own components, then each child's subtree, so with a repeated
// id the first one met wins. The pointer leads into the model's record and must not be used once
// the model is destroyed.
const skills::SkillConfig* FindSkillRecord(const platform::engine::SceneObject& object,
                                           const std::string& skillStatsId) {
    for (const auto* records : object.GetComponents<skills::SkillEventFrameConfig>())
        for (const skills::SkillConfig& skill : records->SkillConfigs())
            if (skill.skillStatsId == skillStatsId) return &skill;
    for (int i = 0; i < object.ChildCount(); ++i)
        if (const skills::SkillConfig* found = FindSkillRecord(*object.GetChild(i), skillStatsId)) return found;
    return nullptr;
}

// A null result means there is nothing to check. Of the two ways to get it, only a table that
// fails to parse or map adds a finding here.
std::shared_ptr<config::HeroConfig> LoadHeroTable(platform::engine::AssetStore& assets,
                                                  std::vector<config::ContentFinding>& findings) {
    const auto text = config::LoadBuiltInText(assets, "Config/HeroConfig");
    if (!text) return nullptr;  // the table check reports a missing table
    try {
        auto table = std::static_pointer_cast<config::HeroConfig>(
            config::HeroConfig::Type().create(platform::json::Parse(*text)));
        table->OnMapValue(*text);
        return table;
    } catch (const std::exception& error) {
        findings.push_back({"Config/HeroConfig", error.what()});
        return nullptr;
    }
}

// The moves of one hero: each named move's skill id, or the error its
// lookup raises.
class HeroMoves {
public:
    // Keeps references to the table, the model and the findings, so it must not outlive them.
    HeroMoves(const config::HeroConfig& heroes, int32_t group, int32_t sub, const platform::engine::SceneObject& model,
              std::string source, std::vector<config::ContentFinding>& findings)
        : heroes_(heroes), group_(group), sub_(sub), model_(model), source_(std::move(source)), findings_(findings) {}

    void CheckAll() {
        Check("Dash", [&] { return heroes_.Dash(group_, sub_); });
        // Returning here keeps the arcane form from being blamed for jumps and attacks its machine
        // does not define.
        if (group_ == kGroupWithTwoForms && sub_ == kArcaneForm) return;
        Check("Jump", [&] { return heroes_.Jump(group_, sub_); });
        if (group_ == kGroupJumpingAtItsJumpFrame) CheckJumpFrame();
        if (group_ == kGroupWithTwoForms) Check("Second jump", [&] { return heroes_.SecondJump(group_, sub_); });
        Check("Dash attack", [&] { return heroes_.DashAtk(group_, sub_); });
        const std::vector<std::string> jumpAttacks = heroes_.ListJumpAttacks(group_, sub_);
        // Each missing order gets a finding of its own: with one jump attack listed, order 1 reads
        // the first id and order 2 raises "Invalid order of 2".
        for (int order = 1; order <= kHeroMachineJumpAttacks; ++order)
            Check(fmt::format("Jump attack {0}", order), [&] { return Ordered(jumpAttacks, order); });
        const std::vector<std::string> combos = heroes_.ListCombos(group_, sub_);
        for (int order = 1; order <= kHeroMachineComboSteps; ++order)
            Check(fmt::format("Combo step {0}", order), [&] { return Ordered(combos, order); });
    }

private:
    // Orders count from 1, so order 3 reads index 2. Just the upper bound is tested; callers must
    // not pass less than 1.
    static std::string Ordered(const std::vector<std::string>& ids, int order) {
        if (order > static_cast<int>(ids.size())) throw std::out_of_range(fmt::format("Invalid order of {0}", order));
        return ids[static_cast<std::size_t>(order - 1)];
    }

    // Asks for the id first, then looks for its record on the model; an error from the lookup and
    // an absent record both end as a finding for this move.
    void Check(const std::string& move, const std::function<std::string()>& skillIdOf) {
        std::string problem;
        try {
            const std::string skillId = skillIdOf();
            if (!FindSkillRecord(model_, skillId))
                problem = fmt::format("Cannot find skill config for skill stats id of '{0}'", skillId);
        } catch (const std::exception& error) {
            problem = error.what();
        }
        if (!problem.empty()) Report(move, problem);
    }

    // A missing jump record is the jump's own finding.
    void CheckJumpFrame() {
        try {
            const std::string skillId = heroes_.Jump(group_, sub_);
            const skills::SkillConfig* jump = FindSkillRecord(model_, skillId);
            // One jump event is enough, as the machine takes its skipped frames from the first.
            if (jump && jump->FindAllEventFrameConfigsOf(static_cast<int32_t>(skills::EventType::Jump)).empty())
                Report("Jump", fmt::format("skill '{0}' has no event frame of type Jump", skillId));
        } catch (const std::exception&) {
        }
    }

    void Report(const std::string& move, const std::string& problem) {
        findings_.push_back({source_, fmt::format("hero {0}: {1} of its state machine: {2}",
                                                  helpers::Utils::GetGroupSubSkillId(group_, sub_), move, problem)});
    }

    const config::HeroConfig& heroes_;
    int32_t group_;
    int32_t sub_;
    const platform::engine::SceneObject& model_;
    std::string source_;
    std::vector<config::ContentFinding>& findings_;
};

}  // namespace

void CheckHeroMachineMoves(platform::engine::AssetStore& assets, const platform::engine::ComponentRegistry& registry,
                           std::vector<config::ContentFinding>& findings) {
    const std::shared_ptr<config::HeroConfig> heroes = LoadHeroTable(assets, findings);
    if (!heroes) return;
    platform::engine::Scene scene(registry);
    // Built under a hidden parent, the models' components never wake.
    platform::engine::SceneObject& hidden = scene.CreateObject("HeroMachineMovesCheck");
    hidden.SetActive(false);
    for (const auto& [key, hero] : heroes->basic) {
        const std::string path = helpers::Utils::GetCharacterTemplatePath(hero.groupId, hero.id);
        // Models not authored yet are someone else's finding; a malformed one
        // is reported by the template check.
        const auto loaded = assets.LoadAsset(path, platform::engine::AssetKind::Template);
        if (!loaded.Ok() || loaded.Value() == nullptr) continue;
        auto made = platform::engine::InstantiateTemplate(assets, scene, path, &hidden);
        if (!made.Ok()) continue;
        const std::string source = "templates/" + path + ".json";
        HeroMoves(*heroes, hero.groupId, hero.id, *made.Value(), source, findings).CheckAll();
        // Each model goes before the next is built; the findings hold strings of their own and
        // keep no pointer into it.
        platform::engine::SceneObject::Destroy(*made.Value());
    }
}

// The registry is obtained at each run, from the same asset store the check is given.
config::AssetCheck HeroMachineMovesAssetCheck() {
    return {"hero moves", [](platform::engine::AssetStore& assets, std::vector<config::ContentFinding>& findings) {
                CheckHeroMachineMoves(assets, *skills::SkillRecordComponentRegistry(assets), findings);
            }};
}

}  // namespace battle
