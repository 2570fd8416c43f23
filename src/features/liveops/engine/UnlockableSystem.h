#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Errors.h"

namespace userdata {
struct Progress;
}

// The small rule engine that counts the player's actions for quests: metric
// updates add to properties (counters kept in saved progress records), each
// property is active once its rule holds against its goal, and an entity (a
// quest) unlocks once all of its properties are active. Cookies are
// qualifier texts: an update feeds only the properties asking for exactly
// the same cookies, in the same order.
namespace unlockable {

// The engine's errors; each carries its fixed message.
class EntityNotFoundException : public core::GameError {
public:
    using core::GameError::GameError;
};
class PropertyNotFoundException : public core::GameError {
public:
    using core::GameError::GameError;
};
class MetricNotFoundException : public core::GameError {
public:
    using core::GameError::GameError;
};
// An addition the property's rule refuses: "Property id '{0}' value '{1}'"
// with the id and the amount to add.
class NotAllowedNewValueException : public core::GameError {
public:
    NotAllowedNewValueException(int32_t propertyId, int32_t currentValue, int32_t newValue, int32_t amount);
    int32_t getPropertyId() const { return propertyId; }
    int32_t getCurrentValue() const { return currentValue; }
    int32_t getNewValue() const { return newValue; }

private:
    int32_t propertyId;
    int32_t currentValue;
    int32_t newValue;
};

// When a counter counts as reached, and which steps it may take.
class ActivationRule {
public:
    virtual ~ActivationRule() = default;
    virtual bool IsActive(int32_t propertyValue, int32_t activationValue) const = 0;
    virtual bool IsNewValueAllowed(int32_t currentValue, int32_t newValue) const = 0;
};

// Active above the goal; never steps down.
class ActiveIfGreaterThan final : public ActivationRule {
public:
    bool IsActive(int32_t p, int32_t a) const override { return p > a; }
    bool IsNewValueAllowed(int32_t current, int32_t next) const override { return next >= current; }
};

// Active at the goal or above; never steps down.
class ActiveIfGreaterThanOrEqual final : public ActivationRule {
public:
    bool IsActive(int32_t p, int32_t a) const override { return p >= a; }
    bool IsNewValueAllowed(int32_t current, int32_t next) const override { return next >= current; }
};

// Active below the goal; only steps strictly down.
class ActiveIfLessThan final : public ActivationRule {
public:
    bool IsActive(int32_t p, int32_t a) const override { return p < a; }
    bool IsNewValueAllowed(int32_t current, int32_t next) const override { return next < current; }
};

class CookiesMatcher {
public:
    virtual ~CookiesMatcher() = default;
    virtual bool Match(const std::vector<std::string>& propertyCookies,
                       const std::vector<std::string>& metricCookies) const = 0;
};

// Equal lengths and equal texts position by position; no wildcard.
class DefaultCookiesMatcher final : public CookiesMatcher {
public:
    bool Match(const std::vector<std::string>& propertyCookies,
               const std::vector<std::string>& metricCookies) const override {
        return propertyCookies == metricCookies;
    }
};

class Logger {
public:
    virtual ~Logger() = default;
    virtual void info(const std::vector<std::string>& objects) = 0;
};

// The owners' logger: the engine writes nothing to it.
class DefaultLog final : public Logger {
public:
    void info(const std::vector<std::string>&) override {}
};

class Metric {
public:
    Metric(int32_t id, std::vector<int32_t> properties, std::vector<std::string> tags)
        : id(id), properties(std::move(properties)), tags(std::move(tags)) {}
    int32_t getId() const { return id; }
    const std::vector<int32_t>& getProperties() const { return properties; }
    const std::vector<std::string>& getTags() const { return tags; }

private:
    int32_t id;
    std::vector<int32_t> properties;
    std::vector<std::string> tags;
};

class Property {
public:
    virtual ~Property() = default;
    virtual int32_t getId() const = 0;
    virtual bool isActive() const = 0;
    virtual int32_t getValue() const = 0;
    virtual void setValue(int32_t value) = 0;
    virtual const std::vector<std::string>& getTags() const = 0;
    virtual const std::vector<std::string>& getCookies() const = 0;
    virtual void reset() = 0;
    virtual const ActivationRule& getActivationRule() const = 0;
};

// A property whose counter lives outside the engine, behind an adapter.
class SyncedValueProperty final : public Property {
public:
    class Value {
    public:
        virtual ~Value() = default;
        virtual int32_t get() const = 0;
        virtual void set(int32_t value) = 0;
    };

    // A null adapter throws "Synced value cannot be null", a null rule
    // "Activation rule cannot be null".
    SyncedValueProperty(int32_t id, std::unique_ptr<Value> syncedValue, std::shared_ptr<const ActivationRule> activationRule,
                        int32_t activationValue, int32_t initialValue, std::vector<std::string> tags,
                        std::vector<std::string> cookies);

