/*
 * Collects the game's table classes into one registry, each given by its type and, for some, a
 * content check. GameTableTypes runs the five group functions in turn; a table class that none of
 * them adds is absent from the result.
 */
#include "config/ConfigTables.h"

#include "config/check/ContentRules.h"
#include "config/constants/AssetsVersionConfig.h"
#include "config/constants/GameConfigConstant.h"
#include "config/dungeon/CorpseConfig.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/heroes/CharacterLevelUpConfig.h"
#include "config/heroes/HeroConfig.h"
#include "config/monsters/MonsterConfig.h"
#include "config/version/VersionConstant.h"

namespace config {

void RegisterBattleTables(TableTypes& types) {
    types.Add(GameConfigConstant::Type(), &CheckConstants);
    types.Add(HeroConfig::Type(), &CheckHeroes);
    // Added without a check function, as is CorpseConfig below.
    types.Add(CharacterLevelUpConfig::Type());
    types.Add(MonsterConfig::Type(), &CheckMonsters);
    types.Add(DungeonConfig::Type(), &CheckDungeons);
    types.Add(CorpseConfig::Type());
    types.Add(AssetsVersionConfig::Type(), &CheckAssetBundles);
    types.Add(VersionConstant::Type(), &CheckVersionConstant);
}

const TableTypes& GameTableTypes() {
    // A local static is initialised once, even when several threads make the first call.
    static const TableTypes types = [] {
        TableTypes all;
        RegisterBattleTables(all);
        RegisterEconomyTables(all);
        RegisterModeTables(all);
        RegisterShopTables(all);
        RegisterLiveOpsTables(all);
        return all;
    }();
    return types;
}

}  // namespace config
