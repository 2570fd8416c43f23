/*
 * Edits skill records for a designer: copies and pastes entries through clipboards, reorders event
 * frames and modifiers, and rebuilds the buff that an event frame stores as text. Operations that
 * take indices resolve them through the checked At helpers first, so a bad index throws before a
 * record changes. A copy fills the clipboard that the matching paste then needs. The buff
 * conversions read buffString through DecodedBuff and hand back a new object, so the record
 * changes only once the caller writes the result back. The clipboards and the reference to the
 * gizmo drawings are the state kept between calls.
 */
#include "skills/assembly/authoring/SkillRecordEditor.h"

#include <fmt/format.h>

#include <utility>

#include "core/DLog.h"
#include "core/Errors.h"
#include "platform/Error.h"
#include "platform/json/Mapper.h"
#include "skills/assembly/authoring/SkillGizmoDrawers.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"
#include "skills/assembly/records/buffs/BuffConfigKinds.h"

namespace skills {

namespace {

// Returns a reference into the vector, so it stays valid only until the vector reallocates or the
// entry is erased. `what` names the list in the error: index 4 in a list of two skills gives
// "Skill config index 4 is out of range (2 entries)".
template <class Entry>
Entry& At(std::vector<Entry>& entries, int index, const char* what) {
    // The size is cast to int so that the comparison stays signed. Compared as unsigned, an index
    // of -1 would turn into a huge number, and the negative test has to come before the cast to
    // size_t below.
    if (index < 0 || index >= static_cast<int>(entries.size())) {
        throw core::ArgumentError(
            fmt::format("{0} index {1} is out of range ({2} entries)", what, index, entries.size()));
    }
    return entries[static_cast<std::size_t>(index)];
}

// Lets the read-only paths share the same check and message. The result is const again, so callers
// can't write through it.
template <class Entry>
const Entry& At(const std::vector<Entry>& entries, int index, const char* what) {
    // The cast selects the non-const overload, which only reads the vector; without it this
    // function would call itself forever.
    return At(const_cast<std::vector<Entry>&>(entries), index, what);
}

// Gives the class name for the copy logs by testing the dynamic type. A component that is neither
// of the two tested classes is reported under the base name.
const char* ClassNameOf(const SkillEventFrameConfig& records) {
    if (dynamic_cast<const ActiveSkillEventFrameConfig*>(&records)) return "ActiveSkillEventFrameConfig";
    if (dynamic_cast<const PassiveSkillEventFrameConfig*>(&records)) return "PassiveSkillEventFrameConfig";
    return "SkillEventFrameConfig";
}

// An independent, decoded copy of a record.
template <class Record>
std::unique_ptr<Record> DecodedCopy(const Record& record) {
    // The clone is a separate object, so later edits to the source don't reach it. The hook below
    // has to run after the clone, because it works on the fields the clone has just filled in.
    auto copy = std::make_unique<Record>(platform::json::DeepClone(record));
    copy->OnAfterDeserialize();
    return copy;
}

// Turns an empty clipboard into an error before anything is dereferenced. The reference it returns
// is to the clipboard's own record, which callers must clone rather than move from, since the same
// snapshot can be pasted again.
template <class Clipboard>
const Clipboard& Filled(const std::unique_ptr<Clipboard>& clipboard, const char* name) {
    if (!clipboard)
        throw core::InvalidOperationError(fmt::format("Nothing to paste: the {0} clipboard is empty", name));
    return *clipboard;
}

// What a converted buff keeps of the old one.
struct KeptBuffValues {
    // Owned here after KeptOf moves it out of the old buff, and moved on once more into the new
    // buff's constructor.
    std::unique_ptr<BuffTargetModeInfoConfig> targetMode;
    float duration;
    float successRate;
    // Read only by the conversions that call KeptOf themselves; Rebuilt drops it.
    bool tied;
};

// Takes the old buff by value because it is used up here: the target mode is moved out instead of
// cloned, and the rest of the old buff is destroyed with the parameter. That works because
// DecodedBuff made the buff afresh and nobody else holds it.
KeptBuffValues KeptOf(std::unique_ptr<BuffConfig> old) {
    // Only the target mode pointer is moved from, so reading the other members of the old buff
    // afterwards is still valid.
    return {std::move(old->buffTargetModeInfo), old->duration, old->successRate, old->isLifeCycleDependOnParentSkill};
}

void LogSwap(const char* operation, int index, int otherIndex) {
    core::DLog::Log(fmt::format("{0} {1}", operation, index));
    core::DLog::Log(fmt::format("otherIndex {0}", otherIndex));
}

// The nearest entry before (step -1) or after (step 1) `index` of the same
// event type, or -1.
int NearestOfSameType(const std::vector<EventFrameConfig>& frames, int index, int step) {
    // Checks `index` before the scan and throws if it is bad. After this the loop only has to
    // watch its own bounds.
    const int32_t type = At(frames, index, "Event frame config").eventType;
    // With event types 2, 5, 2 and index 2, a step of -1 passes over the 5 at index 1 and returns
    // 0. From index 0 the same step starts at -1, so the loop body never runs and the result is
    // -1.
    for (int other = index + step; other >= 0 && other < static_cast<int>(frames.size()); other += step) {
        if (frames[static_cast<std::size_t>(other)].eventType == type) return other;
    }
    return -1;
}

// Reorders a frame among those of its own event type only. In a list of types 2, 5, 2, moving
// index 2 up swaps entries 0 and 2, while the frame of type 5 stays at index 1. Frames of other
// types therefore keep their positions.
void MoveEventFrame(SkillEventFrameConfig& records, int skillConfigIndex, int index, int step, const char* operation) {
    auto& frames = At(records.EditSkillConfigs(), skillConfigIndex, "Skill config").eventFrameConfigs;
    const int other = NearestOfSameType(frames, index, step);
    // The first or last frame of its type has no partner, so the call ends without a log line or a
    // change.
    if (other < 0) return;
    // Logged only once a partner is known, so each pair of log lines stands for a swap about to be
    // made.
    LogSwap(operation, index, other);
    std::swap(frames[static_cast<std::size_t>(index)], frames[static_cast<std::size_t>(other)]);
}

// Unlike event frames, modifiers swap with the direct neighbour whatever that neighbour holds, so
// no search is needed.
void MoveModifier(SkillEventFrameConfig& records, int skillConfigIndex, int index, int step, const char* operation) {
    auto& rules = At(records.EditSkillConfigs(), skillConfigIndex, "Skill config").modifierConfigs;
    // Called only for its range check; the returned reference is dropped. The test on `other`
    // can't replace it: with three rules, index 3 and step -1 give other = 2, which passes, and
    // the swap would then touch rules[3] beyond the end.
    At(rules, index, "Modifier config");
    const int other = index + step;
    // A move past either end does nothing, while a bad `index` has already thrown above.
    if (other < 0 || other >= static_cast<int>(rules.size())) return;
    LogSwap(operation, index, other);
    std::swap(rules[static_cast<std::size_t>(index)], rules[static_cast<std::size_t>(other)]);
}

}  // namespace

// Keeps a reference, not a copy, so drawings registered after the session starts are found too.
SkillRecordEditor::SkillRecordEditor(const SkillGizmoDrawers& gizmoDrawers) : gizmoDrawers(gizmoDrawers) {}

// Defined here rather than in the header because the header only forward-declares the clipboard
// record types, and unique_ptr needs the complete types to delete them.
SkillRecordEditor::~SkillRecordEditor() = default;

std::vector<std::shared_ptr<battle::IShape>> SkillRecordEditor::DrawSkillSpecificGizmos(
    const SkillEventFrameConfig& records, const SkillConfig& skillConfig) const {
    // The lookup key is the class name stored in the skill's own record, so an edit to that name
    // changes which drawing applies at the next call.
    const SkillGizmoDrawers::Draw* draw = gizmoDrawers.Find(skillConfig.skillClassName);
    if (!draw) return {};
    return (*draw)(records, skillConfig);
}

// Takes a snapshot of one event frame. The log comes after both index checks, so a failed lookup
// leaves no line, and the clipboard is replaced only when the new copy is complete, so a copy that
// throws leaves the former snapshot in place.
void SkillRecordEditor::CopyEventFrameConfig(const SkillEventFrameConfig& records, int skillConfigIndex,
                                             int eventFrameConfigIndex) {
    // The inner At runs first, so if both indices are bad the error names the skill config.
    const auto& frame = At(At(records.SkillConfigs(), skillConfigIndex, "Skill config").eventFrameConfigs,
                           eventFrameConfigIndex, "Event frame config");
    core::DLog::Log(fmt::format("{0} CopyEventFrameConfig skillConfigIndex {1} eventFrameConfigIndex {2}",
                                ClassNameOf(records), skillConfigIndex, eventFrameConfigIndex));
    eventFrameConfigClipboard = DecodedCopy(frame);
}

void SkillRecordEditor::CopyModifierConfig(const SkillEventFrameConfig& records, int skillConfigIndex,
                                           int modifierConfigIndex) {
    const auto& rule = At(At(records.SkillConfigs(), skillConfigIndex, "Skill config").modifierConfigs,
                          modifierConfigIndex, "Modifier config");
    core::DLog::Log(fmt::format("{0} CopyModifierConfig skillConfigIndex {1} modifierConfigIndex {2}",
                                ClassNameOf(records), skillConfigIndex, modifierConfigIndex));
    // Replaces the previous modifier snapshot and frees it. The event frame and skill clipboards
    // are untouched, so one entry of each sort can be held at once.
    modifierConfigClipboard = DecodedCopy(rule);
}

void SkillRecordEditor::CopySkillEventFrameConfig(const SkillEventFrameConfig& records, int skillConfigIndex) {
    const auto& skill = At(records.SkillConfigs(), skillConfigIndex, "Skill config");
    core::DLog::Log(
        fmt::format("{0} CopySkillEventFrameConfig skillConfigIndex {1}", ClassNameOf(records), skillConfigIndex));
    // A whole skill goes through CloneSkillConfig, not DecodedCopy, both here and when it is
    // pasted; a change to how skills are cloned therefore affects both directions.
    skillConfigClipboard = std::make_unique<SkillConfig>(SkillEventFrameConfig::CloneSkillConfig(skill));
}

void SkillRecordEditor::PasteEventFrameConfig(SkillEventFrameConfig& records, int skillConfigIndex,
                                              int eventFrameConfigIndex) const {
    // The target is resolved before the clipboard is looked at, so a bad index is reported ahead
    // of an empty clipboard.
    auto& frame = At(At(records.EditSkillConfigs(), skillConfigIndex, "Skill config").eventFrameConfigs,
                     eventFrameConfigIndex, "Event frame config");
    // The clipboard is cloned again for each paste and only that temporary clone is moved from, so
    // the snapshot survives and can be pasted into several entries. The whole entry is
    // overwritten, and the assignment happens last, so an empty clipboard leaves the target as it
    // was.
    frame = std::move(*DecodedCopy(Filled(eventFrameConfigClipboard, "event frame config")));
}

void SkillRecordEditor::PasteModifierConfig(SkillEventFrameConfig& records, int skillConfigIndex,
                                            int modifierConfigIndex) const {
    auto& rule = At(At(records.EditSkillConfigs(), skillConfigIndex, "Skill config").modifierConfigs,
                    modifierConfigIndex, "Modifier config");
    // Same order as for event frames: check the clipboard, clone it, then overwrite the rule with
    // the clone.
    rule = std::move(*DecodedCopy(Filled(modifierConfigClipboard, "modifier config")));
}

void SkillRecordEditor::PasteSkillEventFrameConfig(SkillEventFrameConfig& records, int skillConfigIndex) const {
    auto& skill = At(records.EditSkillConfigs(), skillConfigIndex, "Skill config");
    // Replaces the complete skill entry, including its event frames and modifiers, with a fresh
    // clone of the snapshot.
    skill = SkillEventFrameConfig::CloneSkillConfig(Filled(skillConfigClipboard, "skill config"));
}

void SkillRecordEditor::GoUpEventFrameConfig(SkillEventFrameConfig& records, int skillConfigIndex, int index) const {
    // The step of -1 searches toward index 0. The text is the operation name written to the log,
    // so it has to match the method.
    MoveEventFrame(records, skillConfigIndex, index, -1, "GoUpEventFrameConfig");
}

void SkillRecordEditor::GoDownEventFrameConfig(SkillEventFrameConfig& records, int skillConfigIndex, int index) const {
    MoveEventFrame(records, skillConfigIndex, index, 1, "GoDownEventFrameConfig");
}

void SkillRecordEditor::GoUpModifierConfig(SkillEventFrameConfig& records, int skillConfigIndex, int index) const {
    MoveModifier(records, skillConfigIndex, index, -1, "GoUpModifierConfig");
}

void SkillRecordEditor::GoDownModifierConfig(SkillEventFrameConfig& records, int skillConfigIndex, int index) const {
    // With three rules, index 1 swaps with index 2, and index 2 is already last and stays where it
    // is.
    MoveModifier(records, skillConfigIndex, index, 1, "GoDownModifierConfig");
}

void SkillRecordEditor::AddNewEventFrameOfImmuneBuff(SkillEventFrameConfig& records, int skillIndex) const {
    auto& skill = At(records.EditSkillConfigs(), skillIndex, "Skill config");
    // Has to come before the mapper handles a buff, here for writing and in DecodedBuff for
    // reading. It runs on every call, so the registration must tolerate being repeated.
    RegisterBuffConfigTypes();
    EventFrameConfig frame;
    frame.eventType = static_cast<int32_t>(EventType::Buff);
    frame.frame = 0;
    // The buff is stored as text inside its wrapper, the same form that DecodedBuff reads back, so
    // the conversions below can be applied to this new frame. The wrapper owns the temporary buff,
    // and both are gone once the text is written.
    frame.buffString = platform::json::Write(BuffConfigJsonWrapper(std::make_unique<ImmuneBuffConfig>(
        std::make_unique<SelfBuffTargetModeInfoConfig>(), 0.0f, 1.0f, true, true, true, true, true)));
    // Run by hand because this frame was built in code instead of being read from JSON. It needs
    // buffString and the event type, so it comes after they are set and before the frame is moved
    // away.
    frame.OnAfterDeserialize();
    // Goes to the end of the list although its frame number is 0; nothing here sorts the list.
    // Growing the vector can move its entries, so references to this skill's event frames must not
    // be kept across the call.
    skill.eventFrameConfigs.push_back(std::move(frame));
}

// The shared first step of the buff conversions. It reads the stored text only, so a change made
// to a buff object but not yet written back to buffString isn't seen. The frame's event type isn't
// consulted. Each call yields a new object owned by the caller, and the result is never null.
std::unique_ptr<BuffConfig> SkillRecordEditor::DecodedBuff(const SkillEventFrameConfig& records, int skillIndex,
                                                           int eventFrameConfigIndex) const {
    const auto& frame = At(At(records.SkillConfigs(), skillIndex, "Skill config").eventFrameConfigs,
                           eventFrameConfigIndex, "Event frame config");
    RegisterBuffConfigTypes();
    auto decoded = platform::json::Read<BuffConfigJsonWrapper>(frame.buffString);
    if (!decoded.Ok()) throw platform::Error(fmt::format("buffString: {0}", decoded.ErrorMessage()));
    std::unique_ptr<BuffConfig> buff = std::move(decoded.Value().buffConfig);
    // Text can parse without errors and still leave the wrapper's pointer null. Stopping here lets
    // KeptOf and the target mode methods dereference the buff without a test of their own.
    if (!buff) throw platform::Error("buffString: the text holds no buff configuration");
    return buff;
}

// Builds a buff of type Kind from the old buff's target mode, duration and success rate, followed
// by `values` in the order given. An old buff with duration 5 and success rate 0.5 passes on 5 and
// 0.5, whatever its kind was; its kind-specific values are lost. Each Kind must derive from
// BuffConfig and have a constructor that starts with these three parameters.
template <class Kind, class... Values>
std::unique_ptr<BuffConfig> SkillRecordEditor::Rebuilt(const SkillEventFrameConfig& records, int skillIndex,
                                                       int eventFrameConfigIndex, Values... values) const {
    auto kept = KeptOf(DecodedBuff(records, skillIndex, eventFrameConfigIndex));
    // `values` keep the types written at the call, and bool, int and float convert into each other
    // silently. A wrong order in a caller can therefore compile and put a value into the wrong
    // parameter.
    return std::make_unique<Kind>(std::move(kept.targetMode), kept.duration, kept.successRate, values...);
}

std::unique_ptr<BuffConfig> SkillRecordEditor::ChangeBuffConfigToImmune(const SkillEventFrameConfig& records,
                                                                        int skillIndex,
                                                                        int eventFrameConfigIndex) const {
    // The five flags match those in AddNewEventFrameOfImmuneBuff, but duration and success rate
    // come from the old buff here, not 0 and 1. Converting a buff that is already immune turns all
    // its flags back on.
    return Rebuilt<ImmuneBuffConfig>(records, skillIndex, eventFrameConfigIndex, true, true, true, true, true);
}

std::unique_ptr<BuffConfig> SkillRecordEditor::ChangeBuffConfigToMovementSpeed(const SkillEventFrameConfig& records,
                                                                               int skillIndex,
                                                                               int eventFrameConfigIndex) const {
    return Rebuilt<MovementSpeedBuffConfig>(records, skillIndex, eventFrameConfigIndex, 0.0f, true);
}

std::unique_ptr<BuffConfig> SkillRecordEditor::ChangeBuffConfigToAttack(const SkillEventFrameConfig& records,
                                                                        int skillIndex,
                                                                        int eventFrameConfigIndex) const {
    return Rebuilt<AttackBuffConfig>(records, skillIndex, eventFrameConfigIndex, 0.0f);
}

std::unique_ptr<BuffConfig> SkillRecordEditor::CreateDefBuffConfig(const SkillEventFrameConfig& records, int skillIndex,
                                                                   int eventFrameConfigIndex) const {
    return Rebuilt<DefBuffConfig>(records, skillIndex, eventFrameConfigIndex, 0.0f);
}

std::unique_ptr<BuffConfig> SkillRecordEditor::CreateBurnBuffConfig(const SkillEventFrameConfig& records,
                                                                    int skillIndex, int eventFrameConfigIndex) const {
    return Rebuilt<BurnBuffConfig>(records, skillIndex, eventFrameConfigIndex, 0.0f, 0.0f, true);
}

std::unique_ptr<BuffConfig> SkillRecordEditor::CreateColdBurnConfig(const SkillEventFrameConfig& records,
                                                                    int skillIndex, int eventFrameConfigIndex) const {
    return Rebuilt<ColdBurnBuffConfig>(records, skillIndex, eventFrameConfigIndex, 0.0f, 0.0f, 0.0f);
}

std::unique_ptr<BuffConfig> SkillRecordEditor::CreateHpBuffConfig(const SkillEventFrameConfig& records, int skillIndex,
                                                                  int eventFrameConfigIndex) const {
    return Rebuilt<HpBuffConfig>(records, skillIndex, eventFrameConfigIndex, 0.0f, 0.0f);
}

std::unique_ptr<BuffConfig> SkillRecordEditor::CreateInstantHpBuffConfig(const SkillEventFrameConfig& records,
                                                                         int skillIndex,
                                                                         int eventFrameConfigIndex) const {
    return Rebuilt<InstantHpBuffConfig>(records, skillIndex, eventFrameConfigIndex, 0.0f, 0.0f, true, true);
}

std::unique_ptr<BuffConfig> SkillRecordEditor::CreateReduceDamageByDistanceBuffConfig(
    const SkillEventFrameConfig& records, int skillIndex, int eventFrameConfigIndex) const {
    return Rebuilt<ReduceDamageByDistanceBuffConfig>(records, skillIndex, eventFrameConfigIndex, 0.0f, 0.0f, 0.0f);
}

std::unique_ptr<BuffConfig> SkillRecordEditor::CreateReduceDamagePercentageByDistanceBuffConfig(
    const SkillEventFrameConfig& records, int skillIndex, int eventFrameConfigIndex) const {
    auto kept = KeptOf(DecodedBuff(records, skillIndex, eventFrameConfigIndex));
    // Built directly because Rebuilt would pass on the old success rate. Here a buff with a rate
    // of 0.25 comes out with 1, and the 0 after it is the kind's own value.
    return std::make_unique<ReduceDamagePercentageBuffConfig>(std::move(kept.targetMode), kept.duration, 1.0f, 0.0f);
}

std::unique_ptr<BuffConfig> SkillRecordEditor::CreateCritDamageBuffConfig(const SkillEventFrameConfig& records,
                                                                          int skillIndex,
                                                                          int eventFrameConfigIndex) const {
    return Rebuilt<CritDamageBuffConfig>(records, skillIndex, eventFrameConfigIndex, 0.0f);
}

std::unique_ptr<BuffConfig> SkillRecordEditor::CreateAttackOverrideBuffConfig(const SkillEventFrameConfig& records,
                                                                              int skillIndex,
                                                                              int eventFrameConfigIndex) const {
    return Rebuilt<AttackOverrideBuffConfig>(records, skillIndex, eventFrameConfigIndex, 0.0f);
}

std::unique_ptr<BuffConfig> SkillRecordEditor::CreateCritRateOverrideBuffConfig(const SkillEventFrameConfig& records,
                                                                                int skillIndex,
                                                                                int eventFrameConfigIndex) const {
    return Rebuilt<CritRateOverrideBuffConfig>(records, skillIndex, eventFrameConfigIndex, 0.0f);
}

std::unique_ptr<BuffConfig> SkillRecordEditor::CreateSkillCritRateBuffConfig(const SkillEventFrameConfig& records,
                                                                             int skillIndex,
                                                                             int eventFrameConfigIndex) const {
    return Rebuilt<SkillCritRateBuffConfig>(records, skillIndex, eventFrameConfigIndex, 0.0f);
}

std::unique_ptr<BuffConfig> SkillRecordEditor::CreateHolyBuffConfig(const SkillEventFrameConfig& records,
                                                                    int skillIndex, int eventFrameConfigIndex) const {
    return Rebuilt<HolyBuffConfig>(records, skillIndex, eventFrameConfigIndex, 0.0f, 0.0f, 0.0f);
}

std::unique_ptr<BuffConfig> SkillRecordEditor::CreateWarcryBuffConfig(const SkillEventFrameConfig& records,
                                                                      int skillIndex, int eventFrameConfigIndex) const {
    return Rebuilt<WarcryBuffConfig>(records, skillIndex, eventFrameConfigIndex, 0.0f, 0.0f);
}

std::unique_ptr<BuffConfig> SkillRecordEditor::CreateWarcryFxBuffConfig(const SkillEventFrameConfig& records,
                                                                        int skillIndex,
                                                                        int eventFrameConfigIndex) const {
    // No extra values: the three kept ones are all this constructor takes, and the same holds for
    // CreateVanishBuffConfig.
    return Rebuilt<WarcryFxBuffConfig>(records, skillIndex, eventFrameConfigIndex);
}

std::unique_ptr<BuffConfig> SkillRecordEditor::CreateBlessBuffConfig(const SkillEventFrameConfig& records,
                                                                     int skillIndex, int eventFrameConfigIndex) const {
    return Rebuilt<BlessBuffConfig>(records, skillIndex, eventFrameConfigIndex, 0.0f, 0.0f, 0.0f);
}

std::unique_ptr<BuffConfig> SkillRecordEditor::CreateWildHowBuffConfig(const SkillEventFrameConfig& records,
                                                                       int skillIndex,
                                                                       int eventFrameConfigIndex) const {
    return Rebuilt<WildHowlBuffConfig>(records, skillIndex, eventFrameConfigIndex, 0.0f);
}

std::unique_ptr<BuffConfig> SkillRecordEditor::CreateBleedBuffConfig(const SkillEventFrameConfig& records,
                                                                     int skillIndex, int eventFrameConfigIndex) const {
    // The damage type is given as text here, whereas CreatePosionBuffConfig passes an enumerator,
    // so the two are not interchangeable.
    return Rebuilt<BleedBuffConfig>(records, skillIndex, eventFrameConfigIndex, 0.0f, 0.0f, std::string("Magical"));
}

std::unique_ptr<BuffConfig> SkillRecordEditor::CreateMaxHpOverrideBuffConfig(const SkillEventFrameConfig& records,
                                                                             int skillIndex,
                                                                             int eventFrameConfigIndex) const {
    // Starts at 1 like the defence and magic resist overrides, while the attack and crit rate
    // overrides above start at 0.
    return Rebuilt<MaxHpOverrideBuffConfig>(records, skillIndex, eventFrameConfigIndex, 1.0f);
}

std::unique_ptr<BuffConfig> SkillRecordEditor::CreateDefOverrideBuffConfig(const SkillEventFrameConfig& records,
                                                                           int skillIndex,
                                                                           int eventFrameConfigIndex) const {
    return Rebuilt<DefOverrideBuffConfig>(records, skillIndex, eventFrameConfigIndex, 1.0f);
}

std::unique_ptr<BuffConfig> SkillRecordEditor::CreateMagicResistOverrideBuffConfig(const SkillEventFrameConfig& records,
                                                                                   int skillIndex,
                                                                                   int eventFrameConfigIndex) const {
    return Rebuilt<MagicResistOverrideBuffConfig>(records, skillIndex, eventFrameConfigIndex, 1.0f);
}

std::unique_ptr<BuffConfig> SkillRecordEditor::CreateVanishBuffConfig(const SkillEventFrameConfig& records,
                                                                      int skillIndex, int eventFrameConfigIndex) const {
    return Rebuilt<VanishBuffConfig>(records, skillIndex, eventFrameConfigIndex);
}

std::unique_ptr<BuffConfig> SkillRecordEditor::CreateDamageBlockBuffConfig(const SkillEventFrameConfig& records,
                                                                           int skillIndex,
                                                                           int eventFrameConfigIndex) const {
    // The braces fix the first value as a 32-bit integer, unlike the float that follows and unlike
    // the float that CreateMagicDamageBlockBuffConfig starts with.
    return Rebuilt<DamageBlockBuffConfig>(records, skillIndex, eventFrameConfigIndex, int32_t{0}, 0.0f);
}

std::unique_ptr<BuffConfig> SkillRecordEditor::CreateKnockbackWeightBuffConfig(const SkillEventFrameConfig& records,
                                                                               int skillIndex,
                                                                               int eventFrameConfigIndex) const {
    return Rebuilt<KnockbackWeightBuffConfig>(records, skillIndex, eventFrameConfigIndex, 0.0f);
}

std::unique_ptr<BuffConfig> SkillRecordEditor::CreateKnockdownWeightBuffConfig(const SkillEventFrameConfig& records,
                                                                               int skillIndex,
                                                                               int eventFrameConfigIndex) const {
    return Rebuilt<KnockdownWeightBuffConfig>(records, skillIndex, eventFrameConfigIndex, 0.0f);
}

std::unique_ptr<BuffConfig> SkillRecordEditor::CreateDisableJumpBuffConfig(const SkillEventFrameConfig& records,
                                                                           int skillIndex,
                                                                           int eventFrameConfigIndex) const {
    // This conversion and the others that call KeptOf directly need the old buff's tied flag. It
    // is known only after decoding, so it can't be handed to Rebuilt among the values, which are
    // fixed before the call.
    auto kept = KeptOf(DecodedBuff(records, skillIndex, eventFrameConfigIndex));
    return std::make_unique<DisableJumpBuffConfig>(std::move(kept.targetMode), kept.duration, kept.successRate,
                                                   kept.tied);
}

std::unique_ptr<BuffConfig> SkillRecordEditor::CreateDarkArcaneBuffConfig(const SkillEventFrameConfig& records,
                                                                          int skillIndex,
                                                                          int eventFrameConfigIndex) const {
    auto kept = KeptOf(DecodedBuff(records, skillIndex, eventFrameConfigIndex));
    // The tied flag comes before the kind's own value in this constructor, so the 0 has to stay
    // last.
    return std::make_unique<DarkArcaneBuffConfig>(std::move(kept.targetMode), kept.duration, kept.successRate,
                                                  kept.tied, 0.0f);
}

std::unique_ptr<BuffConfig> SkillRecordEditor::CreateCcImmuneBuffConfig(const SkillEventFrameConfig& records,
                                                                        int skillIndex,
                                                                        int eventFrameConfigIndex) const {
    auto kept = KeptOf(DecodedBuff(records, skillIndex, eventFrameConfigIndex));
    // Three bools in a row: the first is the old buff's tied flag, and the two false values are
    // the kind's own, so a swap would compile unnoticed.
    return std::make_unique<CcImmuneBuffConfig>(std::move(kept.targetMode), kept.duration, kept.successRate, kept.tied,
                                                false, false);
}

std::unique_ptr<BuffConfig> SkillRecordEditor::CreateHardCcImmuneBuffConfig(const SkillEventFrameConfig& records,
                                                                            int skillIndex,
                                                                            int eventFrameConfigIndex) const {
    auto kept = KeptOf(DecodedBuff(records, skillIndex, eventFrameConfigIndex));
    return std::make_unique<HardCcImmuneBuffConfig>(std::move(kept.targetMode), kept.duration, kept.successRate,
                                                    kept.tied);
}

std::unique_ptr<BuffConfig> SkillRecordEditor::CreateDamageImmuneBuffConfig(const SkillEventFrameConfig& records,
                                                                            int skillIndex,
                                                                            int eventFrameConfigIndex) const {
    auto kept = KeptOf(DecodedBuff(records, skillIndex, eventFrameConfigIndex));
    return std::make_unique<DamageImmuneBuffConfig>(std::move(kept.targetMode), kept.duration, kept.successRate,
                                                    kept.tied);
}

std::unique_ptr<BuffConfig> SkillRecordEditor::CreateBloodBondBuffConfig(const SkillEventFrameConfig& records,
                                                                         int skillIndex,
                                                                         int eventFrameConfigIndex) const {
    auto kept = KeptOf(DecodedBuff(records, skillIndex, eventFrameConfigIndex));
    // Here the tied flag sits after the two zeros and before the text, not straight after the
    // success rate as in the conversions above. Moving it would still compile, since bool and
    // float convert to each other.
    return std::make_unique<BloodBoundBuffConfig>(std::move(kept.targetMode), kept.duration, kept.successRate, 0.0f,
                                                  0.0f, kept.tied, std::string());
}

std::unique_ptr<BuffConfig> SkillRecordEditor::CreatePosionBuffConfig(const SkillEventFrameConfig& records,
                                                                      int skillIndex, int eventFrameConfigIndex) const {
    return Rebuilt<PoisonBuffConfig>(records, skillIndex, eventFrameConfigIndex, 0.0f, 0.0f, 0.0f, std::string(),
                                     config::DamageType::Magical);
}

std::unique_ptr<BuffConfig> SkillRecordEditor::CreateSilentBuffConfig(const SkillEventFrameConfig& records,
                                                                      int skillIndex, int eventFrameConfigIndex) const {
    auto kept = KeptOf(DecodedBuff(records, skillIndex, eventFrameConfigIndex));
    // The fixed true comes first and the old tied flag second. Both are bools, so exchanging them
    // would compile and make an untied buff tied.
    return std::make_unique<SilentBuffConfig>(std::move(kept.targetMode), kept.duration, kept.successRate, true,
                                              kept.tied);
}

std::unique_ptr<BuffConfig> SkillRecordEditor::CreateDevourBuffConfig(const SkillEventFrameConfig& records,
                                                                      int skillIndex, int eventFrameConfigIndex) const {
    return Rebuilt<DevourBuffConfig>(records, skillIndex, eventFrameConfigIndex, Vector2{}, Vector2{}, Vector2{},
                                     DevourDirectionMode::Global);
}

std::unique_ptr<BuffConfig> SkillRecordEditor::CreateSkillDamageBuffConfig(const SkillEventFrameConfig& records,
                                                                           int skillIndex,
                                                                           int eventFrameConfigIndex) const {
    return Rebuilt<SkillDamageBuffConfig>(records, skillIndex, eventFrameConfigIndex, 0.0f, false);
}

std::unique_ptr<BuffConfig> SkillRecordEditor::CreateMagicDamageBlockBuffConfig(const SkillEventFrameConfig& records,
                                                                                int skillIndex,
                                                                                int eventFrameConfigIndex) const {
    return Rebuilt<MagicDamageBlockBuffConfig>(records, skillIndex, eventFrameConfigIndex, 0.0f, false);
}

std::unique_ptr<BuffConfig> SkillRecordEditor::CreateDodgeBuffConfig(const SkillEventFrameConfig& records,
                                                                     int skillIndex, int eventFrameConfigIndex) const {
    return Rebuilt<DodgeBuffConfig>(records, skillIndex, eventFrameConfigIndex, 0.0f, 0.0f, false);
}

std::unique_ptr<BuffConfig> SkillRecordEditor::CreateDamageReductionBuffConfig(const SkillEventFrameConfig& records,
                                                                               int skillIndex,
                                                                               int eventFrameConfigIndex) const {
    return Rebuilt<DamageReductionBuffConfig>(records, skillIndex, eventFrameConfigIndex, 0.0f, 0.0f, false, false);
}

std::unique_ptr<BuffConfig> SkillRecordEditor::CreateCooldownBuffConfig(const SkillEventFrameConfig& records,
                                                                        int skillIndex,
                                                                        int eventFrameConfigIndex) const {
    // The two flags stand on either side of the mode: the one before it starts on and the one
    // after it starts off.
    return Rebuilt<CooldownBuffConfig>(records, skillIndex, eventFrameConfigIndex, 0.0f, 0.0f, true,
                                       CooldownModifierMode::Percentage, false);
}

// Unlike the conversions above, this keeps the kind of the buff and all its own values, because it
// alters the decoded object itself and returns it. Only the target mode is replaced, and the
// assignment frees the old one.
std::unique_ptr<BuffConfig> SkillRecordEditor::ChangeBuffTargetModeToSelf(const SkillEventFrameConfig& records,
                                                                          int skillIndex,
                                                                          int eventFrameConfigIndex) const {
    auto buff = DecodedBuff(records, skillIndex, eventFrameConfigIndex);
    buff->buffTargetModeInfo = std::make_unique<SelfBuffTargetModeInfoConfig>();
    return buff;
}

std::unique_ptr<BuffConfig> SkillRecordEditor::ChangeBuffTargetModeToAoe(const SkillEventFrameConfig& records,
                                                                         int skillIndex,
                                                                         int eventFrameConfigIndex) const {
    auto buff = DecodedBuff(records, skillIndex, eventFrameConfigIndex);
    // A new area is built even if the buff already targets an area, so its former offset and
    // radius are reset to zero rather than kept.
    buff->buffTargetModeInfo = std::make_unique<AoeBuffTargetModeInfoConfig>(0.0f, 0.0f, 0.0f);
    return buff;
}

}  // namespace skills
