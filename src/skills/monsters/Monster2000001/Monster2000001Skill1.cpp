/*
 * Runs a barrage of waves, each laying rows of packs of shots over an area. The damage frame and
 * the marked effect frames handed in are kept as templates; every shot or effect is a copy of one,
 * given its own time. Ranged copies and effects go to the base skill, melee copies to the
 * companion meleeSkill. Since copies are played later, maps keyed by the frame's address carry
 * their position, launch delay or melee partner until the matching callback uses them up. The
 * spawners, one per wave, decide when and where rows appear.
 */
#include "skills/monsters/Monster2000001/Monster2000001Skill1.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "core/Errors.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/FieldTable.h"
#include "platform/json/TypeRegistry.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/BattleRandom.h"
#include "skills/engine/Character.h"
#include "skills/engine/Environment.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/Damage.h"
#include "skills/engine/projectiles/Projectile.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillExtras.h"
#include "skills/kinds/SkillUtils.h"
#include "skills/monsters/Monster2000001/IndexList.h"
#include "skills/monsters/NotAutoSpawnMarker.h"

namespace skills::Monster2000001 {

namespace {

using platform::json::FieldTable;
using platform::json::TypeRegistry;

constexpr const char* kHintPrefix = "Assets.Scripts.Krel.Combat.Skills.Logic.Monster2000001.Monster2000001Skill1+";

// Builds the type hint under which an element kind is registered: the prefix, the name, then ",
// krel", so "Pack" ends as "Monster2000001Skill1+Pack, krel".
std::string HintOf(std::string_view name) { return fmt::format("{0}{1}, krel", kHintPrefix, name); }

void RegisterInfoElementTypes() {
    // The static's initializer runs once, so repeated calls do not register the kinds again.
    static const bool registered = [] {
        auto& registry = TypeRegistry<Monster2000001Skill1::InfoElement>::Instance();
        registry.Register<Monster2000001Skill1::Pack>(HintOf("Pack"));
        registry.Register<Monster2000001Skill1::Row>(HintOf("Row"));
        registry.Register<Monster2000001Skill1::Wave>(HintOf("Wave"));
        return true;
    }();
    (void)registered;
}

template <class Element>
const Element* As(const std::vector<std::unique_ptr<Monster2000001Skill1::InfoElement>>& list, int32_t index) {
    // A negative index is refused before the cast to size_t, which would turn it into a huge
    // number. The result is null both for an index out of range and for an element of another
    // kind.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return dynamic_cast<const Element*>(list[static_cast<std::size_t>(index)].get());
}

// The fault of a picking list over `size` entries of kind `what`.
std::optional<std::string> ListFault(Monster2000001Skill1::PickingMode mode, const std::string& text, std::size_t size,
                                     std::string_view owner, std::string_view what) {
    // The other modes do not read the list, so its text may be empty or wrong without harm.
    if (mode != Monster2000001Skill1::PickingMode::RandomInList && mode != Monster2000001Skill1::PickingMode::Sequential) {
        return std::nullopt;
    }
    const std::vector<int32_t> list = ParseOneBasedList(text);
    if (list.empty()) return fmt::format("{0} picks from an empty list '{1}'", owner, text);
    for (int32_t entry : list) {
        // Entries are 0-based here and 1-based in the message: "3" over two rows is entry 2, which
        // is not below 2, and reads "row 3 of 2". A "0" in the text arrives as -1 and is refused
        // as well.
        if (entry < 0 || static_cast<std::size_t>(entry) >= size) {
            return fmt::format("{0} names {1} {2} of {3}", owner, what, entry + 1, size);
        }
    }
    return std::nullopt;
}

}  // namespace

// --- Info ---

const FieldTable<Monster2000001Skill1::InfoElement>& Monster2000001Skill1::InfoElement::JsonFields() {
    static const auto table = FieldTable<InfoElement>("Monster2000001Skill1.InfoElement");
    return table;
}

const FieldTable<Monster2000001Skill1::Pack>& Monster2000001Skill1::Pack::JsonFields() {
    static const auto table = FieldTable<Pack>("Monster2000001Skill1.Pack")
                                  .Field("projectileCount", &Pack::projectileCount)
                                  .Field("gapBetweenProjectile", &Pack::gapBetweenProjectile);
    return table;
}

const FieldTable<Monster2000001Skill1::Row>& Monster2000001Skill1::Row::JsonFields() {
    static const auto table = FieldTable<Row>("Monster2000001Skill1.Row")
                                  .Field("packCount", &Row::packCount)
                                  .Field("gapBetweenPack", &Row::gapBetweenPack)
                                  .Field("spawnMode", &Row::spawnMode)
                                  .Field("spawnDuration", &Row::spawnDuration)
                                  .Field("packPickingMode", &Row::packPickingMode)
                                  .Field("packList", &Row::packList);
    return table;
}

const FieldTable<Monster2000001Skill1::Wave>& Monster2000001Skill1::Wave::JsonFields() {
    static const auto table = FieldTable<Wave>("Monster2000001Skill1.Wave")
                                  .Field("startupTime", &Wave::startupTime)
                                  .Field("center", &Wave::center)
                                  .Field("size", &Wave::size)
                                  .Field("randomStep", &Wave::randomStep)
                                  .Field("rowCount", &Wave::rowCount)
                                  .Field("interval", &Wave::interval)
                                  .Field("rowPickingMode", &Wave::rowPickingMode)
                                  .Field("rowList", &Wave::rowList)
                                  .Field("delaySpawnProjectile", &Wave::delaySpawnProjectile)
                                  .Field("delayLaunchProjectile", &Wave::delayLaunchProjectile)
                                  .Field("isShowGizmos", &Wave::isShowGizmos)
                                  .Field("startupFrameIndex", &Wave::startupFrameIndex);
    return table;
}

const FieldTable<Monster2000001Skill1::SkillInfo>& Monster2000001Skill1::SkillInfo::JsonFields() {
    static const auto table = [] {
        // The element kinds must be registered before a SkillInfo is decoded, because its three
        // lists hold elements of a base type. Doing it while the table is built ties the two
        // together.
        RegisterInfoElementTypes();
        return FieldTable<SkillInfo>("Monster2000001Skill1.SkillInfo")
            .Field("packs", &SkillInfo::packs)
            .Field("rows", &SkillInfo::rows)
            .Field("waves", &SkillInfo::waves);
    }();
    return table;
}

std::vector<int32_t> Monster2000001Skill1::Row::GetPackList() const { return ParseOneBasedList(packList); }

std::vector<int32_t> Monster2000001Skill1::Wave::GetRowList() const { return ParseOneBasedList(rowList); }

// Checks waves, then rows, then packs, and returns the first fault. startupTemplates must be the
// number of Startup-marked effect frames, as the wave's startupFrameIndex picks among them.
std::optional<std::string> Monster2000001Skill1::ConfigurationFault(const SkillInfo& info, int32_t startupTemplates) {
    for (std::size_t w = 0; w < info.waves.size(); ++w) {
        const auto* wave = dynamic_cast<const Wave*>(info.waves[w].get());
        const std::string owner = fmt::format("wave {0}", w + 1);
        if (wave == nullptr) return fmt::format("{0} is no Wave", owner);
        if (wave->randomStep < 1) return fmt::format("{0} has a randomStep {1} below 1", owner, wave->randomStep);
        // A wave without rows never spawns, so its effect index and row list are not checked; its
        // randomStep was checked above all the same.
        if (wave->rowCount <= 0) continue;
        if (wave->startupFrameIndex < 0 || wave->startupFrameIndex >= startupTemplates) {
            return fmt::format("{0} uses startup effect {1} of {2}", owner, wave->startupFrameIndex, startupTemplates);
        }
        if (info.rows.empty()) return fmt::format("{0} spawns rows, and there is no row", owner);
        if (auto fault = ListFault(wave->rowPickingMode, wave->rowList, info.rows.size(), owner, "row")) return fault;
    }
    for (std::size_t r = 0; r < info.rows.size(); ++r) {
        const auto* row = dynamic_cast<const Row*>(info.rows[r].get());
        const std::string owner = fmt::format("row {0}", r + 1);
        if (row == nullptr) return fmt::format("{0} is no Row", owner);
        // A row without packs picks none, so it may stand even when there are no packs.
        if (row->packCount <= 0) continue;
        if (info.packs.empty()) return fmt::format("{0} lays packs, and there is no pack", owner);
        if (auto fault = ListFault(row->packPickingMode, row->packList, info.packs.size(), owner, "pack")) return fault;
    }
    for (std::size_t p = 0; p < info.packs.size(); ++p) {
        // Packs are checked whether or not a row names them. A null entry fails the cast too.
        if (dynamic_cast<const Pack*>(info.packs[p].get()) == nullptr) return fmt::format("pack {0} is no Pack", p + 1);
    }
    return std::nullopt;
}

// --- Skill ---

Monster2000001Skill1::Monster2000001Skill1(const Dependencies& dependencies)
    : DefaultRangerSkill(dependencies),
      info(DecodeSkillExtras<SkillInfo>(Required(SkillData().SkillConfig().get(), "skillConfig").extras)),
      meleeSkill(std::make_unique<CustomMelee>(dependencies, *this, static_cast<MeleeFrameEndListener&>(*this))) {
    // Gives each wave its own spawner, so waves run side by side on their own clocks. An element
    // of another kind stops the construction.
    for (std::size_t w = 0; w < info.waves.size(); ++w) {
        const auto* wave = dynamic_cast<const Wave*>(info.waves[w].get());
        if (wave == nullptr) throw core::ArgumentError(fmt::format("Wave {0} of the row barrage is no Wave", w + 1));
        spawners.push_back(std::make_unique<Spawner>(*this, *wave));
    }
}

Monster2000001Skill1::~Monster2000001Skill1() = default;

// Sorts the frames handed in: templates are kept here and do not reach the base skill, which
// therefore does not play them itself. There is room for one damage, one Break and one general
// effect template, where a later frame replaces an earlier one; Startup templates are collected in
// order of arrival, which is the order startupFrameIndex counts in.
void Monster2000001Skill1::AddEventFrame(std::unique_ptr<EventFrame> eventFrame) {
    if (eventFrame != nullptr && eventFrame->Type() == EventType::Damage) {
        damageEventFrame = std::move(eventFrame);
        return;
    }
    if (eventFrame != nullptr && eventFrame->Type() == EventType::Vfx) {
        if (const std::optional<av::VfxType> marked = NotAutoSpawnTypeOf(*eventFrame)) {
            if (*marked == av::VfxType::Break) {
                vfxBreakEventFrame = std::move(eventFrame);
            } else if (*marked == av::VfxType::Startup) {
                vfxStartupEventFrame.push_back(std::move(eventFrame));
            } else {
                // Any marker other than Break and Startup makes the frame the effect shown
                // together with each shot.
                vfxEventFrame = std::move(eventFrame);
            }
            return;
        }
    }
    // Unmarked effects, other frame types and a null pointer take the base skill's normal path.
    DefaultRangerSkill::AddEventFrame(std::move(eventFrame));
}

void Monster2000001Skill1::OnCast(skills::Character& caster) {
    DefaultRangerSkill::OnCast(caster);
    meleeSkill->OnCast(caster);
}

void Monster2000001Skill1::OnFinish(skills::Character& caster) {
    DefaultRangerSkill::OnFinish(caster);
    FinishCompanion();
}

void Monster2000001Skill1::Interrupt() {
    DefaultRangerSkill::Interrupt();
    // The companion is interrupted first and then also finished through FinishCompanion, the
    // cleanup shared with OnFinish.
    meleeSkill->Interrupt();
    FinishCompanion();
}

void Monster2000001Skill1::FinishCompanion() {
    // Finishing the companion needs a caster, so it is skipped without one; the recorded melee
    // effects are released either way.
    if (Caster() != nullptr) meleeSkill->FinishWith(*Caster());
    mappingMeleeFrameToVfxObjects.ReleaseAll();
}

void Monster2000001Skill1::OnUpdate(float dt) {
    DefaultRangerSkill::OnUpdate(dt);
    meleeSkill->Update(dt);
    // Spawners run last, after both skills have had their update, so frames added here meet their
    // first regular update in the next call.
    for (const auto& spawner : spawners) spawner->Update(dt);
}

void Monster2000001Skill1::OnAfterVfxPlayed(EventFrame& ef, platform::engine::SceneObject& vfx) {
    DefaultRangerSkill::OnAfterVfxPlayed(ef, vfx);
    // The position is set after the base call so that it has the last word. It was fixed when the
    // shot was laid, so the effect does not follow a caster who has moved since. The entry is
    // erased because it serves one showing.
    if (const auto at = mappingVfxPositions.find(&ef); at != mappingVfxPositions.end()) {
        vfx.GetTransform().SetPosition(at->second);
        mappingVfxPositions.erase(at);
    }
    if (const auto melee = mappingVfxFrameToMeleeFrame.find(&ef); melee != mappingVfxFrameToMeleeFrame.end()) {
        // Ties the shown effect to its melee frame, so that DespawnMeleeVfx can find it when that
        // frame's hit is over.
        mappingMeleeFrameToVfxObjects.Record(*melee->second, vfx);
        mappingVfxFrameToMeleeFrame.erase(melee);
    }
}

void Monster2000001Skill1::OnProjectileCreated(Projectile& projectile, core::Entity& entity) {
    DefaultRangerSkill::OnProjectileCreated(projectile, entity);
    const auto found = mappingProjectileDelayLaunch.find(&SkillUtils::GetEventFrameOfProjectile(projectile));
    if (found == mappingProjectileDelayLaunch.end()) return;
    // A delay of 0 or less leaves the projectile the trajectory it already has. The entry is
    // erased in both cases, so the map does not keep addresses of used frames.
    if (found->second > 0.0f) projectile.SetTrajectory(std::make_unique<CustomTrajectory>(found->second));
    mappingProjectileDelayLaunch.erase(found);
}

// Makes one shot from the damage template, due at `time`, with `pos` relative to the caster.
// Returns the new frame for a melee shot and null for a ranged one or when there is no template.
// `delay` matters to ranged shots alone.
const EventFrame* Monster2000001Skill1::SpawnProjectile(Vector2 pos, float time, float delay) {
    if (damageEventFrame == nullptr) return nullptr;
    const Damage& damage = Required(damageEventFrame->Damage(), "Damage");
    if (damage.ProjectileType() != ProjectileType::Melee) {
        std::unique_ptr<EventFrame> copy = EventFrame::CloneFromOtherDamageWithRangerProjectile(*damageEventFrame);
        copy->Damage()->SetSpawnPosition(pos);
        copy->SetFrame(time);
        // Recorded under the copy's address before the copy is moved away, for OnProjectileCreated
        // to look up.
        mappingProjectileDelayLaunch[copy.get()] = delay;
        // Calls the base version by name: this class's AddEventFrame would take the copy for a new
        // damage template and replace the old one.
        DefaultRangerSkill::AddEventFrame(std::move(copy));
        return nullptr;
    }
    std::unique_ptr<EventFrame> copy = EventFrame::CloneFromOtherDamageWithMeleeProjectile(*damageEventFrame);
    copy->Damage()->SetSpawnPosition(pos);
    copy->SetFrame(time);
    // The address is read before the move empties `copy`; the caller uses it as a key to link the
    // shot with its effect.
    const EventFrame* melee = copy.get();
    // The companion also gets the world position, the caster's place at this moment plus the
    // offset.
    const Vector3 at = Required(Caster(), "caster").Position() + Vector3{pos.x, pos.y, 0.0f};
    meleeSkill->Spawn(std::move(copy), at);
    return melee;
}

const EventFrame* Monster2000001Skill1::SpawnVfx(Vector3 pos, const EventFrame* source, float frame) {
    // A missing template means no effect and a null result, so the general and the Break effect
    // are optional.
    if (source == nullptr) return nullptr;
    std::unique_ptr<EventFrame> copy = EventFrame::CloneFromOtherVfx(*source);
    copy->SetFrame(frame);
    const EventFrame* made = copy.get();
    mappingVfxPositions[made] = pos;
    // The position is stored before the frame is handed over, so it is there whenever the effect
    // is played. The base version is named because a copy that carries the marker would be kept as
    // a template by this class's own.
    DefaultRangerSkill::AddEventFrame(std::move(copy));
    return made;
}

void Monster2000001Skill1::DespawnMeleeVfx(const EventFrame& meleeFrame, Vector3 position) {
    // The break effect appears only if an effect was recorded for this melee frame, so a hit whose
    // effect was not shown yet ends without one.
    if (!mappingMeleeFrameToVfxObjects.Release(meleeFrame)) return;
    SpawnVfx(position, vfxBreakEventFrame.get(), 0.0f);
}

// --- Spawner ---

void Monster2000001Skill1::Spawner::Update(float dt) {
    elasped += dt;
    intervalTime -= dt;
    // Spawns at most one row per update. The countdown restarts at the full interval without
    // carrying over the overshoot: with an interval of 0.5 and updates of 0.2 the next row comes
    // after three updates, at 0.6.
    if (rowCount < wave.rowCount && intervalTime <= 0.0f) {
        intervalTime = wave.interval;
        SpawnProjectileWave();
    }
}

void Monster2000001Skill1::Spawner::SpawnProjectileWave() {
    if (wave.randomStep < 1) throw core::ArgumentError(fmt::format("The randomStep {0} is below 1", wave.randomStep));
    BattleRandom& random = skill.Environment().BattleRandom();
    // x is drawn before y. Swapping the two, or adding a draw between them, changes the outcome of
    // every later draw from the battle's random source.
    const float x = SkillUtils::RandomAmplitude(random, wave.center.x, wave.size.x, wave.randomStep);
    const float y = SkillUtils::RandomAmplitude(random, wave.center.y, wave.size.y, wave.randomStep);
    SpawnRow({x, y});
}

namespace {

// The 0-based entry a picking mode chooses: one draw over the list, the
// list's entry at the counter, or one draw over all `size` entries.
int32_t Pick(Monster2000001Skill1::PickingMode mode, const std::vector<int32_t>& list, int32_t counter,
             std::size_t size, BattleRandom& random) {
    using Mode = Monster2000001Skill1::PickingMode;
    if (mode == Mode::RandomInList || mode == Mode::Sequential) {
        if (list.empty()) throw core::ArgumentError("A picking list is empty");
        const auto length = static_cast<int32_t>(list.size());
        // The upper bound is treated as exclusive, as the result indexes the list. Sequential
        // makes no draw and wraps around: counter 5 over a list of 2 gives index 1.
        const int32_t at = mode == Mode::RandomInList ? random.RandomRangeInteger(0, length) : counter % length;
        return list[static_cast<std::size_t>(at)];
    }
    return random.RandomRangeInteger(0, static_cast<int32_t>(size));
}

}  // namespace

const Monster2000001Skill1::Row* Monster2000001Skill1::Spawner::GetRow() {
    // rowCount still holds the number of rows spawned before this one, so a sequential list starts
    // at its first entry.
    const int32_t entry = Pick(wave.rowPickingMode, wave.GetRowList(), rowCount, skill.info.rows.size(),
                               skill.Environment().BattleRandom());
    return As<Row>(skill.info.rows, entry);
}

const Monster2000001Skill1::Pack& Monster2000001Skill1::Spawner::GetPack(const Row& row, int32_t packIndex) {
    const int32_t entry = Pick(row.packPickingMode, row.GetPackList(), packIndex, skill.info.packs.size(),
                               skill.Environment().BattleRandom());
    const Pack* pack = As<Pack>(skill.info.packs, entry);
    // An unusable pack throws, whereas GetRow returns null and lets SpawnRow pass over the row.
    if (pack == nullptr) throw core::ArgumentError(fmt::format("Pack {0} of the row barrage is no Pack", entry + 1));
    return *pack;
}

// Gives the x where the timing starts, the distance over which it runs and whether it runs
// backwards. For a row of width 4 centred at 10, LeftToRight starts at 8 over 4, RightToLeft at 12
// over 4, and both centre modes at 10 over 2.
Monster2000001Skill1::RowTempData Monster2000001Skill1::Spawner::GetRowSpawnTempData(const Row& row, float centerX,
                                                                                     float width) {
    switch (row.spawnMode) {
        case RowSpawnMode::LeftToRight: return {centerX - width / 2.0f, width, false};
        case RowSpawnMode::RightToLeft: return {centerX + width / 2.0f, width, false};
        case RowSpawnMode::CenterToSide: return {centerX, width / 2.0f, false};
        case RowSpawnMode::SideToCenter: return {centerX, width / 2.0f, true};
        case RowSpawnMode::Instant: break;
    }
    return {};
}

float Monster2000001Skill1::Spawner::GetSpawnTime(const Row& row, const RowTempData& tempData, float x) const {
    // A timed row without length (one shot wide) appears at once, as an
    // instant one does.
    if (row.spawnMode == RowSpawnMode::Instant || tempData.spawnLength <= 0.0f) return elasped;
    // The share of the distance from the anchor sets the delay: anchor 8, length 4, x 9 and a
    // spawnDuration of 2 give 0.25 and so 0.5 s. Reversed, the outermost shot has share 1 and
    // comes at once, and the centre comes last.
    const float f = std::abs(x - tempData.anchorSpawn) / tempData.spawnLength;
    return elasped + (tempData.reversedSpawn ? 1.0f - f : f) * row.spawnDuration;
}

void Monster2000001Skill1::Spawner::SpawnRow(Vector2 centerPos) {
    const Row* row = GetRow();
    // Counted after GetRow has used the counter and before the null test, so a row that cannot be
    // used still counts and the wave comes to its end.
    ++rowCount;
    if (row == nullptr) return;
    struct Placed {
        const Pack* pack;
        float center;
    };
    std::vector<Placed> placed;
    // A negative packCount is raised to 0, since the cast would otherwise ask for an enormous
    // reservation.
    placed.reserve(static_cast<std::size_t>(std::max(row->packCount, 0)));
    float offset = 0.0f;
    // The packs are picked and measured first, because the row can be centred only once its full
    // width is known. Widths 2 and 4 with a gap of 1 give centres 1 and 5 and a width of 7.
    for (int32_t k = 0; k < row->packCount; ++k) {
        const Pack& pack = GetPack(*row, k);
        placed.push_back({&pack, offset + pack.Width() / 2.0f});
        offset += pack.Width();
        if (k != row->packCount - 1) offset += row->gapBetweenPack;
    }
    const float width = offset;
    const RowTempData temp = GetRowSpawnTempData(*row, centerPos.x, width);
    // Shifts the centres so that the row's middle lies on centerPos.x: around 10, the centres 1
    // and 5 in a width of 7 become 7.5 and 11.5.
    for (const Placed& p : placed) SpawnPack(*row, *p.pack, {centerPos.x + (p.center - width / 2.0f), centerPos.y}, temp);
}

void Monster2000001Skill1::Spawner::SpawnPack(const Row& row, const Pack& pack, Vector2 centerPos,
                                              const RowTempData& rowTempData) {
    const EventFrame* startup = nullptr;
    // The startup effect is looked up only for a pack with shots, so an empty pack passes even
    // with an index out of range.
    if (pack.projectileCount > 0) {
        if (wave.startupFrameIndex < 0 ||
            static_cast<std::size_t>(wave.startupFrameIndex) >= skill.vfxStartupEventFrame.size()) {
            throw core::ArgumentError(fmt::format("The startup effect {0} is not among the {1} of the row barrage",
                                                  wave.startupFrameIndex, skill.vfxStartupEventFrame.size()));
        }
        startup = skill.vfxStartupEventFrame[static_cast<std::size_t>(wave.startupFrameIndex)].get();
    }
    for (int32_t i = 0; i < pack.projectileCount; ++i) {
        // Shots run from the pack's left edge: a pack 2 wide at centre 5 with three shots and a
        // gap of 1 puts them at 4, 5 and 6.
        const float x = centerPos.x - pack.Width() / 2.0f + static_cast<float>(i) * pack.gapBetweenProjectile;
        const float t = GetSpawnTime(row, rowTempData, x);
        // The startup effect comes at t, and the shot with its own effect delaySpawnProjectile
        // later: t 1.0 and a delay of 0.5 give 1.0 and 1.5.
        const EventFrame* melee = skill.SpawnProjectile({x, centerPos.y}, t + wave.delaySpawnProjectile,
                                                        wave.delayLaunchProjectile);
        // SpawnProjectile takes an offset from the caster, while SpawnVfx takes a world position,
        // so the caster's place is added here.
        const Vector3 effectAt = Required(skill.Caster(), "caster").Position() + Vector3{x, centerPos.y, 0.0f};
        skill.SpawnVfx(effectAt, startup, t);
        const EventFrame* shown = skill.SpawnVfx(effectAt, skill.vfxEventFrame.get(), t + wave.delaySpawnProjectile);
        // Ranged shots return null and are not linked. For melee shots the link waits until
        // OnAfterVfxPlayed sees this effect.
        if (melee != nullptr && shown != nullptr) skill.mappingVfxFrameToMeleeFrame[shown] = melee;
    }
}

}  // namespace skills::Monster2000001
