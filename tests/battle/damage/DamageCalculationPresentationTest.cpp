/*
 * Compares what the damage system asks the presentation to show for different hits: effects,
 * sounds, floating numbers, texts, flashes and shakes. A table case builds two fighters and a
 * default hit, lets its prepare function alter or replace them, resolves the hit in one step and
 * compares the recorded requests, order included, after Shown has removed ids and amounts. The
 * other cases cover misses and the player's preferences, which the system takes over when its
 * update methods are called.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "battle/damage/AttackComponent.h"
#include "battle/damage/DamageCalculationSystem.h"
#include "helpers/PlayerPrefsX.h"
#include "support/battle/DamageTestWorld.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using testing::DamageTestWorld;
using testing::FighterSetup;

// The recorded requests without the target's id and the numbers.
std::vector<std::string> Shown(const std::vector<std::string>& calls) {
    // Each call gives one line, so the number and order of requests survive. For example, "text 7
    // IMMUNE" becomes "text IMMUNE".
    std::vector<std::string> shown;
    for (const std::string& call : calls) {
        std::istringstream words(call);
        std::string word;
        std::string line;
        while (words >> word) {
            // A word counts as a number when it has nothing but digits, dots and minus signs, so a
            // name with digits among its letters is kept.
            const bool number = word.find_first_not_of("-.0123456789") == std::string::npos;
            if (!number) line += (line.empty() ? "" : " ") + word;
        }
        shown.push_back(line);
    }
    return shown;
}

using PresentationCasePrepare =
    std::function<void(DamageTestWorld&, core::Entity& caster, core::Entity& target, DamageInfo& hit)>;

// The prepare function runs after the fighters and the default hit exist and before the hit is
// queued, so it may change stats, edit the hit or assign a new one. The shown list must be
// complete, as extra requests fail the comparison too.
struct PresentationCase {
    const char* name;
    PresentationCasePrepare prepare;
    std::vector<std::string> shown;
};

DamageInfo PhysicalBasicAttack(const core::Entity& caster, const core::Entity& target) {
    return DamageInfo(skills::DamageSource::BasicAttack, config::DamageType::Physical, caster.Id(), target.Id(), 100.0f,
                      {}, {}, {}, {}, false, false, true, false, false, nullptr);
}

// A physical basic attack on a target that always blocks that much of it.
PresentationCasePrepare BlockedBy(float block) {
    // The amount is captured by value because the returned function runs long after BlockedBy has
    // returned.
    return [block](DamageTestWorld& w, core::Entity& caster, core::Entity& target, DamageInfo& hit) {
        w.Health(target).blockChance = 1.0f;
        w.Health(target).originalDamageBlockPerAttack = block;
        hit = PhysicalBasicAttack(caster, target);
    };
}

TEST(DamagePresentationTest, EachKindOfHitIsShownItsWay) {
    const std::vector<PresentationCase> cases{
        {"ordinary", [](auto&, auto&, auto&, auto&) {}, {"behit", "behit-sound", "hp shown", "flash Pure"}},
        {"no be-hit effect asked",
         [](auto&, auto&, auto&, DamageInfo& hit) { hit.playBeHitVfx = false; },
         {"behit-sound", "hp shown", "flash Pure"}},
        {"no floating number asked",
         [](auto&, auto&, auto&, DamageInfo& hit) { hit.SetEnableHUD(false); },
         {"behit", "behit-sound", "flash Pure"}},
        {"heal",
         [](auto&, auto&, core::Entity& target, DamageInfo& hit) {
             // The heal names the target as its own caster and replaces the default hit entirely.
             // It brings no be-hit effect and no flash.
             hit = DamageInfo(skills::DamageSource::Skill, config::DamageType::Pure, target.Id(), target.Id(), 50.0f,
                              false, true);
         },
         {"sfx HP_RECOVERY", "hp shown"}},
        {"immune",
         [](auto&, auto&, auto&, DamageInfo& hit) {
             // The immunity has to match the type of the hit, so both are set here. A text takes
             // the place of the number, but the flash still comes.
             hit.damageType = config::DamageType::Magical;
             hit.targetImmuneTypes = {ImmuneType::Magical};
         },
         {"vfx BeHitImmune", "sfx BEHIT_IMMUNE", "text IMMUNE", "flash Magical"}},
        {"dodged",
         [](DamageTestWorld& w, core::Entity& caster, core::Entity& target, DamageInfo& hit) {
             w.Health(target).originalDodgeChance = 1.0f;
             hit = PhysicalBasicAttack(caster, target);
         },
         {"vfx Dodge", "sfx DODGE", "text INGAME_STATUS_DODGE", "flash Physical"}},
        {"blocked", BlockedBy(10.0f), {"behit-blocked", "sfx DAMAGE_BLOCKED", "hp shown", "flash Physical"}},
        {"blocked to nothing", BlockedBy(500.0f), {"sfx DAMAGE_BLOCKED", "hp shown"}},
        {"critical",
         [](DamageTestWorld&, core::Entity& caster, auto&, auto&) {
             caster.GetComponent<AttackComponent>()->originalSkillCritChance = 1.0f;
         },
         {"behit", "behit-sound", "hp shown", "flash Pure", "shake"}},
        {"killing",
         [](DamageTestWorld& w, auto&, core::Entity& target, auto&) { w.Health(target).SetCurHealth(10.0f); },
         {"behit", "behit-sound", "hp shown"}},
    };
    for (const PresentationCase& c : cases) {
        SCOPED_TRACE(c.name);
        DamageTestWorld w;
        core::Entity& caster = w.Fighter("a", 0.0f);
        core::Entity& target = w.Fighter("e", 1.0f);
        DamageInfo hit = DamageTestWorld::Hit(caster, target, 100.0f);
        c.prepare(w, caster, target, hit);
        DamageTestWorld::Receive(target, std::move(hit));
        w.Step();
        EXPECT_EQ(c.shown, Shown(w.presentation.calls));
    }
}

TEST(DamagePresentationTest, AMissFloatsItsTextInsteadOfTheNumber) {
    DamageTestWorld w;
    core::Entity& caster = w.Fighter("a", 0.0f, FighterSetup().MissChance(1.0f));
    core::Entity& target = w.Fighter("e", 1.0f);
    w.Push(caster, target, 100.0f);
    w.Step();
    // The be-hit effect, its sound and the flash are the same as for a landed hit.
    EXPECT_EQ((std::vector<std::string>{"behit", "behit-sound", "text INGAME_STATUS_MISS", "flash Pure"}),
              Shown(w.presentation.calls));
}

TEST(DamagePresentationTest, ThePlayersPreferencesHideEffectsAndNumbers) {
    struct Case {
        const char* name;
        bool hideDeathEffects;
        bool hideDamageText;
        std::vector<std::string> shown;
    };
    for (const Case& c : {Case{"death effects hidden", true, false, {"hp shown", "flash Pure"}},
                          Case{"numbers hidden", false, true, {"behit", "behit-sound", "hp hidden", "flash Pure"}}}) {
        SCOPED_TRACE(c.name);
        DamageTestWorld w;
        // Both preferences are written in each row, so neither depends on what the previous row
        // left behind.
        helpers::PlayerPrefsX::SetBool(helpers::PlayerPrefsX::DISABLE_DEATH_EFFECTS, c.hideDeathEffects);
        helpers::PlayerPrefsX::SetBool(helpers::PlayerPrefsX::DISABLE_DAMAGE_TEXT, c.hideDamageText);
        // These calls must follow the writes above, because they make the system read the
        // preferences again.
        w.system->UpdateDisplayDamageText();
        w.system->UpdateDisplayDeathEffects();
        core::Entity& caster = w.Fighter("a", 0.0f);
        core::Entity& target = w.Fighter("e", 1.0f);
        const int32_t drawsBefore = w.random.Count();
        w.Push(caster, target, 100.0f);
        w.Step();
        // Hidden numbers are still requested, only marked as hidden, whereas a hit with its HUD
        // disabled makes no "hp" request at all.
        EXPECT_EQ(c.shown, Shown(w.presentation.calls));
        // Skill crit, miss and random factor, and the be-hit sound's draw
        // unless the effects are hidden.
        EXPECT_EQ(c.hideDeathEffects ? 3 : 4, w.random.Count() - drawsBefore);
    }
}

TEST(DamagePresentationTest, TheDamageTextPreferenceIsReadAgainWhenToggled) {
    DamageTestWorld w;
    EXPECT_FALSE(w.system->IsDisableDamageText());
    helpers::PlayerPrefsX::SetBool(helpers::PlayerPrefsX::DISABLE_DAMAGE_TEXT, true);
    w.system->UpdateDisplayDamageText();
    EXPECT_TRUE(w.system->IsDisableDamageText());
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
