/*
 * Cross-checks loaded economy tables for content mistakes, such as a drop row that cannot be
 * rolled, an item with no price or an id that points nowhere, and adds a line of text to the
 * caller's findings for each problem met. A check casts the plain IConfig it is given to the
 * concrete table, walks its rows, and fetches the other tables those rows refer to from the
 * ConfigManager. When such a second table comes back null, the comparisons that need it are
 * skipped without a finding. Lookups that may fail are mostly run as lambdas through Expect under
 * a label naming the row. The checks share no state except the findings list, so they do not
 * depend on one another's order.
 */
#include "config/economy/check/EconomyContentRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "config/dungeon/DungeonConfig.h"
#include "config/economy/relics/AncientEnhancementConfig.h"
#include "config/economy/relics/AncientEquipmentConfig.h"
#include "config/economy/equipment/AwakenEquipmentConfig.h"
#include "config/economy/roster/CharacterSelectionConfig.h"
#include "config/economy/collection/CosmeticGalleryConfig.h"
#include "config/economy/crafting/CraftConfig.h"
#include "config/economy/equipment/EquipmentConfig.h"
#include "config/economy/equipment/EquipmentVisualConfig.h"
#include "config/economy/drops/AbsCharacterGenerateEquipmentLogic.h"
#include "config/economy/drops/JsonDungeonDropConfig.h"
#include "config/economy/drops/JsonRandomEquipmentConfig.h"
#include "config/economy/progression/LevelUpRewardConfig.h"
#include "config/economy/progression/MasteryConfig.h"
#include "config/economy/collection/MemoryShardConfig.h"
#include "config/economy/pets/PetConfig.h"
#include "config/economy/pets/PetGenerationConfig.h"
#include "config/economy/pets/PetVisualConfig.h"
#include "config/economy/pets/RandomPetConfig.h"
#include "config/economy/runes/RuneConfig.h"
#include "config/economy/runes/RuneUtils.h"
#include "config/economy/collection/SoulLinkConfig.h"
#include "config/economy/WorldMapUtils.h"
#include "config/shop/ShopBundleCatalog.h"
#include "helpers/EnumNames.h"
#include "helpers/EnumParseUtils.h"
#include "helpers/utils/TextUtils.h"
#include "platform/engine/Random.h"
#include "platform/json/Mapper.h"

