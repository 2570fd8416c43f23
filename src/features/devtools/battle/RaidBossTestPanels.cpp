/*
 * Builds two developer panels under the battle interface and runs them against the boss found by
 * its tag on the board's entity world. The set-up command instantiates each panel's template and
 * then hands it the board, which the panels read later, on each frame or on a submit. The overlay
 * reads the boss and rewrites its label every frame, keeping the first reading as the base. The
 * health field works apart from it and shares no state, so a change made there shows up in the
 * overlay at its next reading.
 */
#include "features/devtools/battle/RaidBossTestPanels.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "battle/BattleUtils.h"
#include "battle/DungeonBlackBoardName.h"
#include "battle/damage/AttackComponent.h"
#include "battle/damage/HealthComponent.h"
#include "core/BlackBoard.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/modes/raid/RaidBossModeLogic.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/BattleSceneServices.h"
#include "dungeon/ui/TemplateFields.h"
#include "dungeon/ui/screen/DungeonInterfaceView.h"
#include "features/raidboss/battle/RaidMonsterStatsLogic.h"
#include "helpers/utils/TextUtils.h"
#include "platform/Error.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Parts.h"

namespace features {
namespace {

core::EntityWorld* WorldOf(const core::BlackBoard* board) {
    // A null board gives a null world, so callers have a single case to test for "no battle".
    return board ? board->GetEntry<core::EntityWorld*>(battle::DungeonBlackBoardName::ENTITY_WORLD) : nullptr;
}

// The text as a number when it is one as a whole (and finite).
std::optional<float> ParsePercent(const std::string& text) {
    float value = 0.0f;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // All three checks are needed: "abc" and an empty text fail with an error, "50%" leaves
    // characters over, and "inf" or "nan" parse well but are not finite.
    if (error != std::errc() || at != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// The part of the line "label: current [base]", the base in the label's
// colour markup.
std::string StatLine(const char* name, const std::string& current, const std::string& original) {
    return fmt::format("{0}: {1} [[63893BFF]{2}[-]]\n", name, current, original);
}

// The view of the template made under the battle interface, at its origin.
template <class View>
View& MakeUnderInterface(const dungeon::BattleInterfaceServices& services) {
    // The interface must be reachable through the services at this point, as its object becomes
    // the parent and also gives the scene and the layer.
    platform::engine::SceneObject& parent = dungeon::InitDungeonInterfaceCmd::GetInstance(services).Owner();
    core::ResourcesLoader& resources = dungeon::Required(services.resources, "ResourcesLoader");
    auto made = platform::engine::InstantiateTemplate(resources.Assets(), parent.OwnerScene(), View::kTemplatePath, &parent);
    if (!made.Ok()) throw platform::Error(made.ErrorMessage());
    platform::engine::SceneObject& panel = *made.Value();
    auto* view = panel.GetComponent<View>();
    if (view == nullptr) throw platform::Error(fmt::format("'{0}' has no view of its kind", View::kTemplatePath));
    // The new panel takes the interface's layer in place of the one in its template.
    panel.SetLayer(parent.Layer(), true);
    return *view;
}

}  // namespace

std::string BossStatsTest::Text(float value) {
    constexpr double kLowest = std::numeric_limits<int32_t>::min();
    constexpr double kHighest = std::numeric_limits<int32_t>::max();
    // The limits are doubles because a float cannot hold 2147483647 exactly. NaN is replaced
    // first, since clamp would let it through and casting it to an integer is undefined;
    // infinities end at the limits.
    const double whole = std::isnan(value) ? 0.0 : std::clamp(std::trunc(static_cast<double>(value)), kLowest, kHighest);
    return helpers::Utils::NumberQuantityFormat(static_cast<int32_t>(whole));
}

BossStatsTest BossStatsTest::Of(float atk, float hp, float def, float magicRes, float dmgReduction) {
    return {Text(atk), Text(hp), Text(def), Text(magicRes), Text(dmgReduction)};
}

// Lines end with a line break except the last. With an attack of 900 against a base of 1,500 the
// first reads "Atk: 900 [[63893BFF]1,500[-]]", the outer brackets being plain text.
std::string ShowBossStatsTest::Content(const BossStatsTest& current, const BossStatsTest& original, int32_t toKillHero,
                                       int32_t untilDie) {
    return StatLine("Atk", current.atk, original.atk) + StatLine("HP", current.hp, original.hp) +
           StatLine("Def", current.def, original.def) + StatLine("MagicRes", current.magicRes, original.magicRes) +
           fmt::format("{0}: [63893BFF]{1}[-]\n", "hitCountToKillHero", toKillHero) +
           fmt::format("{0}: [63893BFF]{1}[-]", "hitCountUntilDie", untilDie);
}

void ShowBossStatsTest::Start() {
    platform::ui::parts::OnClick(btn, [this] {
        // The handle is asked again at each click, so a container that is gone makes the click do
        // nothing.
        if (platform::engine::SceneObject* panel = container.Get()) panel->SetActive(!panel->ActiveSelf());
    });
    platform::ui::parts::SetShown(container, false);
}

void ShowBossStatsTest::Update(float) {
    // Reading comes before writing, so the label shows this frame's values.
    GetBossStats();
    ShowBossStats();
}

core::Entity* ShowBossStatsTest::Boss() {
    core::EntityWorld* world = WorldOf(services.board);
    if (world == nullptr) return nullptr;
    // The tag is looked up only until a boss is found. From then on the id is used, so no entity
    // pointer is held between frames and a later boss with the same tag does not replace the
    // first.
    if (!bossId_) {
        core::Entity* found = world->TagManager().GetEntity(battle::BattleUtils::BOSS_TAG);
        if (found == nullptr) return nullptr;
        bossId_ = found->Id();
        return found;
    }
    return world->GetEntity(*bossId_);
}

void ShowBossStatsTest::GetBossStats() {
    core::Entity* boss = Boss();
    // A boss that is gone or being deleted leaves the last reading in place, and the label keeps
    // showing it.
    if (boss == nullptr || boss->DeletingState()) return;
    const auto* attack = boss->GetComponent<battle::AttackComponent>();
    const auto* health = boss->GetComponent<battle::HealthComponent>();
    if (attack == nullptr || health == nullptr) return;
    curBossStats = BossStatsTest::Of(attack->CurAttackDamage(), health->CurHealth(), health->CurDef(), health->CurMagicResist(),
                                     health->CurDamageReduction());
    // The base is taken once, in the first pass that finds both components; later passes end here.
    if (originalBossStats) return;
    // The health base is the maximum, not the health at first sight, so a boss first seen wounded
    // still shows its full value.
    originalBossStats = BossStatsTest::Of(attack->originalAttackDamage, health->MaxHealth(), health->originalDef,
                                          health->originalMagicResist, health->originalDamageReduction);
    // The hit counts exist only when the mode is a raid whose stats logic is of this type. Either
    // cast may give null, also for a null mode, and the counts then stay 0.
    const auto* raid = dynamic_cast<const dungeon::RaidBossModeLogic*>(services.battleModeLogic);
    const auto* sized = raid ? dynamic_cast<const RaidMonsterStatsLogic*>(&raid->MonsterStatsLogic()) : nullptr;
    if (sized == nullptr) return;
    const RaidMonsterStatsLogic::HitCounts counts = sized->GetHitcount();
    hitCountToKillHero = counts.toKillHero;
    hitCountUntilDie = counts.untilDie;
}

void ShowBossStatsTest::ShowBossStats() {
    if (!curBossStats || !originalBossStats) return;
    platform::ui::parts::SetText(content, Content(*curBossStats, *originalBossStats, hitCountToKillHero, hitCountUntilDie));
}

void TestBossHp::Start() {
    // The handler reads the field's value at the time of the submit. Without an input field
    // nothing is hooked up.
    if (auto* field = platform::ui::parts::ComponentOf<platform::ui::InputField>(input))
        field->onSubmit.Add([this, field] { Submit(field->Value()); });
}

void TestBossHp::Submit(const std::string& value) {
    core::EntityWorld* world = WorldOf(board);
    // The boss is looked up afresh for each submit, unlike in the overlay, so this acts on
    // whichever entity holds the tag now.
    core::Entity* boss = world ? world->TagManager().GetEntity(battle::BattleUtils::BOSS_TAG) : nullptr;
    auto* health = boss ? boss->GetComponent<battle::HealthComponent>() : nullptr;
    const std::optional<float> percent = ParsePercent(value);
    if (health == nullptr || !percent) return;
    // With a maximum of 8000, "25" sets 2000, and "250" is cut to 100 and sets 8000. The min
    // bounds only the top: a negative number reaches SetCurHealth as a negative health.
    health->SetCurHealth(std::min(*percent, 100.0f) * health->MaxHealth() / 100.0f);
}

InitTestBossHpInterfaceCmd::InitTestBossHpInterfaceCmd(const platform::inject::InjectionBinder& binder)
    : DungeonSetupCommand(dungeon::BattleSceneServices::Of(binder).sceneLoader), services(dungeon::BattleInterfaceServices::Of(binder)) {}

void InitTestBossHpInterfaceCmd::Run() {
    // The board is assigned after the template is made, so Awake must not rely on it; here Awake
    // only resolves the links.
    MakeUnderInterface<TestBossHp>(services).board = services.board;
    MakeUnderInterface<ShowBossStatsTest>(services).services = {services.board, services.battleModeLogic};
}

// Must run before the panel templates are instantiated, since the names given here are how a
// template's components become these classes. Each factory records which field feeds which handle,
// and the view's Awake resolves them.
void RegisterRaidBossTestComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("ShowBossStatsTest", [](SceneObject& object, const ComponentFields& fields) {
        auto& view = object.AddComponent<ShowBossStatsTest>();
        dungeon::LinkAll(view.links, fields, {{"btn", &view.btn}, {"container", &view.container}, {"content", &view.content}});
    });
    registry.Register("TestBossHp", [](SceneObject& object, const ComponentFields& fields) {
        auto& panel = object.AddComponent<TestBossHp>();
        dungeon::LinkAll(panel.links, fields, {{"input", &panel.input}});
    });
}

}  // namespace features
