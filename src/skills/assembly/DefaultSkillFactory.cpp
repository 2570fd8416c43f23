/*
 * Turns a skill id into a ready skill for one fighter. Create calls Build, which looks up the
 * numbers and the record, takes or makes the skill object, and then gives it its triggers and
 * timed event frames. A reusable class gets its released skills back through the deleter of the
 * pointer handed out, and that deleter shares the store, so the store can outlive the factory.
 * Scene templates are wrapped once per factory and shared by the frames. PrepareForCasts fills
 * caches ahead of the first cast, the class names among them for the calling thread only.
 */
#include "skills/assembly/DefaultSkillFactory.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <deque>
#include <list>
#include <optional>
#include <typeinfo>

#include "battle/control/Animation.h"
#include "battle/control/Hero.h"
#include "battle/damage/AttackComponent.h"
#include "config/fighters/AbsHeroData.h"
#include "config/fighters/HeroData.h"
#include "config/heroes/HeroConfig.h"
#include "core/DLog.h"
#include "skills/assembly/Dependencies.h"
#include "skills/assembly/KeyframeEasingCurve.h"
#include "skills/assembly/ModiferStatsAdjustmentWithOriginValue.h"
#include "skills/assembly/PreloadPool.h"
#include "skills/assembly/ProjectileEntityFactory.h"
#include "skills/assembly/SkillClassRegistry.h"
#include "skills/assembly/SkillObjectTemplate.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"
#include "skills/assembly/records/buffs/RuntimeBuffs.h"
#include "skills/assembly/records/camera/CameraFxConfig.h"
#include "skills/engine/BuffFactory.h"
#include "skills/engine/Skill.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/modifiers/ModifierSupport.h"
#include "skills/engine/modifiers/ModifierStatsAdjustment.h"
#include "skills/engine/projectiles/CollisionPassScratch.h"
#include "skills/kinds/DefaultMeleeSkill.h"
#include "skills/kinds/DefaultOnHitTargetListener.h"
#include "skills/kinds/DefaultRangerSkill.h"
#include "skills/kinds/DoubleJumpSkill.h"
#include "skills/kinds/ShippedFrameHandlers.h"
#include "skills/kinds/SkillUtils.h"
#include "skills/kinds/SkillTriggerController.h"
#include "platform/json/Mapper.h"
#include "platform/memory/RecycledBlocks.h"
#include "platform/memory/ThreadSpares.h"

