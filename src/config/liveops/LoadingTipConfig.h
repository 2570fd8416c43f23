#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/registry/IConfig.h"
#include "config/registry/TableMaps.h"
#include "config/registry/TableType.h"

namespace av {
class Localization;
}

namespace config {

// A tip of the loading screen: its text key.
struct TipInfo {
    std::string localize;

    static const FieldTable<TipInfo>& JsonFields();
};

// The loading screen's tips.
class LoadingTipConfig : public IConfig {
public:
    OrderedMap<TipInfo> tips;

    LoadingTipConfig();
    ~LoadingTipConfig() override;

    static const TableType& Type();
    static const FieldTable<LoadingTipConfig>& JsonFields();

    // Built on the first call and kept: the tips, in text order, whose key has
    // a non-empty text in the language `localization` reads at that moment.
    // Main thread only.
    const std::vector<TipInfo>& GetTipInfos(const av::Localization& localization) const;

private:
    mutable std::optional<std::vector<TipInfo>> usable_;
};

}  // namespace config