namespace config {
namespace {

using helpers::EnumToString;

// The price, awakening, look, reforge and pet loops run over this list, so a rarity left out of it
// is not demanded by them.
constexpr Rarity kRarities[] = {Rarity::DAMAGED, Rarity::COMMON,    Rarity::MAGIC,
                                Rarity::RARE,    Rarity::LEGENDARY, Rarity::ULTIMATE};
// Combined with the six rarities this gives 6 x 3 = 18 grade-rarity pairs, the number of rows the
// awakening and pet checks ask for.
constexpr EquipmentTier kTiers[] = {EquipmentTier::ONE, EquipmentTier::TWO, EquipmentTier::THREE};
// The equipment types items are made of (ANCIENT_2 and UNDIFINED never are).
constexpr EquipmentType kItemTypes[] = {EquipmentType::WEAPON,
                                        EquipmentType::CHEST_ARMOR,
                                        EquipmentType::HELMET,
                                        EquipmentType::PANT,
                                        EquipmentType::RING,
                                        EquipmentType::AMULET,
                                        EquipmentType::COSMETIC_WEAPON,
                                        EquipmentType::COSMETIC_CHEST_ARMOR,
                                        EquipmentType::COSMETIC_HELMET,
                                        EquipmentType::COSMETIC_WING,
                                        EquipmentType::ANCIENT};
// The types that must have an ordinary look at each rarity. Cosmetic and ancient types are left
// out, so CheckVisuals asks no look of them here.
constexpr EquipmentType kBasicTypes[] = {EquipmentType::WEAPON, EquipmentType::CHEST_ARMOR, EquipmentType::HELMET,
                                         EquipmentType::PANT,   EquipmentType::RING,        EquipmentType::AMULET};

// Every hero group rolls the rows on seeds 1 to 20 without an error.
void CheckRollsForEveryHero(ConfigManager& configs, const std::string& label, const GradeDropConfigs& grades,
                            const RarityDropConfigs& rarities, const TypeDropConfigs& types,
                            const std::string& visualCategory, Findings& findings) {
    // The hero groups are the literal range 1 to 5, repeated in CheckCrafting and
    // CheckHeroSelection. The three bounds have to change together, or a new group is covered by
    // some checks and not by others.
    for (int32_t group = 1; group <= 5; ++group) {
        try {
            // The hero logic and its stat table are built once per group and used for all its
            // seeds. An exception here reaches the outer catch, which reports the group as
            // impossible to roll and goes on to the next one.
            const auto hero = GenerateEquipmentLogic(configs, group);
            DefaultEquipmentDropLogic roll(hero->GetEquipmentDropConfig());
            const CharacterId character{hero->CharacterGroupId(), hero->CharacterSubId(), 0};
            for (int32_t seed = 1; seed <= 20; ++seed) {
                // A generator of its own for each seed keeps a failure on seed 7 independent of
                // how many numbers seeds 1 to 6 drew, so the seed named in the finding is enough
                // to repeat that generator's sequence.
                platform::engine::Random generator(seed);
                try {
                    // The dropped item is ignored: the roll passes if it does not throw. Twenty
                    // seeds are a sample of the outcomes, not a proof that each one was reached.
                    roll.Drop(character, grades, rarities, types, visualCategory, nullptr, generator);
                } catch (const std::exception& error) {
                    findings.push_back(
                        fmt::format("{0} fails to roll for hero group {1} on seed {2}: {3}", label, group, seed, error.what()));
                    // The first failing seed ends the group. A row that is broken throughout then
                    // yields at most 5 findings, one per group, instead of 5 x 20 = 100.
                    break;
                }
            }
        } catch (const std::exception& error) {
            findings.push_back(fmt::format("{0} cannot be rolled for hero group {1}: {2}", label, group, error.what()));
        }
    }
}

}  // namespace

// Works in three steps: the plain fields of each row, then trial rolls of each row, then the
// reverse question of whether each dungeon has a row at all.
void CheckDungeonDrops(const IConfig& table, ConfigManager& configs, Findings& findings) {
    // The cast is unchecked, as in the other checks here: the caller must pass the table type that
    // belongs to the function.
    auto& drops = static_cast<const JsonDungeonDropConfig&>(table);
    for (const auto* sheet :
         {&drops.dungeon_1_3_NORMAL, &drops.dungeon_1_3_HARD, &drops.dungeon_1_3_HELL, &drops.dungeon_1_3_INSANE}) {
        for (const auto& [key, row] : *sheet) {
            // The comparison is made on text, so a key of '07' is reported for dungeonId 7,
            // because to_string gives '7'.
            if (key != std::to_string(row.dungeonId)) {
                findings.push_back(fmt::format("row '{0}': its dungeonId is {1}", key, row.dungeonId));
            }
            // Both ends are allowed: 0 % and 100 % pass, and so does a maxDropCount of 0. A
            // negative count or 101 % is reported.
            if (row.dropPercentage < 0 || row.dropPercentage > 100 || row.maxDropCount < 0) {
                findings.push_back(
                    fmt::format("row '{0}': drops {1} items at {2} %", key, row.maxDropCount, row.dropPercentage));
            }
        }
    }
    // The rolls come in a second pass, so all field findings of the four sheets are listed ahead
    // of the roll findings.
    for (const auto* sheet :
         {&drops.dungeon_1_3_NORMAL, &drops.dungeon_1_3_HARD, &drops.dungeon_1_3_HELL, &drops.dungeon_1_3_INSANE}) {
        for (const auto& [key, row] : *sheet) {
            // The three percentage lists are adapted to the config types the drop logic takes.
            // Each row costs up to 5 x 20 = 100 trial rolls, always with the 'equipment' look
            // category.
            CheckRollsForEveryHero(configs, fmt::format("dungeon drop row '{0}'", key),
                                   AdaptPercentages<GradeDropPercentageAdapter, GradeDropConfig>(row.GradeDropPercentages()),
                                   AdaptPercentages<RarityDropPercentageAdapter, RarityDropConfig>(row.RarityDropPercentages()),
                                   AdaptPercentages<TypeDropPercentageAdapter, TypeDropConfig>(row.TypeDropPercentages()),
                                   "equipment", findings);
        }
    }
    // The loops above start from the drop rows and cannot notice a dungeon that has none, so this
    // part starts from the dungeon table.
    auto dungeons = configs.GetConfig<DungeonConfig>();
    if (!dungeons) return;
    // Only an output slot for the lookup. It is reused for each dungeon and its content is not
    // read; the returned bool decides.
    JsonDungeonDropConfig::DungeonDrop found;
    for (const auto& [key, dungeon] : dungeons->dungeons) {
        if (!drops.FindDungeonDrop(dungeon.id, found)) {
            findings.push_back(fmt::format("dungeon {0} has no drop row", dungeon.id));
        }
    }
}

void CheckRandomEquipment(const IConfig& table, ConfigManager& configs, Findings& findings) {
    auto& recipes = static_cast<const JsonRandomEquipmentConfig&>(table);
    // These three ids are asked for by number, so their absence is reported even when every row
    // that does exist is correct.
    for (const int32_t id : {JsonRandomEquipmentConfig::REFORGE_RECIPE_ID, 7777772, 7777773}) {
        if (!recipes.FindRandomEquipment(id)) findings.push_back(fmt::format("recipe {0} is missing", id));
    }
    for (const auto& [key, recipe] : recipes.equipments) {
        if (key != std::to_string(recipe.id))
            findings.push_back(fmt::format("recipe '{0}': its id is {1}", key, recipe.id));
        // Looks at the type of each entry and not at its percentage, so merely listing one of the
        // two unpriced types is enough for a finding.
        for (const auto& type : recipe.TypeDropPercentages()) {
            if (type.Type() == EquipmentType::ANCIENT_2 || type.Type() == EquipmentType::UNDIFINED) {
                findings.push_back(
                    fmt::format("recipe '{0}' makes {1}, which has no prices", key, EnumToString(type.Type())));
            }
        }
        using Generator = AbsCharacterGenerateEquipmentLogic;
        // Unlike a dungeon row, a recipe brings its own look category, so the trial rolls use the
        // one its items would be made with.
        CheckRollsForEveryHero(configs, fmt::format("recipe '{0}'", key), Generator::Convert(recipe.GradeDropPercentages()),
                               Generator::Convert(recipe.RarityDropPercentages()),
                               Generator::Convert(recipe.TypeDropPercentages()), recipe.GetVisualCategory(), findings);
    }
}

// Asks for the per-type constants first and then for each type, tier and rarity: 11 x 3 x 6 = 198
// keys in all.
void CheckEquipmentEconomy(const IConfig& table, ConfigManager&, Findings& findings) {
    auto& economy = static_cast<const EquipmentConfig&>(table);
    for (EquipmentType type : kItemTypes) {
        const std::string name = EnumToString(type);
        // The label handed to Expect says which type a failed lookup belongs to. The per-type
        // lookups sit in a block of their own, apart from the per-key ones below.
        Expect(findings, name, [&] {
            if (economy.GetEquipmentSellPriceConstant(type).sellPriceConstant <= 0) {
                findings.push_back(name + ": the sell price constant is not above 0");
            }
            // The result is dropped on purpose: the call is there only so that a lookup that fails
            // comes to light.
            economy.GetEquipmentEnhanceStatToSoulConstant(type);
        });
        for (Rarity rarity : kRarities) {
            for (EquipmentTier tier : kTiers) {
                const std::string key = EquipmentConfig::TypeGradeKey(type, tier, rarity);
                // One Expect per key keeps the combinations apart, so a missing row is reported
                // under its own key and does not hide the keys that follow.
                Expect(findings, key, [&] {
                    if (economy.GetEquipmentEnhanceStatConstant(type, tier, rarity).maxLevel <= 0) {
                        findings.push_back(key + ": maxLevel is not above 0");
                    }
                    economy.GetEquipmentSellPriceBase(type, tier, rarity);
                });
            }
        }
    }
    // The stat types are read from the enum itself, so a newly added one is covered without
    // touching this loop.
    for (const auto& member : helpers::EnumMembers<StatType>()) {
        if (!economy.StatProperty(member.value)) {
            findings.push_back(fmt::format("the stat type {0} adds to no stat", member.name));
        }
    }
    // Reforge constants depend on the rarity alone, which is why this loop needs neither type nor
    // tier.
    for (Rarity rarity : kRarities) Expect(findings, "reforge", [&] { economy.GetEquipmentReforgeConstant(rarity); });
}

void CheckAwakening(const IConfig& table, ConfigManager&, Findings& findings) {
    auto& awaken = static_cast<const AwakenEquipmentConfig&>(table);
    const auto* constant = awaken.GetAwakenEquipmentConstant();
    // The null test has to stay first: the two fields are read only when the row exists. One
    // finding covers all three causes.
    if (!constant || constant->awakenMaxLevel <= 0 || constant->sellPriceConstant <= 0) {
        findings.push_back("the constant row is missing, or its awakenMaxLevel or sellPriceConstant is not above 0");
    }
    for (Rarity rarity : kRarities) {
        for (EquipmentTier tier : kTiers) {
            const auto* row = awaken.GetAwakenEquipmentExpInfo(rarity, tier);
            // Both divide: the awaken progress and the awakened sell price.
            if (!row || row->expRequire <= 0 || row->materialExp <= 0) {
                findings.push_back(fmt::format("grade-rarity {0}: no row with an expRequire and a materialExp above 0",
                                               GradeRarityNumber(rarity, tier)));
            }
        }
    }
}

// Checks two directions: that the basic types have something to show at each rarity, and that the
// pieces a cosmetic set names really exist.
void CheckVisuals(const IConfig& table, ConfigManager&, Findings& findings) {
    auto& visuals = static_cast<const EquipmentVisualConfig&>(table);
    for (EquipmentType type : kBasicTypes) {
        for (Rarity rarity : kRarities) {
            // One look is enough for each of the 6 x 6 = 36 type and rarity pairs, since only an
            // empty list is reported.
            if (visuals
                    .GetListEquipmentVisualVailable(type, rarity,
                                                    EquipmentVisualAvailableInfo::EQUIPMENT_VISUAL_CATEGORY)
                    .empty()) {
                findings.push_back(fmt::format("{0} has no look at {1}", EnumToString(type), EnumToString(rarity)));
            }
        }
    }
    for (const auto& [key, set] : visuals.sets) {
        for (EquipmentType type : {EquipmentType::COSMETIC_WEAPON, EquipmentType::COSMETIC_HELMET,
                                   EquipmentType::COSMETIC_CHEST_ARMOR, EquipmentType::COSMETIC_WING}) {
            const int32_t visualId = set.GetVisualId(type);
            EquipmentVisualAvailableInfo look;
            // An id of 0 or below counts as the set having no piece of that type and is not looked
            // up. From 1 upwards the look must exist. The filled-in look itself is not used.
            if (visualId > 0 && !visuals.GetEquipmentVisualInfo(type, visualId, look)) {
                findings.push_back(fmt::format("set '{0}': {1} {2} has no look", key, EnumToString(type), visualId));
            }
        }
    }
}

void CheckGallery(const IConfig& table, ConfigManager& configs, Findings& findings) {
    auto visuals = configs.GetConfig<EquipmentVisualConfig>();
    auto shop = configs.GetConfig<ShopConfig>();
    // SetupTable needs both tables by reference, so with either one absent there is nothing to try
    // out.
    if (!visuals || !shop) return;
    // The entries are built for a hero on a copy: the served table stays as loaded.
    const auto gallery = std::static_pointer_cast<CosmeticGalleryConfig>(CosmeticGalleryConfig::Type().create(
        platform::json::ToJson(static_cast<const CosmeticGalleryConfig&>(table))));
    // Nothing is written to findings in this function. A problem shows itself as an exception out
    // of SetupTable, which passes on to the caller.
    gallery->SetupTable(*visuals, ShopBundleCatalog(*shop), 1, 1);
}

void CheckRelics(const IConfig& table, ConfigManager&, Findings& findings) {
    auto& relics = static_cast<const AncientEquipmentConfig&>(table);
    for (const auto& [key, row] : relics.activeSkills) {
        // Each skill of a row is matched with each level of each rate list in the same row. Two
        // skills and two lists of three levels make 2 x 2 x 3 = 12 lookups, and each must find a
        // stat row.
        for (const auto& skill : row.SkillIdValues) {
            for (const auto& levels : row.SkillLevelsBySkillIdsValues) {
                for (const auto& level : levels.skillLevelRates) {
                    if (!relics.GetAncientActiveSkillStat(helpers::Utils::GetGroupSubSkillId(0, 0, skill.id),
                                                          level.level)) {
                        findings.push_back(fmt::format("activeSkills row '{0}': skill {1} has no level {2} row", key,
                                                       skill.id, level.level));
                    }
                }
            }
        }
    }
    for (const auto& [key, stat] : relics.activeSkillStats) {
        // Level 1 is a relic that has not been enhanced, so a maximum of 1 would leave no level to
        // reach. The smallest value that passes is 2.
        if (stat.maxEnhancedLevel <= 1) findings.push_back(fmt::format("'{0}': maxEnhancedLevel is not above 1", key));
        const auto& mins = stat.MinExtraStats();
        const auto& maxs = stat.MaxExtraStats();
        // Starting from the size comparison keeps the loop from indexing past the shorter list.
        // The pairing goes by position: minimums for stats A, B against maximums for B, A are
        // reported although both hold the same stats.
        bool paired = mins.size() == maxs.size();
        for (std::size_t i = 0; paired && i < mins.size(); ++i) paired = mins[i].Type() == maxs[i].Type();
        if (!paired) findings.push_back(fmt::format("'{0}': its min and max extra stats do not pair up", key));
        // Only the minimums are searched for display rows. When the lists pair up, the maximums
        // hold the same types, so this covers them as well.
        for (const auto& extra : mins) {
            if (!relics.statConfig.Contains(EnumToString(extra.Type()))) {
                findings.push_back(
                    fmt::format("'{0}': the extra stat {1} has no display row", key, EnumToString(extra.Type())));
            }
        }
    }
}

void CheckRelicEnhancement(const IConfig& table, ConfigManager& configs, Findings& findings) {
    auto& enhancement = static_cast<const AncientEnhancementConfig&>(table);
    // An enhancement is priced at the level it reaches, from 1 (not yet at
    // level 2) up to the highest maxEnhancedLevel of the relic skills.
    int32_t topLevel = 1;
    // With maximums of 5 and 10 among the relic skills, levels 1 to 10 are required for each
    // rarity below. Without the relic table topLevel stays 1 and only the level 1 rows are asked
    // for.
    if (const auto relics = configs.GetConfig<AncientEquipmentConfig>())
        for (const auto& [key, stat] : relics->activeSkillStats) topLevel = std::max(topLevel, stat.maxEnhancedLevel);
    for (Rarity rarity : {Rarity::RARE, Rarity::LEGENDARY, Rarity::ULTIMATE}) {
        // Relics of every enhanced rarity may be fed to one another.
        if (!enhancement.GetMaterialInfo(rarity))
            findings.push_back(fmt::format("{0}: a relic of this rarity fed as material has no materials row",
                                           EnumToString(rarity)));
        for (int32_t level = 1; level <= topLevel; ++level)
            if (!enhancement.GetExpInfo(rarity, level))
                findings.push_back(fmt::format("{0}: no row for enhanced level {1}", EnumToString(rarity), level));
        // This loop goes over the rows that exist, including those above topLevel. The material
        // rarity is the row's own and may differ from the rarity being enhanced, so it needs a
        // materials lookup of its own.
        for (const auto* row : enhancement.GetExpInfos(rarity)) {
            const std::string where = fmt::format("{0} level {1}", EnumToString(rarity), row->level);
            Expect(findings, where, [&] {
                if (!enhancement.GetMaterialInfo(row->Rarity())) {
                    findings.push_back(where + ": its material rarity has no materials row");
                }
            });
        }
    }
}

void CheckCrafting(const IConfig& table, ConfigManager& configs, Findings& findings) {
    auto& craft = static_cast<const CraftConfig&>(table);
    // Shared by the extraction formulas and the craft recipes, so both demand the same thing: a
    // POWDER material for each rarity they name.
    const auto needMaterial = [&](const std::string& where, Rarity rarity) {
        if (!craft.GetMaterialInfo(userdata::CraftingMaterialType::POWDER, rarity)) {
            findings.push_back(fmt::format("{0}: no POWDER material of {1}", where, EnumToString(rarity)));
        }
    };
    // Crafting prices a recipe or a material by the grade-two main stat of
    // its type and rarity for the hero crafting (runes and materials as
    // chest armour).
    std::vector<std::shared_ptr<const EquipmentDropConfig>> heroTables;
    // The stat tables are gathered once, before the rows are walked, so a hero group that fails to
    // build is reported once and not again for each recipe.
    for (int32_t group = 1; group <= 5; ++group) {
        try {
            // The logic object is a temporary that ends with this statement. Holding the shared
            // pointer keeps the stat table alive for the lookups further down.
            heroTables.push_back(GenerateEquipmentLogic(configs, group)->GetEquipmentDropConfig());
        } catch (const std::exception& error) {
            findings.push_back(fmt::format("crafting cannot be priced for hero group {0}: {1}", group, error.what()));
        }
    }
    // Asks every gathered hero table, so one gap can produce a finding for each group. The tier is
    // fixed at TWO; only type and rarity vary with the caller.
    const auto needMainStat = [&](const std::string& where, EquipmentType type, Rarity rarity) {
        for (std::size_t i = 0; i < heroTables.size(); ++i) {
            StatsConfig row;
            if (!heroTables[i]->FindMainStatsConfigOf(type, EquipmentTier::TWO, rarity, row)) {
                findings.push_back(fmt::format("{0}: no grade-two main stat of {1} {2} to price it for hero group {3}",
                                               where, EnumToString(type), EnumToString(rarity), i + 1));
            }
        }
    };
    for (const auto& [key, material] : craft.materials) {
        // The init-captures give the lambda ordinary references to key and material, because C++17
        // does not let a lambda capture structured bindings directly. The same form is used in the
        // loops below.
        Expect(findings, "material " + key, [&, &key = key, &material = material] {
            // Called only to see whether the type can be read; the value is not needed.
            material.Type();
            needMainStat("material " + key, EquipmentType::CHEST_ARMOR, material.Rarity());
            if (key != std::to_string(material.id))
                findings.push_back(fmt::format("material '{0}': its id is {1}", key, material.id));
        });
    }
    for (const auto& [key, formula] : craft.extractFormulas) {
        // The formula's own type and rarity only have to be readable, whereas each rarity it can
        // yield must also exist as a powder material.
        Expect(findings, "formula " + key, [&, &key = key, &formula = formula] {
            formula.Type();
            formula.Rarity();
            for (const auto& rate : formula.RarityRates()) needMaterial("formula " + key, rate.Rarity());
        });
    }
    for (const auto& [key, recipe] : craft.craftRecipes) {
        const std::string where = "recipe " + key;
        Expect(findings, where, [&, &recipe = recipe] {
            // The kind decides which price row is needed. A rune is looked up as chest armour of
            // its rarity, any other recipe under its own equipment type. ANCIENT_2 is caught in
            // between, before a main stat lookup that would only add more findings for the same
            // mistake.
            const auto kind = recipe.Type();
            const Rarity rarity = recipe.Rarity();
            if (kind == userdata::ItemType::Rune) {
                recipe.RuneType();
                if (rarity == Rarity::ULTIMATE) findings.push_back(where + ": runes have no ULTIMATE rarity");
                needMainStat(where, EquipmentType::CHEST_ARMOR, rarity);
            } else if (recipe.EquipmentType() == EquipmentType::ANCIENT_2) {
                findings.push_back(where + ": ANCIENT_2 has no prices");
            } else {
                needMainStat(where, recipe.EquipmentType(), rarity);
            }
            for (const auto& material : recipe.RequiredMaterials()) needMaterial(where, material.Rarity());
        });
    }
    for (const auto& [key, reward] : craft.initRewards) {
        Expect(findings, "init reward " + key, [&, &reward = reward] {
            reward.GetFeature();
            reward.GetItemType();
        });
    }
}

void CheckRunes(const IConfig& table, ConfigManager&, Findings& findings) {
    auto& runes = static_cast<const RuneConfig&>(table);
    // Collects the kinds that really occur in the table. Only these need sell, unequip and soul
    // values, while the reforge loop goes by the fixed ForgeRuneTypes list.
    std::set<userdata::RuneType> kinds;
    // The row's own name is read again: a table whose post-load step stopped
    // at a row is still checked, row by row.
    ExpectRows(findings, "runes", runes.runes, [&](const RuneItemConfig& rune) {
        kinds.insert(helpers::EnumParseUtils::ParseStrict<userdata::RuneType>(rune.runeType));
    });
    // Every reforge kind is priced (a constant of 0 or below makes it free).
    for (userdata::RuneType kind : RuneUtils::ForgeRuneTypes)
        Expect(findings, EnumToString(kind) + " reforge", [&] { runes.GetRunePriceConstant(kind); });
    // Being a set, kinds gives one round per kind however many rows share it. Here a constant of 0
    // is reported, in contrast to the reforge price.
    for (userdata::RuneType kind : kinds) {
        const std::string name = EnumToString(kind);
        Expect(findings, name, [&] {
            if (runes.GetRunePriceConstant(kind).sellPriceConstant <= 0)
                findings.push_back(name + ": sellPriceConstant is not above 0");
            if (runes.GetRuneUnequipPriceConstant(kind).unequipPriceConstant <= 0) {
                findings.push_back(name + ": unequipPriceConstant is not above 0");
            }
            runes.GetRuneStatToSoulConstant(kind);
            // The base price must exist for each member of the rarity enum, including rarities
            // that no row of this kind uses.
            for (const auto& member : helpers::EnumMembers<userdata::RuneRarity>())
                runes.GetRuneSellPriceBase(kind, member.value);
        });
    }
}

// Covers the pet table itself, then what the look and generation tables expect of it. Whether the
// random pets can be used is left to CheckRandomPets.
void CheckPets(const IConfig& table, ConfigManager& configs, Findings& findings) {
    auto& pets = static_cast<const PetConfig&>(table);
    Expect(findings, "sellPriceConstants", [&] { pets.GetEquipmentSellPriceConstant(); });
    // Null is handled first so that the second branch can read the row. An empty constant
    // therefore gives one finding and not two.
    if (const auto* awaken = pets.GetAwakenEquipmentConstant(); !awaken)
        findings.push_back("awakenConstant is empty");
    else if (awaken->sellPriceConstant <= 0)
        findings.push_back("awakenConstant: its sellPriceConstant is not above 0");
    for (Rarity rarity : kRarities) {
        for (EquipmentTier tier : kTiers) {
            const std::string where = fmt::format("grade-rarity {0}", GradeRarityNumber(rarity, tier));
            // Asks only that the rows exist for all 18 pairs. The values above 0 are demanded in
            // CheckRollablePet, for the pairs a random pet can produce.
            Expect(findings, where, [&] {
                pets.GetEquipmentEnhanceStatConstant(tier, rarity);
                pets.GetEquipmentSellPriceBase(tier, rarity);
                if (!pets.GetAwakenEquipmentExpInfo(rarity, tier)) findings.push_back(where + ": no awakenInfos row");
            });
        }
    }
    for (const auto& [key, skill] : pets.skillStats) {
        // The key must be the one the shared id helper builds from group, sub and skill id. A row
        // stored under a different key would not be found by a lookup that uses the helper's id.
        if (key != helpers::Utils::GetGroupSubSkillId(skill.groupId, skill.subId, skill.skillId)) {
            findings.push_back(
                fmt::format("skill '{0}': its row says {1}_{2}_{3}", key, skill.groupId, skill.subId, skill.skillId));
        }
    }
    // Goes from looks to kinds: a pet that can be shown must also have basic stats.
    if (auto looks = configs.GetConfig<PetVisualConfig>()) {
        for (const auto& [key, look] : looks->pets) {
            if (!pets.FindHeroAdvanceStats(look.groupId, look.subId)) {
                findings.push_back(
                    fmt::format("pet look {0}: the kind {1}_{2} has no basic row", key, look.groupId, look.subId));
            }
        }
    }
    if (auto generation = configs.GetConfig<PetGenerationConfig>()) {
        for (const auto& [key, row] : generation->mainStatValues) {
            // Each stat a generated pet can have as its main stat needs a soul constant; the value
            // itself is not used.
            Expect(findings, "main stat " + key, [&, &row = row] { pets.GetEquipmentEnhanceStatToSoulConstant(row.StatType()); });
        }
    }
}

// What a pet of that rarity and tier needs from the other pet tables to be
// rolled, enhanced, awakened and sold.
void CheckRollablePet(const std::string& where, Rarity rarity, EquipmentTier tier, const PetConfig* pets,
                      const PetGenerationConfig* generation, Findings& findings) {
    const std::string pet = fmt::format("{0}: {1} tier {2}", where, EnumToString(rarity), static_cast<int32_t>(tier));
    // Tested ahead of the return for a missing pet table, so the main-stat gap is still reported
    // when only the generation table is at hand.
    if (generation && generation->FindMainStatses(rarity, tier).empty()) findings.push_back(pet + ": no main-stat row");
    // Both tables are optional pointers. The rest needs the pet table, so without it the function
    // ends quietly.
    if (!pets) return;
    Expect(findings, pet, [&] {
        if (pets->GetEquipmentEnhanceStatConstant(tier, rarity).maxLevel <= 0)
            findings.push_back(pet + ": maxLevel is not above 0");
        pets->GetEquipmentSellPriceBase(tier, rarity);
        const auto* awaken = pets->GetAwakenEquipmentExpInfo(rarity, tier);
        if (!awaken || awaken->expRequire <= 0) findings.push_back(pet + ": no awaken row with an expRequire above 0");
    });
}

void CheckRandomPets(const IConfig& table, ConfigManager& configs, Findings& findings) {
    auto& randomPets = static_cast<const RandomPetConfig&>(table);
    auto looks = configs.GetConfig<PetVisualConfig>();
    auto pets = configs.GetConfig<PetConfig>();
    auto generation = configs.GetConfig<PetGenerationConfig>();
    for (const auto& [key, pet] : randomPets.pets) {
        const std::string where = "random pet " + key;
        Expect(findings, where, [&, &pet = pet] {
            for (const auto& rarity : pet.GetRarityDropPercentages()) {
                // Rarity and tier are rolled separately, so each combination has to work: three
                // rarities and two tiers make six calls. The percentages play no part here.
                for (const auto& tier : pet.GetTierDropPercentages())
                    CheckRollablePet(where, rarity.Rarity(), tier.Grade(), pets.get(), generation.get(), findings);
            }
            float total = 0;
            // One pass both sums the rarities and asks for a look of each in the pet's own
            // category. Shares of 70, 25 and 5 give 100 and pass; 70 and 25 alone give 95 and are
            // reported.
            for (const auto& rarity : pet.GetRarityDropPercentages()) {
                total += rarity.Percentage();
                if (looks && looks->GetPetVisualAvailableInfosForRarity(rarity.Rarity(), pet.visualCategory).empty()) {
                    findings.push_back(fmt::format("{0}: no {1} look in '{2}'", where, EnumToString(rarity.Rarity()),
                                                   pet.visualCategory));
                }
            }
            if (total != 100.0f) findings.push_back(fmt::format("{0}: the rarities total {1}, not 100", where, total));
            // The grades must reach 100 on their own, independent of the rarities.
            float tiers = 0;
            for (const auto& tier : pet.GetTierDropPercentages()) tiers += tier.Percentage();
            if (tiers != 100.0f) findings.push_back(fmt::format("{0}: the grades total {1}, not 100", where, tiers));
        });
    }
}

void CheckMastery(const IConfig& table, ConfigManager&, Findings& findings) {
    auto& mastery = static_cast<const MasteryConfig&>(table);
    for (const auto* info : mastery.GetMasteryInfos()) {
        const std::string where = fmt::format("mastery {0}", info->id);
        // An id outside the range is reported and skipped, so the steps are not looked up under
        // it.
        if (info->id < 1 || info->id > MasteryConfig::MASTERY_COUNT) {
            findings.push_back(fmt::format("{0}: the ids run from 1 to {1}", where, MasteryConfig::MASTERY_COUNT));
            continue;
        }
        Expect(findings, where, [&] {
            const auto& steps = mastery.GetMasteryLevelUpInfos(info->id);
            // The empty test protects front(). The return leaves only the lambda, so the loop
            // carries on with the next mastery.
            if (steps.empty() || steps.front()->level != 0) {
                findings.push_back(where + ": its steps do not begin at level 0");
                return;
            }
            // The training prices the next level's row and the panels read the
            // current level's: every level up to the highest needs its row.
            for (std::size_t i = 1; i < steps.size(); ++i)
                if (steps[i]->level != steps[i - 1]->level + 1) {
                    // Steps at levels 0, 1 and 3 report level 2 as missing. A repeated level, as
                    // in 0, 1, 1, gives the same message, since the second 1 stands where 2 is
                    // expected. Only the first break is reported.
                    findings.push_back(fmt::format("{0}: no step for level {1}", where, steps[i - 1]->level + 1));
                    return;
                }
        });
    }
}

void CheckMemoryShards(const IConfig& table, ConfigManager& configs, Findings& findings) {
    auto& shards = static_cast<const MemoryShardConfig&>(table);
    auto dungeons = configs.GetConfig<DungeonConfig>();
    // The number range matters because of the combined id: shard 1001 of mirror 1 would give 1 x
    // 1000 + 1001 = 2001, the same as shard 1 of mirror 2.
    for (const auto& [key, shard] : shards.shards) {
        if (!shards.GetMirrorInfo(shard.mirror))
            findings.push_back(fmt::format("shard '{0}': mirror {1} does not exist", key, shard.mirror));
        // The collect id is mirror x 1000 + shard: unique only below 1000.
        if (shard.shard < 1 || shard.shard >= 1000)
            findings.push_back(fmt::format("shard '{0}': its number {1} is not from 1 to 999", key, shard.shard));
        int32_t dungeonId = 0;
        // The call is made to try out the parsing of the node text; the dungeonId it fills in is
        // not read afterwards.
        if (dungeons) WorldMapUtils::ParseToNodeId(shard.node, *dungeons, dungeonId);
    }
    // The mirror picture has four pieces, matched to the mirror's shards in table order.
    constexpr std::size_t kPiecesPerMirror = 4;
    for (const MirrorInfo* mirror : shards.GetMirrorInfos()) {
        const auto listed = shards.GetListShardInfos(mirror->mirror);
        // The count is settled first, and the loop then wants number i + 1 at position i. Shards
        // listed as 1, 2, 3, 4 pass, while 1, 3, 2, 4 fail although nothing is missing.
        bool inOrder = listed.size() == kPiecesPerMirror;
        for (std::size_t i = 0; inOrder && i < listed.size(); ++i) inOrder = listed[i]->shard == static_cast<int32_t>(i) + 1;
        if (!inOrder)
            findings.push_back(fmt::format("mirror {0}: its shards are not 1 to 4 in table order", mirror->mirror));
    }
}

void CheckSoulLinks(const IConfig& table, ConfigManager&, Findings& findings) {
    auto& links = static_cast<const SoulLinkConfig&>(table);
    Expect(findings, "constants", [&] { links.GetConfigConstants(); });
    // Holds the raw type text, not the parsed value, so repeats are noticed even for a type that
    // cannot be parsed. The first entry passes and each later one with the same text is reported.
    std::set<std::string> types;
    for (const auto& [key, bonus] : links.bonusInfos) {
        Expect(findings, "bonus " + key, [&, &bonus = bonus] { bonus.BonusType(); });
        // Only the first entry of a type counts: a second one is a mistake.
        if (!types.insert(bonus.type).second)
            findings.push_back(fmt::format("bonus '{0}': a second entry of {1}", key, bonus.type));
    }
    // A milestone of higher power never gives less.
    std::map<int32_t, std::vector<const SoulLinkConfig::Milestone*>> byHero;
    // Stores pointers into the table's own rows, which stay valid because the table is const and
    // is not changed here.
    for (const auto& [key, milestone] : links.milestones) byHero[milestone.characterId].push_back(&milestone);
    for (auto& [hero, milestones] : byHero) {
        // Sorting by threshold makes the result independent of table order and lets the loop below
        // compare neighbours only.
        std::sort(milestones.begin(), milestones.end(),
                  [](const auto* a, const auto* b) { return a->powerThreshold < b->powerThreshold; });
        // Power 100 with bonus 5 followed by power 200 with bonus 5 passes, since staying level is
        // allowed; bonus 4 at 200 is reported. Two milestones at the same power are reported
        // whatever their bonuses.
        for (std::size_t i = 1; i < milestones.size(); ++i)
            if (milestones[i]->powerThreshold == milestones[i - 1]->powerThreshold ||
                milestones[i]->bonus < milestones[i - 1]->bonus)
                findings.push_back(fmt::format("milestones of hero group {0}: power {1} does not raise the bonus of {2}",
                                               hero, milestones[i]->powerThreshold, milestones[i - 1]->powerThreshold));
    }
}

void CheckHeroSelection(const IConfig& table, ConfigManager& configs, Findings& findings) {
    auto& selection = static_cast<const CharacterSelectionConfig&>(table);
    auto recipes = configs.GetConfig<JsonRandomEquipmentConfig>();
    // Pairing each sheet with its name lets one loop check all three and still say in the finding
    // which sheet the row is in.
    const std::pair<const char*, const OrderedMap<CharacterInitData>*> sheets[] = {
        {"characterInit", &selection.characterInit},
        {"characterInitDemo", &selection.characterInitDemo},
        {"characterInitPaid", &selection.characterInitPaid}};
    for (const auto& [sheet, rows] : sheets) {
        for (const auto& [key, init] : *rows) {
            const std::string where = fmt::format("{0} '{1}'", sheet, key);
            if (init.productIdsFromShopBundle.empty())
                findings.push_back(where + ": productIdsFromShopBundle is empty");
            // All six slots must name an existing recipe. There is no exception for 0, so a slot
            // cannot be left empty that way.
            for (const int32_t recipe :
                 {init.weapon, init.helmet, init.chestArmor, init.pant, init.amulet, init.ring}) {
                if (recipes && !recipes->FindRandomEquipment(recipe)) {
                    findings.push_back(fmt::format("{0}: random equipment {1} does not exist", where, recipe));
                }
            }
        }
    }
    // One row per hero group 1 to 5, each in a place of its own.
    std::set<int32_t> groups;
    std::set<int32_t> places;
    for (const auto& [key, info] : selection.info) {
        if (!groups.insert(info.groupId).second) findings.push_back(fmt::format("info '{0}': a second row of group {1}", key, info.groupId));
        if (!places.insert(info.order).second) findings.push_back(fmt::format("info '{0}': order {1} is taken", key, info.order));
    }
    // Has to follow the loop above, which fills groups; only then does an absent number mean a
    // missing row.
    for (int32_t group = 1; group <= 5; ++group)
        if (groups.count(group) == 0) findings.push_back(fmt::format("info: no row for hero group {0}", group));
    std::set<std::string> skus;
    for (const auto& [key, info] : selection.info) {
        Expect(findings, "info " + key, [&, &info = info] { CharacterSelectionUtils::GetCharacterCode(info.groupId); });
        // The test for an empty sku comes first, so such a row is not entered in the set.
        // Uniqueness is judged on SkuFinal and only among heroes on sale; of two with the same
        // value the later one is reported.
        if (info.enableSell && (info.sku.empty() || !skus.insert(info.SkuFinal()).second)) {
            findings.push_back(fmt::format("info '{0}': a hero on sale needs a sku of its own", key));
        }
        // A hero can be created by sale or by level, and group 1 is held to the same rule whatever
        // its flags say. Any other hero may go without starting data.
        if ((info.enableSell || info.enableCreateCharacterByLevel || info.groupId == 1) &&
            !selection.GetCharacterInitData(info.groupId, 1)) {
            findings.push_back(fmt::format("info '{0}': the hero can be created but has no characterInit row", key));
        }
    }
}

// Each row stands by itself here: gaps between levels are not looked for.
void CheckLevelUpRewards(const IConfig& table, ConfigManager&, Findings& findings) {
    auto& rewards = static_cast<const LevelUpRewardConfig&>(table);
    for (const auto& [key, reward] : rewards.rewards) {
        if (key != std::to_string(reward.level))
            findings.push_back(fmt::format("row '{0}': its level is {1}", key, reward.level));
        // An amount of 0 is fine and simply gives nothing of that kind. Several negative amounts
        // in a row still make a single finding.
        if (reward.crystal < 0 || reward.stamina < 0 || reward.soul < 0) {
            findings.push_back(fmt::format("row '{0}': an amount is negative", key));
        }
    }
}

}  // namespace config