namespace skills {

namespace {

// Records count in frames and the engine's event frames take seconds, so frame numbers are divided
// by this: frame 45 becomes 1.5 seconds.
constexpr float kFramesPerSecond = 30.0f;
// The battle camera's ids for a skill's shake.
constexpr int32_t kShakeCameraConfigIdSkill = 1;
constexpr int32_t kCameraAccessLevelSkill = 2;

// Reads one whole number out of an id split by underscores, counting parts from 0. For "12_3_45"
// and index 1 the loop steps once, begin becomes 3, end becomes 4, and the result is 3. Parts
// after the wanted one are not looked at.
int32_t SkillIdPart(const std::string& skillId, std::size_t index) {
    std::size_t begin = 0;
    for (std::size_t part = 0; part < index; ++part) {
        begin = skillId.find('_', begin);
        // Fewer separators than the index needs means the part does not exist: "12_3" has no part
        // 2.
        if (begin == std::string::npos) {
            throw core::FormatError(fmt::format("Skill id '{0}' has no part {1}", skillId, index));
        }
        ++begin;
    }
    // The last part has no underscore after it; find then gives npos, the largest size, and min
    // turns that into the end of the string.
    const std::size_t end = std::min(skillId.find('_', begin), skillId.size());
    int32_t value = 0;
    const auto [at, error] = std::from_chars(skillId.data() + begin, skillId.data() + end, value);
    // The number must fill the part completely. "3x" stops early, an empty part as in "1__2" has
    // nothing to read, and a value beyond 32 bits comes back as an error; each of them throws.
    if (error != std::errc() || at != skillId.data() + end || begin == end) {
        throw core::FormatError(fmt::format("Skill id '{0}' has no whole number at part {1}", skillId, index));
    }
    return value;
}

// The class must match exactly, so even a class derived from Config is refused. This check is what
// makes the unchecked static_cast below valid when a record's type value and its stored class
// disagree.
template <class Config>
const Config& SubConfigAs(const CameraFxConfig& config) {
    if (typeid(config) != typeid(Config)) {
        throw core::InvalidCastError(fmt::format("Camera effect needs the class {0}", Config::JsonFields().Name()));
    }
    return static_cast<const Config&>(config);
}

// The type value in the record picks the effect, and SubConfigAs then confirms that the record's
// object is of the class that goes with it. The effect is built from values in the record.
std::unique_ptr<CameraFx> MakeCameraFx(const CameraFxConfig& config) {
    switch (config.CameraFxTypeValue()) {
        case CameraFxType::Shake: {
            const auto& shake = SubConfigAs<CameraShakeConfig>(config);
            return std::make_unique<CameraShake>(shake.cameraFxStrength, shake.cameraFxDuration, shake.cameraFxVibrato,
                                                 shake.cameraFxSmoothness, shake.cameraFxRandomness,
                                                 shake.cameraFxUseRandomInitialAngel, shake.cameraFxRotation,
                                                 kShakeCameraConfigIdSkill, kCameraAccessLevelSkill);
        }
        case CameraFxType::SlowMotion: {
            const auto& slow = SubConfigAs<CameraSlowMotionConfig>(config);
            // The end is stored as a frame number, so an endFrame of 15 gives 0.5 seconds. Neither
            // the skill's time scale nor the effect's own changes this.
            return std::make_unique<CameraSlowMotion>(slow.timeScale,
                                                      static_cast<float>(slow.endFrame) / kFramesPerSecond);
        }
        case CameraFxType::ZoomToTarget: {
            const auto& zoom = SubConfigAs<CameraZoomToTargetConfig>(config);
            return std::make_unique<CameraZoomToTarget>(zoom.TargetTypeValue(), zoom.offset,
                                                        zoom.followTargetFacingDirection, zoom.easingDuration,
                                                        zoom.holdingDuration, zoom.zoomLevel, zoom.endDuration);
        }
        case CameraFxType::CinematicMoveToRelativePosition: {
            const auto& move = SubConfigAs<CameraCinematicMoveToRelativePositionConfig>(config);
            return std::make_unique<CameraCinematicMoveToRelativePosition>(move.relativePos, move.EaseTypeValue(),
                                                                           move.durationInSeconds);
        }
    }
    // Reached when the value read from the record is none of the cases above. Throwing here fails
    // the whole build, unlike an unknown event type, which AddEventFrames skips.
    throw core::InvalidOperationError("Unsupported camera effect type");
}

// The adjustment of skills that no hero build changes. It has no state, so
// every skill shares one; PrepareForCasts makes it at the battle's load, as
// the fight's first cast would otherwise make it (and have the C library
// note its end).
const std::shared_ptr<const ModifierStatsAdjustment>& UnchangedStatsAdjustment() {
    // Made on the first call and kept until the program ends. The object is const, as skills of
    // different fighters hold it at the same time.
    static const std::shared_ptr<const ModifierStatsAdjustment> unchanged =
        std::make_shared<const ModiferStatsAdjustmentWithOriginValue>();
    return unchanged;
}

// Spare lists for the effect frames of these records, each with room for
// the most templates a frame lists: a cast's frames take them, and the
// fight's first casts would otherwise grow new ones.
void KeepVfxTemplateLists(const std::vector<SkillConfig>& records) {
    // Both figures run over all the records together: a frame with 1 path and another with 3 ask
    // for two lists with room for 3 each.
    std::size_t frames = 0;
    std::size_t mostPaths = 0;
    for (const SkillConfig& record : records) {
        for (const EventFrameConfig& efc : record.eventFrameConfigs) {
            if (efc.eventType != static_cast<int32_t>(EventType::Vfx)) continue;
            std::size_t paths = 0;
            efc.ForEachVfxAssetPath([&paths](std::string_view) { ++paths; });
            // A Vfx frame without a path still counts, because AddEventFrames takes a list for
            // each Vfx frame before it knows how many paths there are.
            ++frames;
            mostPaths = std::max(mostPaths, paths);
        }
    }
    if (frames > 0) platform::memory::KeepSpareLists<TemplateRef>(frames, mostPaths);
}

// Turns a lacking service or record part into an exception that names it, at the moment it is
// needed. During a build Create logs that name, so pass the name a maintainer would search for.
template <class T>
T& FactoryNeeds(T* value, std::string_view name) {
    if (value == nullptr) throw core::NullReferenceError(fmt::format("{0} is null", name));
    return *value;
}

}  // namespace

// The skill owns what was made for it, in one place: the skill keeps
// pointers into the listener and the dependencies, and goes before them
// (members are destroyed last to first). A fighter's first cast of a class
// makes one, in the memory of an ended fighter's.
struct DefaultSkillFactory::BuiltSkill : platform::memory::RecycledObject<BuiltSkill> {
    // Empty when the factory has no entity world; the dependencies then carry a null listener.
    std::optional<DefaultOnHitTargetListener> onHitTargetListener;
    std::optional<Dependencies> dependencies;
    std::unique_ptr<Skill> skill;
};

// Per skill class, in the order first built: whether its objects serve more
// than one cast, and its released skills. A skill handed out comes back here
// (released) only when its last owner lets go, so a kept skill is one that
// nothing refers to any more: no cast, projectile or list holds it, and what
// watched it weakly saw it end (each cast is handed out with a new count).
struct DefaultSkillFactory::KeptSkills {
    struct OfClass {
        OfClass(const std::string* fullName, std::optional<SkillClassRegistry::Reuse> reuse)
            : fullName(fullName), reuse(reuse) {}
        // Copying is ruled out because deleters of handed-out skills keep the address of their
        // entry; a copy would have a released list of its own that no skill returns to.
        OfClass(const OfClass&) = delete;
        OfClass& operator=(const OfClass&) = delete;

        // The factory's own copy of the full name, which does not move.
        const std::string* fullName = nullptr;
        // None for a class built anew at every cast; a copy, as the
        // registry may still grow.
        std::optional<SkillClassRegistry::Reuse> reuse;
        // In size-class blocks ended lists left: a fighter's skills come
        // back here when it ends, into the list of a factory made for it.
        platform::memory::ObjectList<std::unique_ptr<BuiltSkill>> released;
    };

    // Hands the skill back when its last owner lets go of it.
    struct Return {
        // Shares ownership of the store, so a skill that outlives its factory still finds the list
        // it must go back to.
        std::shared_ptr<KeptSkills> keptSkills;
        OfClass* ofClass = nullptr;
        BuiltSkill* built = nullptr;

        // Runs as the deleter of the shared pointer, so no exception may leave it. The holder is
        // owned again from the first line: if release throws a standard exception, it is logged
        // and the holder is destroyed with its skill instead of being kept for another cast.
        void operator()(Skill*) const noexcept {
            std::unique_ptr<BuiltSkill> owned(built);
            try {
                // What destroying the holder did, in its order: the skill,
                // then its dependencies and listener.
                ofClass->reuse->release(*owned->skill);
                // The kept skill stays in the holder while what it pointed into is gone, so it
                // must not be used until Build has filled both places again and called restart.
                owned->dependencies.reset();
                owned->onHitTargetListener.reset();
                ofClass->released.push_back(std::move(owned));
            } catch (const std::exception& error) {
                core::DLog::LogException(error);
            }
        }
    };

