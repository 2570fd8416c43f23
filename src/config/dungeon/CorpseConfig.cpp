/*
 * Tells the JSON reader how the corpse table is laid out: an "info" dictionary whose rows hold the
 * CorpseInfo settings.
 */
#include "config/dungeon/CorpseConfig.h"

#include "config/registry/MakeTableType.h"

namespace config {

// The strings are the data's keys, "coprseSendRate" included; changing one here without changing
// the table cuts the member off from its value.
const FieldTable<CorpseInfo>& CorpseInfo::JsonFields() {
    using S = CorpseInfo;
    static const auto fields = FieldTable<S>("CorpseInfo")
                                   .Field("corpseReceivedRate", &S::corpseReceivedRate)
                                   .Field("coprseSendRate", &S::coprseSendRate)
                                   .Field("corpseStatMultiple", &S::corpseStatMultiple)
                                   .Field("prayAttackScale", &S::prayAttackScale)
                                   .Field("prayDefScale", &S::prayDefScale)
                                   .Field("prayHPScale", &S::prayHPScale)
                                   .Field("prayDuration", &S::prayDuration)
                                   .Field("minCorpsePerNode", &S::minCorpsePerNode);
    return fields;
}

const TableType& CorpseConfig::Type() {
    static const TableType type = MakeTableType<CorpseConfig>("CorpseConfig");
    return type;
}

// The whole dictionary is bound, although GetCorpseInfo reads just the row keyed "1".
const FieldTable<CorpseConfig>& CorpseConfig::JsonFields() {
    static const auto fields = FieldTable<CorpseConfig>("CorpseConfig").Field("info", &CorpseConfig::info);
    return fields;
}

}  // namespace config
