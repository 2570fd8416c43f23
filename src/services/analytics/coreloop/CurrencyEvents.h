#pragma once

#include <cstdint>
#include <string>

#include "services/analytics/MetricNames.h"

namespace services {

class CoreloopData;
class Sender;

// A change of the hero's souls or crystals: the first generation carries the
// core-loop head, "source" and "quantity"; the second the head with the worn
// equipment, the currency's type, "source" and "value".
class CurrencyEvent {
public:
    void Send(Sender& sender) const;

protected:
    enum class Currency { Soul, Crystal };

    CurrencyEvent(MetricName name, NewMetricName newName, Currency currency, const CoreloopData& coreloopData,
                  std::string source, int32_t quantity)
        : name(name), newName(newName), currency(currency), coreloopData(&coreloopData), source(std::move(source)),
          quantity(quantity) {}

private:
    MetricName name;
    NewMetricName newName;
    Currency currency;
    const CoreloopData* coreloopData;
    std::string source;
    int32_t quantity;
};

// "Coreloop.SoulIn" and core_earn_currency.
class SoulIn final : public CurrencyEvent {
public:
    SoulIn(const CoreloopData& coreloopData, std::string source, int32_t quantity)
        : CurrencyEvent(MetricName::CoreloopSoulIn, NewMetricName::core_earn_currency, Currency::Soul, coreloopData,
                        std::move(source), quantity) {}
};

// "Coreloop.SoulOut" and core_spend_currency.
class SoulOut final : public CurrencyEvent {
public:
    SoulOut(const CoreloopData& coreloopData, std::string source, int32_t quantity)
        : CurrencyEvent(MetricName::CoreloopSoulOut, NewMetricName::core_spend_currency, Currency::Soul, coreloopData,
                        std::move(source), quantity) {}
};

// "Coreloop.CrystalIn" and core_earn_currency.
class CrystalIn final : public CurrencyEvent {
public:
    CrystalIn(const CoreloopData& coreloopData, std::string source, int32_t quantity)
        : CurrencyEvent(MetricName::CoreloopCrystalIn, NewMetricName::core_earn_currency, Currency::Crystal,
                        coreloopData, std::move(source), quantity) {}
};

// "Coreloop.CrystalOut" and core_spend_currency.
class CrystalOut final : public CurrencyEvent {
public:
    CrystalOut(const CoreloopData& coreloopData, std::string source, int32_t quantity)
        : CurrencyEvent(MetricName::CoreloopCrystalOut, NewMetricName::core_spend_currency, Currency::Crystal,
                        coreloopData, std::move(source), quantity) {}
};

}  // namespace services