    // Finds the entry by the address of the name, not its text, which is quick but needs the very
    // string SkillClassFullName returned. That cache is kept per thread, so the same class asked
    // for from a second thread gets a second entry.
    OfClass& Of(const std::string& fullName, const SkillClassRegistry& skillClasses) {
        for (OfClass& ofClass : classes) {
            if (ofClass.fullName == &fullName) return ofClass;
        }
        // The registry is asked only when the entry is made. A reuse rule registered for the class
        // after that does not reach an existing entry.
        const SkillClassRegistry::Reuse* reuse = skillClasses.FindReuse(fullName);
        return classes.emplace_back(&fullName, reuse ? std::optional(*reuse) : std::nullopt);
    }

    // A list keeps each entry where it is for the skills that point to it;
    // its entries take the memory ended factories' entries left.
    std::list<OfClass, platform::memory::RecyclingAllocator<OfClass>> classes;
};

// The order matters, as ConstructSkillClassFullName takes the first name that occurs in the class
// name. When one entry is part of another, the longer one has to come first to be found.
const std::vector<std::string_view>& DefaultSkillFactory::folderNames() {
    static const std::vector<std::string_view> names = {
        "Character2",     "Character4",     "Monster75001", "Monster75002", "Monster75003",  "Monster75004",
        "Monster75005",   "Monster75006",   "Monster75007", "Monster75009", "Monster75011",  "Monster75012",
        "Character32",    "Monster2000001", "Monster2000003", "Ancient",    "Monster2002",   "Monster3005",
        "Monster3100",    "Monster4001",    "Monster4002",  "Monster4003",  "Monster4004",   "Monster4005",
        "Monster4006",    "Monster4007",    "Monster4100",  "Monster4101",  "Monster4200",   "Monster4201",
        "Monster10001",   "Monster9100",    "Monster9002",  "Monster9010"};
    return names;
}

// The store of released skills is made here, one per factory, so fighters with factories of their
// own do not exchange skills through it.
DefaultSkillFactory::DefaultSkillFactory(Services services)
    : services(std::move(services)),
      keptSkills(platform::memory::MakeRecycled<KeptSkills>()) {
    // Fills in defaults for two services that later code uses without a null check: AddEventFrames
    // calls the frame adjustment directly, and Build dereferences the class registry.
    if (!this->services.frameAdjustment) this->services.frameAdjustment = std::make_unique<UnchangedFrameAdjustment>();
    if (this->services.skillClasses == nullptr) this->services.skillClasses = &SkillClassRegistry::Shipped();
}

// Death listeners have to go first, as the battle would otherwise go on calling handles registered
// by a factory that is gone.
DefaultSkillFactory::~DefaultSkillFactory() {
    for (const auto& watch : deathWatches) {
        // A watch that no longer listens has nothing to remove, and without a battle there is
        // nobody to ask.
        if (watch->listening && services.battle != nullptr) {
            services.battle->UnListenToEntityDeathByAttacker(watch->handle);
        }
    }
    // The frames made from a carrier hold it too, so letting go of the list
    // here ends no carrier before its frames.
    templateCarriers.clear();
}

int32_t UnchangedFrameAdjustment::Adjust(const EventFrameConfig& efc) { return efc.frame; }

// The three readers share one id layout: "75001_1_4" has group 75001, sub-id 1 and id 4. Each
// throws core::FormatError when its part is missing or no whole number.
int32_t DefaultSkillFactory::ExtractGroupIdFrom(const std::string& skillId) { return SkillIdPart(skillId, 0); }
int32_t DefaultSkillFactory::ExtractSubIdFrom(const std::string& skillId) { return SkillIdPart(skillId, 1); }
int32_t DefaultSkillFactory::ExtractIdFrom(const std::string& skillId) { return SkillIdPart(skillId, 2); }

// Looks for a folder name anywhere in the class name, not just at its start. A class name holding
// "Monster4001" gets that folder between the namespace and the class, and one that holds no listed
// name gets the pattern without a folder.
std::string DefaultSkillFactory::ConstructSkillClassFullName(std::string_view skillClassName) {
    for (std::string_view folder : folderNames()) {
        if (skillClassName.find(folder) != std::string_view::npos) {
            // The pattern is a named constant of the class, so fmt::runtime leaves its check to
            // the moment of formatting.
            return fmt::format(fmt::runtime(ClassWithFolderName), Namespace, folder, skillClassName);
        }
    }
    return fmt::format(fmt::runtime(ClassWithoutFolderName), Namespace, skillClassName);
}

// Returns a reference to the thread's cached copy, valid until that thread ends. The same name
// gives the same address each time, and KeptSkills::Of depends on that to recognise a class.
const std::string& DefaultSkillFactory::SkillClassFullName(const std::string& skillClassName) {
    // (class name, full name) pairs, in the order first asked; entries only
    // grow, and a deque keeps the returned names where they are.
    thread_local std::deque<std::pair<std::string, std::string>> classFullNames;
    for (const auto& [name, fullName] : classFullNames) {
        if (name == skillClassName) return fullName;
    }
    return classFullNames.emplace_back(skillClassName, ConstructSkillClassFullName(skillClassName)).second;
}

// Does at load what the first casts would otherwise do during the fight. Call it on the thread
// that will cast, as the class name cache it fills belongs to the calling thread.
void DefaultSkillFactory::PrepareForCasts(const std::vector<SkillConfig>& records) {
    static_cast<void>(ShippedFrameHandlers());
    static_cast<void>(UnchangedStatsAdjustment());
    for (const SkillConfig& record : records) static_cast<void>(SkillClassFullName(record.skillClassName));
    KeepVfxTemplateLists(records);
    PrepareCollisionPassScratch();
    ProjectileEntityFactory::PrepareForLaunches();
    SkillTriggerController::PrepareForFirings();
    DefaultMeleeSkill::PrepareForCasts();
    DefaultRangerSkill::ImpactPositions::PrepareForHits();
    SkillUtils::PrepareForTargetSearches();
}

bool DefaultSkillFactory::IsHeroDashSkill(const SkillConfig& sc) { return sc.animationName == "Dash"; }

// Whatever standard exception Build throws, the caller sees a SkillBuildError; the real reason
// goes to the log alone. The handler for SkillBuildError has to stand first, or the general one
// would catch it and log a less telling message.
std::shared_ptr<Skill> DefaultSkillFactory::Create(const std::string& skillId) {
    try {
        return Build(skillId);
    } catch (const SkillBuildError&) {
        LogBuildFailureOnce(skillId, "no skill record matches the id");
        throw;
    } catch (const std::exception& error) {
        LogBuildFailureOnce(skillId, error.what());
        throw SkillBuildError();
    }
}

// Logs a given failure once per factory, since a fighter may try the same cast again and again.
// The key joins fighter, skill and message, for instance "3_1|3_1_5|buffFactory is null", so a new
// reason for the same skill is still logged.
void DefaultSkillFactory::LogBuildFailureOnce(const std::string& skillId, const std::string& message) {
    // Missing hero data may itself be the failure being logged, so it gives 0_0 here instead of
    // throwing again.
    const int32_t group = services.hd != nullptr ? services.hd->GroupId() : 0;
    const int32_t sub = services.hd != nullptr ? services.hd->SubId() : 0;
    std::string key = fmt::format("{0}_{1}|{2}|{3}", group, sub, skillId, message);
    if (std::find(loggedFailures.begin(), loggedFailures.end(), key) != loggedFailures.end()) return;
    loggedFailures.push_back(std::move(key));
    core::DLog::LogError(fmt::format("Cannot build skill '{0}' of fighter {1}_{2}: {3}", skillId, group, sub, message));
}

// Gives what the attack-speed bonus adds to the record's scaleTime. A skill without an animation
// gets 0, and so does one whose clip has no positive length.
float DefaultSkillFactory::BonusTimeScale(const SkillConfig& skillConfig) {
    if (skillConfig.animationName.empty()) return 0.0f;
    const float d = FactoryNeeds(services.animation, "animation").Duration(skillConfig.animationName);
    // A clip without length has no attack speed to scale (the base speed
    // s / d would divide by zero).
    if (!(d > 0.0f)) return 0.0f;
    const float s = skillConfig.scaleTime;
    const float b = FactoryNeeds(services.attackComponent, "attackComponent").BonusAttackSpeed();
    const float a = s / d;
    // The formula comes down to b / 100 * d. With a clip of d = 2 seconds, scaleTime s = 1 and a
    // bonus of b = 50, a is 0.5, the sum is 1, and the result is 1 * 2 - 1 = 1; Build then uses a
    // time scale of 1 + 1 = 2.
    return (b / 100.0f + a) * d - s;
}

float DefaultSkillFactory::AdjustScalePower(const config::SkillConfigId&, float scalePower) { return scalePower; }

// Build asks this once per cast with the id made from the fighter's numbers. The answer here is
// the shared adjustment for any id, and the two Adjust methods beside it likewise return the power
// they are given.
std::shared_ptr<const ModifierStatsAdjustment> DefaultSkillFactory::ConstructModifierStatsAdjustment(
    const config::SkillConfigId&) {
    return UnchangedStatsAdjustment();
}

float DefaultSkillFactory::AdjustSkillPower(const config::SkillConfigId&, float origin) { return origin; }

// An id without a row throws core::ArgumentError. Build calls this first, so such an id fails
// before a record is looked up or a skill object is taken.
config::AdvancedSkillStats DefaultSkillFactory::GetSkillStats(const std::string& skillId) {
    const auto* row = FactoryNeeds(services.monsterConfig, "monsterConfig").FindSkillStatsById(skillId);
    if (!row) throw core::ArgumentError(fmt::format("Cannot find skill stats of id '{0}'", skillId));
    return config::AdvancedSkillStats(*row);
}

// Finds the record by place: the monster config turns the id into an index, and that index is
// applied to the loaded records. The two must therefore come from data that belongs together.
std::shared_ptr<const SkillConfig> DefaultSkillFactory::FindSkillConfig(const std::string& skillId) {
    const auto& records = services.skillEventFrameConfig;
    if (!records) throw core::NullReferenceError("skillEventFrameConfig is null");
    // The group and sub-id are read from the skill id itself, not from the fighter, so a malformed
    // id already throws here.
    const auto place = FactoryNeeds(services.monsterConfig, "monsterConfig")
                           .FindSkillPlace(ExtractGroupIdFrom(skillId), ExtractSubIdFrom(skillId), skillId);
    // An index equal to the number of records is out of range too: with 5 records the last valid
    // index is 4.
    if (!place || place->index >= records->SkillConfigs().size()) throw SkillBuildError();
    // The result points at one record but shares ownership of the whole set, so the record stays
    // in place for as long as a skill holds it, even if the factory lets the set go.
    return std::shared_ptr<const SkillConfig>(records, &records->SkillConfigs()[place->index]);
}

// The order of the steps matters. All lookups that can fail for a bad id come before a holder is
// taken, and the dependencies are in place before the skill is made or restarted, because it reads
// them. Once the shared pointer exists, an exception from a later step hands a reusable skill back
// through its deleter.
std::shared_ptr<Skill> DefaultSkillFactory::Build(const std::string& skillId) {
    // 1, 2: the numbers, the record and the attack-speed bonus.
    const config::AdvancedSkillStats stats = GetSkillStats(skillId);
    std::shared_ptr<const SkillConfig> skillConfig = FindSkillConfig(skillId);
    float bonus = 0.0f;
    // A failed bonus does not stop the cast: it is logged, and the skill runs at the record's own
    // scaleTime. A missing animation or attack component therefore costs only the bonus.
    try {
        bonus = BonusTimeScale(*skillConfig);
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }

    // 3, 4: the id the hooks read; the arcane form always reads sub-id 2.
    const config::AbsHeroData& hd = FactoryNeeds(services.hd, "hd");
    const int32_t groupId = hd.GroupId();
    int32_t subId = hd.SubId();
    const config::SkillConfigId asRead(skillId);
    // For a fighter 3_1 casting "3_2_5", the id passed to the hooks and the adjustment becomes 3,
    // 2, 5 instead of 3, 1, 5. The group is the fighter's in either case.
    if (asRead.GroupId() == 3 && asRead.SubId() == 2) subId = 2;
    const config::SkillConfigId sci(groupId, subId, ExtractIdFrom(skillId));

    // 5: active skills.
    const auto monsterPlace =
        FactoryNeeds(services.monsterConfig, "monsterConfig").FindSkillPlace(groupId, subId, skillId);
    // One source is enough, and a missing hero config just leaves that source out. The first two
    // are asked with the fighter's group and sub-id, whereas FindSkillConfig used the numbers
    // inside the skill id.
    const bool isActiveSkill = (services.hc && services.hc->HasCharacterActiveSkill(groupId, subId, skillId)) ||
                               (monsterPlace && monsterPlace->isActiveSkill) || IsAncientSkill(asRead);

    // 6, 7: the skill data.
    const float scalePower = AdjustScalePower(sci, static_cast<float>(stats.baseStats.scalePower));
    const float skillPower = AdjustSkillPower(sci, static_cast<float>(stats.baseStats.skillPower));
    SkillData skillData(scalePower, skillPower, static_cast<config::DamageType>(stats.baseStats.damageType),
                        isActiveSkill, skillConfig, stats.extraStats);

    // 8 to 12: the class name and the skill's own services.
    const std::string& className = SkillClassFullName(skillConfig->skillClassName);
    // Made before the holder is taken, so a failure up to here leaves the released list as it was.
    std::shared_ptr<const ModifierStatsAdjustment> adjustment = ConstructModifierStatsAdjustment(sci);
    BuffFactory& buffFactory = FactoryNeeds(services.buffFactory, "buffFactory");

    // 13: the skill object: a released one of a reusable class, restarted,
    // or a new one. A reused holder gets its dependencies in the same place,
    // where the skill reads its skill data.
    KeptSkills::OfClass& ofClass = keptSkills->Of(className, *services.skillClasses);
    // A skill of a class built anew shares the holder's one block; the
    // blocks and a kept skill's counts are in memory ended casts left.
    std::shared_ptr<BuiltSkill> sharedHolder;
    std::unique_ptr<BuiltSkill> keptHolder;
    if (!ofClass.reuse) {
        sharedHolder = platform::memory::MakeRecycled<BuiltSkill>();
    } else if (!ofClass.released.empty()) {
        // Taken off the list at once, so a second cast of the class cannot get the same object
        // while this one is in use. The latest one released is used first.
        keptHolder = std::move(ofClass.released.back());
        ofClass.released.pop_back();
    } else {
        keptHolder = std::make_unique<BuiltSkill>();
    }
    BuiltSkill* const built = ofClass.reuse ? keptHolder.get() : sharedHolder.get();
    // Filled before the dependencies, which store a pointer to it. A holder from the list had its
    // listener reset on release, so without an entity world the pointer below is null.
    if (services.entityWorld) built->onHitTargetListener.emplace(skillId, *services.entityWorld);
    built->dependencies.emplace(std::move(skillData), services.projectileFactory, services.projectileEntityFactory,
                                services.entityWorld, services.monsterSpawner, services.environment, &buffFactory,
                                services.routineRunner, std::move(adjustment), services.characterEvent, services.hc,
                                services.hd, services.hero,
                                built->onHitTargetListener ? &*built->onHitTargetListener : nullptr);
    const Dependencies& d = *built->dependencies;
    // A holder from the list still has its skill and needs only a restart; a new holder of either
    // kind is empty and gets its skill from the registry. If either call throws, the local owner
    // destroys the holder and it does not go back to the list.
    if (built->skill) {
        ofClass.reuse->restart(*built->skill, d);
    } else {
        built->skill = services.skillClasses->Construct(className, d);
    }
    Skill* const made = built->skill.get();
    // For a reusable class the holder's ownership moves into the deleter, which puts the skill
    // back on the list. For another class the pointer shares the holder's count and aims at the
    // skill inside, so the last owner destroys the whole holder.
    std::shared_ptr<Skill> skill =
        ofClass.reuse ? std::shared_ptr<Skill>(made, KeptSkills::Return{keptSkills, &ofClass, keptHolder.release()},
                                               platform::memory::RecyclingAllocator<Skill>())
                      : std::shared_ptr<Skill>(sharedHolder, made);

    // 14 to 16: triggers and frames.
    ConstructEventTriggers(*skillConfig, *skill, d);
    // The sum is the final speed of this cast: a scaleTime of 1 and a bonus of 0.25 give 1.25. The
    // bonus is worked out anew in each build, so a change in attack speed counts from the next
    // cast on.
    const float timeScale = skillConfig->scaleTime + bonus;
    AddEventFrames(skillId, *skillConfig, timeScale, *skill, d);
    // Points the watches of this record at the skill just built, replacing an earlier cast's.
    // Comparing addresses is enough, as the records stay in place in their shared set.
    for (const auto& watch : deathWatches) {
        if (watch->skillConfig == skillConfig.get()) watch->skill = skill;
    }
    return skill;
}

// Goes through the record's frames in their order and adds an event frame for each type it knows.
// A config part that a type needs but the record lacks throws, and that ends the build of the
// whole skill.
void DefaultSkillFactory::AddEventFrames(const std::string& skillId, const SkillConfig& skillConfig, float timeScale,
                                         Skill& skill, const Dependencies& d) {
    for (const EventFrameConfig& efc : skillConfig.eventFrameConfigs) {
        // The adjustment comes first and works on the record's frame number; scaling and the
        // change to seconds follow. A scaled frame of 15 gives a t of 0.5.
        const int32_t frame = services.frameAdjustment->Adjust(efc);
        const float t = static_cast<float>(FrameWithTimeScale(frame).ScaleWithTime(timeScale)) / kFramesPerSecond;
        // For the frames that need the fighter's entities: it sets the world and passes the frame
        // on, so it can wrap the call that makes the frame.
        const auto withEntityWorld = [this](std::unique_ptr<EventFrame> made) {
            made->SetEntityWorld(services.fighterEntities);
            return made;
        };
        switch (efc.eventType) {
            case static_cast<int32_t>(EventType::Damage):
                // Damage gets the time scale instead of the t worked out above, which this case
                // leaves unused.
                AddDamageFrames(efc, timeScale, skill, d);
                break;
            case static_cast<int32_t>(EventType::Vfx): {
                // The effect's list of candidates goes back when it ends.
                std::vector<TemplateRef> templates = platform::memory::TakeSpareList<TemplateRef>();
                // One path that the preload pool cannot provide throws through TemplateOf and
                // fails the build, in contrast to the notification of a teleport below.
                efc.ForEachVfxAssetPath([&](std::string_view path) { templates.push_back(TemplateOf(path)); });
                const VfxConfig vfx = efc.GetVfxConfig();
                skill.AddEventFrame(EventFrame::OfVfx(t, std::move(templates), efc.vfxFollowCasterPosition,
                                                      efc.vfxIgnoreCasterPositionOnYAxis, vfx.ignoreCasterDirection,
                                                      vfx.CoordinateOriginValue(), vfx.offset));
                break;
            }
            case static_cast<int32_t>(EventType::Sfx):
                skill.AddEventFrame(EventFrame::OfSfx(t, efc.sfxPath, timeScale));
                break;
            case static_cast<int32_t>(EventType::SpawnMonster):
                // Asked while the skill is built, not when the frame is due. If the main character
                // is dead at that moment the skill has no spawn frame at all, and the rest of it
                // still runs.
                if (FactoryNeeds(services.battle, "battle").IsMainCharacterAlive()) {
                    skill.AddEventFrame(CreateSpawnMonsterFrame(efc, t));
                }
                break;
            case static_cast<int32_t>(EventType::Move): {
                // Stays null unless the record asks for a curve. The class chosen below matters:
                // DefaultSkillCharacter::Dash uses a curve only if it is a KeyframeEasingCurve.
                std::shared_ptr<const EasingCurve> curve;
                float maxSpeed = 0.0f;
                if (efc.moveConfig) {
                    if (efc.moveConfig->useCurve) curve = std::make_shared<KeyframeEasingCurve>(
                            std::make_shared<const av::KeyframeCurve>(efc.moveConfig->curve));
                    // The top speed applies with or without a curve; it stays 0 only when the
                    // record has no move config or holds 0 itself.
                    maxSpeed = efc.moveConfig->maxSpeed;
                }
                skill.AddEventFrame(withEntityWorld(EventFrame::OfMove(
                    t, efc.moveDistance, static_cast<float>(efc.MoveEndFrame(timeScale)) / kFramesPerSecond,
                    efc.MoveBlendTime(timeScale), efc.moveAdjustCollider, efc.moveColliderCenter, efc.moveColliderSize,
                    efc.moveExtras, IsHeroDashSkill(skillConfig), efc.moveBackward, efc.moveTowardTarget,
                    std::move(curve), maxSpeed, efc.ignoreMoveDirection)));
                break;
            }
            case static_cast<int32_t>(EventType::Jump):
                skill.AddEventFrame(CreateJumpFrame(skillId, skillConfig, efc, t));
                break;
            case static_cast<int32_t>(EventType::MoveTowardTarget):
                // Speeds, durations and distances come in three tiers each, and the braces keep
                // the tiers in order: first, second, third. The durations are passed as recorded,
                // without the time scale.
                skill.AddEventFrame(EventFrame::OfMoveTowardTarget(
                    t,
                    MoveTowardDirection::Tiers{efc.moveTowardDirectionSpeed, efc.moveTowardDirectionSpeed2,
                                               efc.moveTowardDirectionSpeed3},
                    MoveTowardDirection::Tiers{efc.moveTowardDirectionDuration, efc.moveTowardDirectionDuration2,
                                               efc.moveTowardDirectionDuration3},
                    MoveTowardDirection::Tiers{efc.moveTowardDirectionDistance, efc.moveTowardDirectionDistance2,
                                               efc.moveTowardDirectionDistance3},
                    efc.moveTowardDirectionReachTargetPosition, efc.moveTowardDirectionReachBySpeed,
                    efc.moveTowardDirectionReachTargetPositionIgnoreY, efc.moveTowardDirectionPlayAnimationName,
                    efc.moveTowardDirectionSkipAnimationName));
                break;
            case static_cast<int32_t>(EventType::Teleport): {
                const TeleportConfig& teleport = FactoryNeeds(efc.teleportConfig.get(), "teleportConfig");
                std::shared_ptr<const ObjectTemplate> notification;
                // The notification is optional. When its template cannot be found the teleport
                // goes ahead with none, so this failure is not passed on to Create.
                try {
                    notification = TemplateOf(efc.teleportNotificationAssetPath);
                } catch (const std::exception&) {
                    notification = nullptr;
                }
                // The times besides t are plain frame numbers over 30 and do not follow the time
                // scale: a notification frame of 60 gives 2 seconds at any attack speed.
                skill.AddEventFrame(EventFrame::OfTeleport(
                    t, static_cast<TeleportMode>(efc.teleportMode), static_cast<TeleportSide>(teleport.side),
                    static_cast<float>(efc.teleportNotificationFrame) / kFramesPerSecond, std::move(notification),
                    efc.teleportDestinationRelativePosition,
                    static_cast<float>(efc.teleportFrameToTrackTargetPosition) / kFramesPerSecond,
                    efc.teleportDestinationPadding, efc.isIgnoreTargetY, teleport.minDistanceToTarget,
                    teleport.maxDistanceToTarget, teleport.offsetY, teleport.lookAtTarget,
                    static_cast<float>(efc.appearAtFrame) / kFramesPerSecond));
                break;
            }
            case static_cast<int32_t>(EventType::DisableCollider):
                // The start t follows the time scale while the end frame does not, so attack speed
                // changes how far the two lie apart.
                skill.AddEventFrame(
                    EventFrame::OfDisableCollider(t, static_cast<float>(efc.disableColliderEndFrame) / kFramesPerSecond));
                break;
            case static_cast<int32_t>(EventType::CameraFx):
                skill.AddEventFrame(
                    EventFrame::OfCameraFx(t, MakeCameraFx(FactoryNeeds(efc.cameraFxConfig.get(), "cameraFxConfig"))));
                break;
            case static_cast<int32_t>(EventType::Buff):
                skill.AddEventFrame(EventFrame::OfBuff(t, MakeRuntimeBuff(FactoryNeeds(efc.BuffConfig(), "buffObject"))));
                break;
            case static_cast<int32_t>(EventType::CornerJump): {
                const CornerJumpConfig& corner = FactoryNeeds(efc.CornerJumpConfig(), "cornerJumpObject");
                std::vector<CornerJumpElement> elements;
                elements.reserve(corner.jumpByDistance.size());
                for (const CornerJumpElementConfig& element : corner.jumpByDistance) {
                    // The two jump times shrink as the skill gets faster: 0.6 seconds at a time
                    // scale of 1.5 becomes 0.4. The distance threshold and the height stay as
                    // recorded.
                    elements.emplace_back(element.distanceThreshold, element.height,
                                          element.durationReachMaxHeight / timeScale,
                                          element.durationLandGround / timeScale);
                }
                skill.AddEventFrame(
                    withEntityWorld(EventFrame::OfCornerJump(t, std::move(elements), corner.skillNumber)));
                break;
            }
            case static_cast<int32_t>(EventType::MoveUsingSpeed): {
                const MoveUsingSpeedConfig& move = FactoryNeeds(efc.MoveUsingSpeedObject(), "moveUsingSpeedObject");
                // The record's start speed arrives as the acceleration and
                // its acceleration as the start speed.
                skill.AddEventFrame(EventFrame::OfMoveUsingSpeed(t, move.animationName, move.changeFacingDirection,
                                                                 move.startSpeed, move.acceleration, move.maxSpeed,
                                                                 move.distance, move.delayMove));
                break;
            }
            case static_cast<int32_t>(EventType::FlyUpward):
                skill.AddEventFrame(
                    EventFrame::OfFlyUpward(t, FactoryNeeds(efc.flyUpwardConfig.get(), "flyUpwardConfig").duration));
                break;
            case static_cast<int32_t>(EventType::Drag): {
                const DragConfig& drag = FactoryNeeds(efc.dragConfig.get(), "dragConfig");
                skill.AddEventFrame(
                    withEntityWorld(EventFrame::OfDrag(t, drag.duration, drag.radius, drag.dragPositionOffset)));
                break;
            }
            case static_cast<int32_t>(EventType::VfxFollowBone): {
                const VfxFollowBoneConfig& follow = FactoryNeeds(efc.vfxFollowBoneConfig.get(), "vfxFollowBoneConfig");
                skill.AddEventFrame(EventFrame::OfVfxFollowBone(t, TemplateOf(follow.assetPath),
                                                                follow.timeToLiveInSeconds, follow.boneNames));
                break;
            }
            case static_cast<int32_t>(EventType::SfxRandomly): {
                const SfxRandomlyConfig& random = FactoryNeeds(efc.sfsRandomlyConfig.get(), "sfsRandomlyConfig");
                // The sound follows the skill's speed only if the record says so; otherwise a
                // scale of 1 is passed. A plain Sfx frame above gets the time scale in any case.
                skill.AddEventFrame(EventFrame::OfSfxRandomly(t, random.paths,
                                                              random.syncWithTimeScale ? timeScale : 1.0f,
                                                              random.extras));
                break;
            }
            case static_cast<int32_t>(EventType::ForceStopMove):
                skill.AddEventFrame(withEntityWorld(EventFrame::OfForceStopMove(
                    t, FactoryNeeds(efc.forceStopMoveConfig.get(), "forceStopMoveConfig").durationInSeconds)));
                break;
            case static_cast<int32_t>(EventType::PlayAnimation):
                skill.AddEventFrame(EventFrame::OfPlayAnimation(
                    t, FactoryNeeds(efc.playAnimationConfig.get(), "playAnimationConfig").animationName));
                break;
            case static_cast<int32_t>(EventType::Suicide):
                skill.AddEventFrame(
                    EventFrame::OfSuicide(t, FactoryNeeds(efc.suicideConfig.get(), "suicideConfig").deathDuration));
                break;
            case static_cast<int32_t>(EventType::Material): {
                if (!services.loadMaterial) throw core::NullReferenceError("loadMaterial is null");
                // The material is loaded while the skill is built, not when the frame is due. Its
                // end is passed as a frame number, without the change to seconds.
                skill.AddEventFrame(
                    EventFrame::OfMaterial(t, services.loadMaterial(efc.materialPath), efc.objectName, efc.materialEndFrame));
                break;
            }
            default:
                // An event type that is not handled is passed over without an error, so a record
                // with one still gives a skill with its other frames.
                break;
        }
    }
}

// Starts from the jump numbers in the frame config and replaces them only for a hero's own jump
// skill that is cast as a second or later jump. Problems on the way are swallowed, so a jump frame
// results even without hero data.
std::unique_ptr<EventFrame> DefaultSkillFactory::CreateJumpFrame(const std::string& skillId,
                                                                 const SkillConfig& skillConfig,
                                                                 const EventFrameConfig& efc, float t) {
    float height = efc.jumpHeight;
    float durationReachMaxHeight = efc.jumpDurationReachMaxHeight;
    float distance = efc.jumpDistance;
    float durationLandGround = efc.jumpDurationLandGround;
    bool isFromSignatureSkill = false;
    try {
        const config::AbsHeroData& hd = FactoryNeeds(services.hd, "hd");
        // Only a hero has moves in the hero table; asking it about a monster logs errors.
        const bool isHero = dynamic_cast<const config::HeroData*>(&hd) != nullptr;
        // The checks run from left to right, so the hero config is asked for the jump skill only
        // when it exists and the fighter is a hero.
        if (services.hc && isHero && skillId == services.hc->Jump(hd.GroupId(), hd.SubId())) {
            // Set before the hero is asked, so it stays true even if the lines below throw; the
            // jump is then a signature jump with the frame config's numbers.
            isFromSignatureSkill = true;
            if (FactoryNeeds(services.hero, "hero").JumpOrder() >= 1) {
                // The second jump's numbers are in the skill's extras as JSON. They are read
                // completely before the first is assigned, so a text that cannot be read leaves
                // the four values as they were, with no mix of both sets.
                const auto info = platform::json::Read<DoubleJumpSkill::DoubleJumpInfo>(skillConfig.extras).Value();
                height = info.jumpHeight;
                durationReachMaxHeight = info.jumpDurationReachMaxHeight;
                durationLandGround = info.jumpDurationLandGround;
                distance = info.jumpDistance;
            }
        }
    } catch (const std::exception&) {
        // What was read so far stands.
    }
    return EventFrame::OfJump(t, efc.jumpCount, height, durationReachMaxHeight, distance, durationLandGround,
                              isFromSignatureSkill, efc.jumpDisableOnGround, efc.floatingDuration, efc.jumpBackward);
}

// The strict lookup, for templates a frame has to have: a missing pool throws, and whatever
// GetAssetByPath throws passes through. TemplateOrNone is the one to use when null is an
// acceptable answer.
std::shared_ptr<const ObjectTemplate> DefaultSkillFactory::TemplateOf(std::string_view path) {
    return CarrierOf(FactoryNeeds(services.preloadPool, "preloadPool").GetAssetByPath(path));
}

// Asked at every ranged cast for effects records often leave out (an empty
// path), so a missing one is answered without raising.
std::shared_ptr<const ObjectTemplate> DefaultSkillFactory::TemplateOrNone(std::string_view path) {
    if (services.preloadPool == nullptr) return nullptr;
    auto found = services.preloadPool->FindAssetByPath(path);
    if (!found) return nullptr;
    return CarrierOf(std::move(found));
}

std::shared_ptr<const ObjectTemplate> DefaultSkillFactory::CarrierOf(
    std::shared_ptr<const platform::engine::SceneTemplate> found) {
    // Compares which template object it is, not the path, so two paths that lead to one template
    // share a carrier. The list is short-lived, as it goes with the factory, and it is searched
    // from the front.
    for (const auto& carrier : templateCarriers) {
        if (carrier->Template() == found) return carrier;
    }
    // The new carrier stays in the list and is returned as a second owner, so later casts get the
    // same one as long as the factory lives.
    return templateCarriers.emplace_back(platform::memory::MakeRecycled<SkillObjectTemplate>(std::move(found)));
}

// The parameter named frame holds a time in seconds: AddEventFrames passes its scaled t. The
// interval, the delay and the jump times go in as recorded, without the time scale.
std::unique_ptr<EventFrame> DefaultSkillFactory::CreateSpawnMonsterFrame(const EventFrameConfig& efc, float frame) {
    const SpawnMonsterConfig& spawn = FactoryNeeds(efc.SpawnMonsterConfig(), "spawnMonsterConfig");
    std::shared_ptr<const ObjectTemplate> minion;
    // An empty path means that the minion has no effect, and the template stays null. A path that
    // is given but cannot be found throws and fails the build.
    if (!spawn.minionVfxAssetPath.empty()) minion = TemplateOf(spawn.minionVfxAssetPath);
    return EventFrame::OfSpawnMonster(frame, spawn.spawnMonsterId, spawn.spawnMonsterCount, spawn.interval,
                                      spawn.spawnXAxisAmplitude, spawn.spawnXAxisDensity, spawn.spawnYAxisAmplitude,
                                      spawn.spawnYAxisDensity, spawn.offsetPosition, spawn.CoordinateOriginValue(),
                                      spawn.padding, static_cast<OnSpawnMovementType>(spawn.onSpawnMovementType),
                                      spawn.onSpawnJumpDurationReachMaxHeight, spawn.onSpawnJumpDurationLandGround,
                                      spawn.onSpawnJumpHeight, std::move(minion), spawn.spawnDelay,
                                      spawn.suicideAfterSeconds);
}

}  // namespace skills
