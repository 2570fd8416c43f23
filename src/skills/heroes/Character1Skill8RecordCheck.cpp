/*
 * Checks the content records of the shadow-slash skill before a cast depends on them. The asset
 * check visits the fighters' skill records, picks those naming this skill class and turns each
 * fault into a finding with its node and index. The faults mirror what the skill needs at run
 * time: extras that decode, a move frame, a slash damage frame within range and an effect template
 * with the hero-shadow marker.
 */
#include "skills/heroes/Character1Skill8RecordCheck.h"

#include <algorithm>
#include <exception>
#include <memory>

#include <fmt/format.h>

#include "platform/engine/resources/AssetStore.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"
#include "skills/engine/events/EventType.h"
#include "skills/heroes/Character1Skill8.h"
#include "skills/kinds/SkillExtras.h"

namespace skills {
namespace {

constexpr std::string_view kSlashSkillClass = "Character1Skill8";
constexpr std::string_view kHeroShadowMarker = "Character1Skill8HeroShadowVfxTag";

// Looks at the components of the template's root only, so a marker on a child does not count. A
// template that fails to load counts as unmarked.
bool TemplateCarriesMarker(platform::engine::AssetStore& assets, const std::string& path, std::string_view marker) {
    const auto loaded = assets.Load<platform::engine::SceneTemplate>(path);
    if (!loaded) return false;
    const auto& components = loaded->Root().components;
    return std::any_of(components.begin(), components.end(),
                       [marker](const platform::engine::TemplateComponent& c) { return c.type == marker; });
}

// What is wrong with one record of the class; empty when nothing is.
std::vector<std::string> SlashRecordFaults(platform::engine::AssetStore& assets, const SkillConfig& skill) {
    Character1Skill8::Info info;
    try {
        info = DecodeSkillExtras<Character1Skill8::Info>(skill.extras);
        // The same name test as in the skill's constructor: an unknown direction throws, and the
        // record is reported as refused.
        for (const Character1Skill8::Slash& slash : info.slashes) slash.SlashDirectionEnum();
    } catch (const std::exception& error) {
        // Returned alone, because the remaining tests read values from the decoded info.
        return {fmt::format("its extras are refused: {0}", error.what())};
    }
    std::vector<std::string> faults;
    const auto damageFrames = static_cast<int32_t>(skill.FindAllEventFrameConfigsOf(static_cast<int32_t>(EventType::Damage)).size());
    // Asked for even without slashes: the skill ignores a dash hit when it has no move frame, so
    // the cut to the uppercut would never come.
    if (skill.FindAllEventFrameConfigsOf(static_cast<int32_t>(EventType::Move)).empty()) {
        faults.push_back("it has no move frame for its dash");
    }
    // The remaining needs belong to the slashes, and the cast skips those when their number is 0
    // or less.
    if (info.numberOfSlash <= 0) return faults;
    // The order is 1-based and counts all damage frames, as the skill does while sorting. With 3
    // damage frames, orders 1 to 3 pass, while 0 and 4 are reported; at the cast such an order
    // would leave the slash frame unset and no slash would be made.
    if (info.orderOfSlashDamageFrame < 1 || info.orderOfSlashDamageFrame > damageFrames) {
        faults.push_back(fmt::format("its {0} slashes need damage frame {1}, and it has {2} damage frames",
                                     info.numberOfSlash, info.orderOfSlashDamageFrame, damageFrames));
    }
    bool hasShadow = false;
    for (const EventFrameConfig* effect : skill.FindAllEventFrameConfigsOf(static_cast<int32_t>(EventType::Vfx))) {
        for (const std::string& path : effect->VfxAssetPaths()) {
            // One marked template among all effect frames and their paths is enough. The empty
            // test comes first, so no load is tried for a blank path.
            if (!path.empty() && TemplateCarriesMarker(assets, path, kHeroShadowMarker)) hasShadow = true;
        }
    }
    if (!hasShadow) {
        faults.push_back(fmt::format("its {0} slashes need an effect frame whose template carries {1}",
                                     info.numberOfSlash, kHeroShadowMarker));
    }
    return faults;
}

}  // namespace

void CheckCharacter1Skill8Records(platform::engine::AssetStore& assets, const std::vector<FighterSkillRecords>& model,
                                  const std::string& source, std::vector<config::ContentFinding>& findings) {
    for (const auto& [node, records] : model) {
        for (std::size_t i = 0; i < records->SkillConfigs().size(); ++i) {
            const SkillConfig& skill = records->SkillConfigs()[i];
            // Records of other skill classes are passed over, as their extras have a different
            // shape.
            if (skill.skillClassName != kSlashSkillClass) continue;
            for (const std::string& fault : SlashRecordFaults(assets, skill)) {
                // One finding per fault, so a record can appear several times. The index i is
                // 0-based within its node's skill list and counts skills of other classes too.
                findings.push_back({source, fmt::format("node '{0}', skill {1} ('{2}'): {3}", node, i,
                                                        skill.skillStatsId, fault)});
            }
        }
    }
}

config::AssetCheck Character1Skill8RecordAssetCheck() {
    return {"hero 1 shadow-slash records", [](platform::engine::AssetStore& assets,
                                              std::vector<config::ContentFinding>& findings) {
                // The visitor receives the same findings list as the check, so whatever it reports
                // itself lands beside the faults found here.
                VisitFighterSkillRecords(assets, *SkillRecordComponentRegistry(assets), findings,
                                         [&assets, &findings](const std::string& source, const std::string&,
                                                              const std::vector<FighterSkillRecords>& model) {
                                             CheckCharacter1Skill8Records(assets, model, source, findings);
                                         });
            }};
}

}  // namespace skills