    int32_t getId() const override { return id; }
    bool isActive() const override { return activationRule->IsActive(getValue(), activationValue); }
    int32_t getValue() const override { return syncedValue->get(); }
    void setValue(int32_t value) override { syncedValue->set(value); }
    const std::vector<std::string>& getTags() const override { return tags; }
    const std::vector<std::string>& getCookies() const override { return cookies; }
    void reset() override { syncedValue->set(initialValue); }
    const ActivationRule& getActivationRule() const override { return *activationRule; }

private:
    int32_t id;
    std::unique_ptr<Value> syncedValue;
    std::shared_ptr<const ActivationRule> activationRule;
    int32_t activationValue;
    int32_t initialValue;
    std::vector<std::string> tags;
    std::vector<std::string> cookies;
};

// The owners' adapter onto one saved progress record, which must outlive it.
// Reading a record not yet given its initial value throws "Progress is not
// ready to use"; writing a value below 0 throws "Value < 0 is not allowed"
// and keeps the record.
class DefaultValue final : public SyncedValueProperty::Value {
public:
    explicit DefaultValue(userdata::Progress& progress) : progress(progress) {}
    int32_t get() const override;
    void set(int32_t value) override;

private:
    userdata::Progress& progress;
};

// A record created for a property that has not had its initial value: -1.
userdata::Progress NotReadyProgress(int32_t propertyId);
bool IsReadyToUse(const userdata::Progress& progress);

class Entity {
public:
    Entity(int32_t id, std::vector<int32_t> properties, bool unlocked)
        : id(id), properties(std::move(properties)), unlocked(unlocked) {}
    int32_t Id() const { return id; }
    const std::vector<int32_t>& Properties() const { return properties; }
    bool IsUnlocked() const { return unlocked; }
    void SetUnlocked(bool value) { unlocked = value; }

private:
    int32_t id;
    std::vector<int32_t> properties;
    bool unlocked;
};

// Objects by id, walked in the order the ids were first defined; defining an
// id again replaces its object in place.
template <class T>
class DefinitionOrderMap {
public:
    T& Define(int32_t id, std::unique_ptr<T> object) {
        auto [found, added] = objects.try_emplace(id);
        if (added) order.push_back(id);
        found->second = std::move(object);
        return *found->second;
    }
    T* Find(int32_t id) const {
        const auto found = objects.find(id);
        return found == objects.end() ? nullptr : found->second.get();
    }
    const std::vector<int32_t>& Ids() const { return order; }
    size_t Size() const { return order.size(); }

private:
    std::vector<int32_t> order;
    std::map<int32_t, std::unique_ptr<T>> objects;
};

class UnlockableSystem {
public:
    explicit UnlockableSystem(std::shared_ptr<Logger> logger);

    Metric& defineMetric(int32_t id, std::vector<int32_t> properties, std::vector<std::string> tags);
    Property& defineSyncedValueProperty(int32_t id, std::unique_ptr<SyncedValueProperty::Value> value,
                                        std::shared_ptr<const ActivationRule> activationRule, int32_t activationValue,
                                        int32_t initialValue, std::vector<std::string> tags,
                                        std::vector<std::string> cookies);
    Entity& defineEntity(int32_t id, std::vector<int32_t> properties, bool unlocked);

    // Each throws its "not found" error for an id never defined.
    Entity& getEntityById(int32_t id) const;
    Property& getPropertyById(int32_t id) const;
    Metric& getMetricById(int32_t id) const;
    const DefinitionOrderMap<Entity>& getEntities() const { return entities; }
    const DefinitionOrderMap<Property>& getProperties() const { return properties; }

    int32_t getPropertyValue(int32_t id) const { return getPropertyById(id).getValue(); }
    // No rule check.
    void setPropertyValue(int32_t id, int32_t value) { getPropertyById(id).setValue(value); }
    void setCookiesMatcher(std::unique_ptr<CookiesMatcher> matcher);
    Logger& getLogger() const { return *logger; }

    // Adds the value to each defined property of the metric whose cookies
    // match, in the metric's order; ids without a property are skipped. A
    // refused addition throws and keeps the additions made before it.
    void updateMetric(int32_t id, int32_t value, const std::vector<std::string>& cookies);
    // The same, only for the properties listed.
    void updateMetricWithPreferedProperties(int32_t metricId, int32_t value, const std::vector<std::string>& cookies,
                                            const std::vector<int32_t>& preferredProperties);
    std::vector<Property*> findPropertiesByMetricId(int32_t metricId, const std::vector<std::string>& cookies) const;
    std::vector<Property*> FindPropertiesByMetricIdWithoutCookies(int32_t metricId) const;
    void addPropertyValue(int32_t propertyId, int32_t value);
    // Every id is checked first; nothing changes when one is missing.
    void addPropertiesValue(const std::vector<int32_t>& propertyIds, int32_t value);
    std::vector<Property*> resetProperties(const std::vector<std::string>& tags);
    static bool hasTag(const Property& property, const std::vector<std::string>& tags);

    // Unlocks what has become unlockable; answers only the newly unlocked,
    // in definition order.
    std::vector<Entity*> checkEntities();
    Entity& checkEntityById(int32_t id);

private:
    bool IsUnlockable(const Entity& entity) const;

    std::unique_ptr<CookiesMatcher> cookiesMatcher;
    DefinitionOrderMap<Entity> entities;
    DefinitionOrderMap<Property> properties;
    DefinitionOrderMap<Metric> metrics;
    std::shared_ptr<Logger> logger;
};

}  // namespace unlockable
