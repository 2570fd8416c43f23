/*
 * Fills a map from list position to threshold on the first lookup and answers later lookups from
 * it. Each lookup passes through CheckAndInitData, which reads the remote text once or, without
 * one, gives the three types kNever.
 */
#include "services/analytics/MarketingMetricManager.h"

#include <charconv>

namespace services {

MarketingMetricManager::MetricParameters::MetricParameters(std::string_view text) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text, so "12x", an empty entry and a value too large for 32
    // bits all give 0, not a partial result.
    IntValue = (error == std::errc() && end == text.data() + text.size()) ? value : 0;
}

int32_t MarketingMetricManager::GetIntParameter(MarketingMetricType type) {
    CheckAndInitData();
    const auto found = thresholds.find(static_cast<int32_t>(type));
    return found == thresholds.end() ? kNever : found->second.IntValue;
}

void MarketingMetricManager::CheckAndInitData() {
    if (!inited) InitData();
}

void MarketingMetricManager::InitData() {
    const std::optional<std::string> text = parameters ? parameters() : std::nullopt;
    if (!text || text->empty()) {
        InitDefaultData();
        return;
    }
    std::string compact;
    for (const char c : *text)
        if (c != ' ') compact.push_back(c);
    // One threshold per element, keyed by its position: a longer list gives
    // keys beyond the three types.
    int32_t key = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = compact.find(',', start);
        // For "434,126,25" start is 0, 4 and 8, giving keys 0, 1 and 2. At the last entry comma is
        // npos, and substr cuts the huge count down to what is left.
        thresholds.insert_or_assign(key++, MetricParameters(std::string_view(compact).substr(start, comma - start)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    inited = true;
}

void MarketingMetricManager::InitDefaultData() {
    thresholds.clear();
    for (const MarketingMetricType type :
         {MarketingMetricType::PvP_Battle, MarketingMetricType::Daily_Login_Claimed, MarketingMetricType::LevelUp})
        thresholds.insert_or_assign(static_cast<int32_t>(type), MetricParameters(kNever));
    inited = true;
}

}  // namespace services
