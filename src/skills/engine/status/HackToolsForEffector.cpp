/*
 * Reads a table of status effects from JSON and lets single entries be rewritten or appended by
 * number. Each record type describes its JSON keys in a field table, and the outer table reaches
 * the effect entries, which in turn hold lists of offsets, joints and scales. Read turns platform
 * errors into a Failure, while an edit with a bad number throws. Edits go through EntryAt, which
 * is what keeps the entry numbers free of gaps.
 */
#include "skills/engine/status/HackToolsForEffector.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/Error.h"
#include "platform/json/Json.h"
#include "platform/json/Mapper.h"
#include "platform/memory/SpareNames.h"

namespace skills {

// The table is a function-local static: built on the first call, once even if threads race for it,
// and then shared by reference for the rest of the run. The other JsonFields below work the same
// way. The quoted names are the keys of the stored JSON, so renaming a member is harmless but
// changing its string changes the format.
const platform::json::FieldTable<CharOffset>& CharOffset::JsonFields() {
    static const auto fields = platform::json::FieldTable<CharOffset>("CharOffset")
                                   .Field("groupId", &CharOffset::groupId)
                                   .Field("subId", &CharOffset::subId)
                                   .Field("offset", &CharOffset::offset);
    return fields;
}

// Shaped like CharOffset, with the same two ids, but carrying a scale; the two lists stay separate
// in an effect entry.
const platform::json::FieldTable<CharScale>& CharScale::JsonFields() {
    static const auto fields = platform::json::FieldTable<CharScale>("CharScale")
                                   .Field("groupId", &CharScale::groupId)
                                   .Field("subId", &CharScale::subId)
                                   .Field("scale", &CharScale::scale);
    return fields;
}

// A joint is an object with one key, as in {"jointName": "a"}, and not a bare string.
const platform::json::FieldTable<JointInfo>& JointInfo::JsonFields() {
    static const auto fields =
        platform::json::FieldTable<JointInfo>("JointInfo").Field("jointName", &JointInfo::jointName);
    return fields;
}

// These seven keys are the same seven members that UpdateEffectEditorInfo assigns. A field added
// here needs a parameter there too, or an edited entry would keep its earlier value for it.
const platform::json::FieldTable<EffectEditorInfo>& EffectEditorInfo::JsonFields() {
    using E = EffectEditorInfo;
    static const auto fields = platform::json::FieldTable<E>("EffectEditorInfo")
                                   .Field("path", &E::path)
                                   .Field("effectPos", &E::effectPos)
                                   .Field("durationInFrames", &E::durationInFrames)
                                   .Field("startAtFrame", &E::startAtFrame)
                                   .Field("offsets", &E::offsets)
                                   .Field("jointInfos", &E::jointInfos)
                                   .Field("scaleInfos", &E::scaleInfos);
    return fields;
}

const platform::json::FieldTable<HackToolsForEffector>& HackToolsForEffector::JsonFields() {
    using H = HackToolsForEffector;
    // The chain is split by the preprocessor: without GAME_DEVELOPER_TOOLS the table holds the
    // effect list alone, so the last Field call must stay outside the block and the statement must
    // remain whole in both builds. The list's key is EffectEditorInfos although the member is
    // called entries. Keys such as disableEenemyAI and skillCritDMg are part of the format in just
    // this spelling.
    static const auto fields = platform::json::FieldTable<H>("HackToolsForEffector")
#ifdef GAME_DEVELOPER_TOOLS
                                   .Field("overrideDamage", &H::overrideDamage)
                                   .Field("overrideCritRate", &H::overrideCritRate)
                                   .Field("overrideHp", &H::overrideHp)
                                   .Field("overrideDodgeChance", &H::overrideDodgeChance)
                                   .Field("overrideDmgAgainstBoss", &H::overrideDmgAgainstBoss)
                                   .Field("overrideLifeOnHit", &H::overrideLifeOnHit)
                                   .Field("overrideBlockChance", &H::overrideBlockChance)
                                   .Field("overrideBossDamageReduction", &H::overrideBossDamageReduction)
                                   .Field("overrideLifePerSecond", &H::overrideLifePerSecond)
                                   .Field("overrideLifeSteal", &H::overrideLifeSteal)
                                   .Field("overrideMissChance", &H::overrideMissChance)
                                   .Field("overrideAttackSpd", &H::overrideAttackSpd)
                                   .Field("overrideBonusMovSpd", &H::overrideBonusMovSpd)
                                   .Field("overrideSkillCritRate", &H::overrideSkillCritRate)
                                   .Field("overrideSkillCritDmg", &H::overrideSkillCritDmg)
                                   .Field("overrideAutoPlay", &H::overrideAutoPlay)
                                   .Field("overrideMaxPotion", &H::overrideMaxPotion)
                                   .Field("overridePotion", &H::overridePotion)
                                   .Field("damage", &H::damage)
                                   .Field("critRate", &H::critRate)
                                   .Field("maxHp", &H::maxHp)
                                   .Field("dodgeChance", &H::dodgeChance)
                                   .Field("dmgAgainstBoss", &H::dmgAgainstBoss)
                                   .Field("lifeOnHit", &H::lifeOnHit)
                                   .Field("blockChance", &H::blockChance)
                                   .Field("bossDamageReduction", &H::bossDamageReduction)
                                   .Field("lifePerSecond", &H::lifePerSecond)
                                   .Field("lifeSteal", &H::lifeSteal)
                                   .Field("missChance", &H::missChance)
                                   .Field("bonusAttackSpd", &H::bonusAttackSpd)
                                   .Field("bonusMovSpd", &H::bonusMovSpd)
                                   .Field("skillCritRate", &H::skillCritRate)
                                   .Field("skillCritDMg", &H::skillCritDMg)
                                   .Field("maxPotion", &H::maxPotion)
                                   .Field("potion", &H::potion)
                                   .Field("skillNoCooldown", &H::skillNoCooldown)
                                   .Field("playerCorpse", &H::playerCorpse)
                                   .Field("autoPlay", &H::autoPlay)
                                   .Field("disableEenemyAI", &H::disableEenemyAI)
                                   .Field("disableArenaRune", &H::disableArenaRune)
                                   .Field("disableBossCameraEffect", &H::disableBossCameraEffect)
                                   .Field("disableArenaStartEffect", &H::disableArenaStartEffect)
#endif
                                   .Field("EffectEditorInfos", &H::entries);
    return fields;
}

// Gives either a fully read asset or a Failure with the error's message; a half-filled asset never
// leaves the function, since it is a local dropped when an error is thrown. Only platform::Error
// is converted, and other exceptions pass through to the caller.
platform::engine::Result<HackToolsForEffector> HackToolsForEffector::Read(std::string_view text) {
    try {
        // Starts with an empty effect list, which the field table then fills.
        HackToolsForEffector asset{std::vector<EffectEditorInfo>{}};
        platform::json::ReadContext context;
        JsonFields().Read(platform::json::Parse(text), asset, context);
        // The status loops hold the effects' paths as lasting texts; kept
        // here, at the read, so that a status first met in a fight finds its
        // path kept.
        for (const EffectEditorInfo& entry : asset.entries) {
            // Called for its effect of keeping the text; the cast marks the unused result as
            // intended.
            static_cast<void>(platform::memory::LastingText(entry.path));
        }
        return asset;
    } catch (const platform::Error& error) {
        return platform::engine::Failure{error.what()};
    }
}

// Overwrites the whole entry, not just the parts that differ: an empty list passed in clears the
// list held before. The path and the lists are taken by value and moved in, so a caller that gives
// up its own copies with std::move avoids copying them.
void HackToolsForEffector::UpdateEffectEditorInfo(EffectPathIndex index, std::string path, StatusEffectLayer pos,
                                                  int32_t durationInFrames, int32_t startAtFrame,
                                                  std::vector<CharOffset> charOffsets,
                                                  std::vector<JointInfo> jointInfos,
                                                  std::vector<CharScale> scaleInfos) {
    // Fetched before anything is moved or assigned, so a bad number throws with the table
    // unchanged.
    EffectEditorInfo& info = EntryAt(index);
    info.path = std::move(path);
    info.effectPos = pos;
    info.durationInFrames = durationInFrames;
    info.startAtFrame = startAtFrame;
    info.offsets = std::move(charOffsets);
    info.jointInfos = std::move(jointInfos);
    info.scaleInfos = std::move(scaleInfos);
}

// Accepts the existing numbers and the one just past them, which appends a default entry. With 3
// entries, 0 to 2 return what is there, 3 grows the table to 4, and 4 or -1 throws. The reference
// is good only until the table next grows, as an append may move the entries.
EffectEditorInfo& HackToolsForEffector::EntryAt(EffectPathIndex index) {
    const auto number = static_cast<int32_t>(index);
    // A negative number wraps to a huge value here, so the check below tests the signed one, which
    // also gives the message the number as the caller passed it.
    const auto at = static_cast<std::size_t>(number);
    if (number < 0 || at > entries.size()) {
        throw std::out_of_range(fmt::format("Effect number {0} is out of range of the effect table of {1} entries",
                                            number, entries.size()));
    }
    // Must come after the range check: at most one entry is added per call, and the index below is
    // then valid in either case.
    if (at == entries.size()) entries.emplace_back();
    return entries[at];
}

}  // namespace skills
