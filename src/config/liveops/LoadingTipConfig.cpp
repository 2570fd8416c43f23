/*
 * Maps the loading tips from JSON and narrows them, on first request, to those that have a text to
 * show.
 */
#include "config/liveops/LoadingTipConfig.h"

#include "av/localization/Localization.h"
#include "config/registry/MakeTableType.h"
#include "platform/json/Mapper.h"

namespace config {

const FieldTable<TipInfo>& TipInfo::JsonFields() {
    static const auto fields = FieldTable<TipInfo>("TipInfo").Field("localize", &TipInfo::localize);
    return fields;
}

LoadingTipConfig::LoadingTipConfig() = default;
LoadingTipConfig::~LoadingTipConfig() = default;

const TableType& LoadingTipConfig::Type() {
    static const TableType type = MakeTableType<LoadingTipConfig>("LoadingTipConfig");
    return type;
}

const FieldTable<LoadingTipConfig>& LoadingTipConfig::JsonFields() {
    static const auto fields = FieldTable<LoadingTipConfig>("LoadingTipConfig").Field("tips", &LoadingTipConfig::tips);
    return fields;
}

const std::vector<TipInfo>& LoadingTipConfig::GetTipInfos(const av::Localization& localization) const {
    // An empty result is cached too, because the optional then holds an empty vector. A later call
    // with another localization still gets the first call's list.
    if (!usable_) {
        std::vector<TipInfo> usable;
        for (const auto& [key, tip] : tips) {
            if (!localization.GetString(tip.localize, false).empty()) usable.push_back(tip);
        }
        // Assigned only after the loop, so an exception there leaves the cache unset and the next
        // call starts over.
        usable_ = std::move(usable);
    }
    return *usable_;
}

}  // namespace config
