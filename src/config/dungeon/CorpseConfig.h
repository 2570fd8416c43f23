#pragma once

#include <cstdint>
#include <string>

#include "config/registry/IConfig.h"
#include "config/registry/TableMaps.h"
#include "config/registry/TableType.h"

namespace config {

// Settings of the player-corpse feature.
struct CorpseInfo {
    double corpseReceivedRate = 0;
    // 0.3 in single precision, widened.
    double coprseSendRate = static_cast<double>(0.3f);
    double corpseStatMultiple = 0;
    double prayAttackScale = 0;
    double prayDefScale = 0;
    double prayHPScale = 0;
    double prayDuration = 0;
    int32_t minCorpsePerNode = 0;

    static const FieldTable<CorpseInfo>& JsonFields();
};

class CorpseConfig : public IConfig {
public:
    // The entry keyed "1" is the one read.
    OrderedMap<CorpseInfo> info;

    static const TableType& Type();
    static const FieldTable<CorpseConfig>& JsonFields();

    // The entry "1"; a missing one is a MissingKeyError.
    const CorpseInfo& GetCorpseInfo() const { return At(info, "1"); }
};

}  // namespace config
