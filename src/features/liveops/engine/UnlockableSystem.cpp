/*
 * Counts progress and unlocks what depends on it. A metric update finds the properties listed for
 * the metric, keeps those whose cookies match, and adds the amount to each one if its activation
 * rule allows the new value. Entities are not unlocked by that: a caller has to run checkEntities
 * or checkEntityById afterwards, which test whether all properties of an entity are active.
 * Properties, metrics and entities refer to each other by id only, and the ids are looked up at
 * the time of use.
 */
#include "features/liveops/engine/UnlockableSystem.h"

#include <fmt/format.h>

#include <algorithm>

#include "userdata/records/QuestRecords.h"

namespace unlockable {

// The message shows the amount that was to be added, not the resulting value; the old and the
// refused value are in the fields.
NotAllowedNewValueException::NotAllowedNewValueException(int32_t propertyId, int32_t currentValue, int32_t newValue,
                                                         int32_t amount)
    : core::GameError(fmt::format("Property id '{0}' value '{1}'", propertyId, amount)),
      propertyId(propertyId),
      currentValue(currentValue),
      newValue(newValue) {}

SyncedValueProperty::SyncedValueProperty(int32_t id, std::unique_ptr<Value> syncedValue,
                                         std::shared_ptr<const ActivationRule> activationRule, int32_t activationValue,
                                         int32_t initialValue, std::vector<std::string> tags,
                                         std::vector<std::string> cookies)
    : id(id),
      syncedValue(std::move(syncedValue)),
      activationRule(std::move(activationRule)),
      activationValue(activationValue),
      initialValue(initialValue),
      tags(std::move(tags)),
      cookies(std::move(cookies)) {
    // The parameters of the same name were moved from above, so the members have to be tested,
    // hence the explicit this.
    if (!this->syncedValue) throw core::ArgumentError("Synced value cannot be null");
    if (!this->activationRule) throw core::ArgumentError("Activation rule cannot be null");
}

// A negative value marks a record without a count, so it is refused here instead of being handed
// out as a number.
int32_t DefaultValue::get() const {
    if (!IsReadyToUse(progress)) throw core::InvalidOperationError("Progress is not ready to use");
    return progress.progressValue;
}

void DefaultValue::set(int32_t value) {
    // Negative numbers are reserved for the not-ready mark; storing one would make the next get
    // throw.
    if (value < 0) throw core::ArgumentError("Value < 0 is not allowed");
    progress.progressValue = value;
}

userdata::Progress NotReadyProgress(int32_t propertyId) { return userdata::Progress{propertyId, -1}; }

// Zero is a real count and therefore ready; only negative values, such as the -1 of
// NotReadyProgress, are not.
bool IsReadyToUse(const userdata::Progress& progress) { return progress.progressValue >= 0; }

UnlockableSystem::UnlockableSystem(std::shared_ptr<Logger> logger)
    : cookiesMatcher(std::make_unique<DefaultCookiesMatcher>()), logger(std::move(logger)) {
    // A null logger is replaced by the default one; the member is tested because the parameter has
    // been moved from.
    if (!this->logger) this->logger = std::make_shared<DefaultLog>();
}

Metric& UnlockableSystem::defineMetric(int32_t id, std::vector<int32_t> propertyIds, std::vector<std::string> tags) {
    return metrics.Define(id, std::make_unique<Metric>(id, std::move(propertyIds), std::move(tags)));
}

Property& UnlockableSystem::defineSyncedValueProperty(int32_t id, std::unique_ptr<SyncedValueProperty::Value> value,
                                                      std::shared_ptr<const ActivationRule> activationRule,
                                                      int32_t activationValue, int32_t initialValue,
                                                      std::vector<std::string> tags, std::vector<std::string> cookies) {
    return properties.Define(id, std::make_unique<SyncedValueProperty>(id, std::move(value), std::move(activationRule),
                                                                       activationValue, initialValue, std::move(tags),
                                                                       std::move(cookies)));
}

// The property ids are not looked up here, so an unknown one shows only when IsUnlockable throws
// for it.
Entity& UnlockableSystem::defineEntity(int32_t id, std::vector<int32_t> propertyIds, bool unlocked) {
    return entities.Define(id, std::make_unique<Entity>(id, std::move(propertyIds), unlocked));
}

// This and the two getters below throw their own exception for an unknown id, while Find on the
// registries gives null for callers that can go on without the item.
Entity& UnlockableSystem::getEntityById(int32_t id) const {
    if (Entity* entity = entities.Find(id)) return *entity;
    throw EntityNotFoundException(fmt::format("Entity id {0}", id));
}

Property& UnlockableSystem::getPropertyById(int32_t id) const {
    if (Property* property = properties.Find(id)) return *property;
    throw PropertyNotFoundException(fmt::format("Property id {0}", id));
}

Metric& UnlockableSystem::getMetricById(int32_t id) const {
    if (Metric* metric = metrics.Find(id)) return *metric;
    throw MetricNotFoundException(fmt::format("Metric id {0}", id));
}

void UnlockableSystem::setCookiesMatcher(std::unique_ptr<CookiesMatcher> matcher) {
    // A null matcher is ignored and the current one stays, because findPropertiesByMetricId uses
    // it without a check.
    if (matcher) cookiesMatcher = std::move(matcher);
}

// The same amount goes to every matching property. An unknown metric throws, while a metric
// without matching properties changes nothing.
void UnlockableSystem::updateMetric(int32_t id, int32_t value, const std::vector<std::string>& cookies) {
    for (Property* property : findPropertiesByMetricId(id, cookies)) addPropertyValue(property->getId(), value);
}

void UnlockableSystem::updateMetricWithPreferedProperties(int32_t metricId, int32_t value,
                                                          const std::vector<std::string>& cookies,
                                                          const std::vector<int32_t>& preferredProperties) {
    for (Property* property : findPropertiesByMetricId(metricId, cookies)) {
        // Narrows the matches and never widens them: a preferred id that the metric does not list,
        // or whose cookies do not match, is left out. An empty preferred list updates nothing.
        const bool preferred = std::find(preferredProperties.begin(), preferredProperties.end(), property->getId()) !=
                               preferredProperties.end();
        if (preferred) addPropertyValue(property->getId(), value);
    }
}

std::vector<Property*> UnlockableSystem::findPropertiesByMetricId(int32_t metricId,
                                                                  const std::vector<std::string>& cookies) const {
    std::vector<Property*> found;
    for (Property* property : FindPropertiesByMetricIdWithoutCookies(metricId))
        if (cookiesMatcher->Match(property->getCookies(), cookies)) found.push_back(property);
    return found;
}

std::vector<Property*> UnlockableSystem::FindPropertiesByMetricIdWithoutCookies(int32_t metricId) const {
    std::vector<Property*> found;
    // An id that has no property is skipped, so a metric may list more than was defined; the
    // metric itself must exist.
    for (const int32_t id : getMetricById(metricId).getProperties())
        if (Property* property = properties.Find(id)) found.push_back(property);
    return found;
}

void UnlockableSystem::addPropertyValue(int32_t propertyId, int32_t value) {
    Property& property = getPropertyById(propertyId);
    const int32_t current = property.getValue();
    // Counted in 64 bits: a counter saturates rather than wrapping round.
    const int64_t wide = std::clamp<int64_t>(int64_t{current} + value, INT32_MIN, INT32_MAX);
    // Nothing is lost in the narrowing after the clamp: 2147483640 plus 10 has become 2147483647.
    const auto next = static_cast<int32_t>(wide);
    // The rule sees the old and the new value, for example 5 and 8 when 3 is added, and is asked
    // before the write, so a refusal leaves this property as it was.
    if (!property.getActivationRule().IsNewValueAllowed(current, next))
        throw NotAllowedNewValueException(propertyId, current, next, value);
    property.setValue(next);
}

void UnlockableSystem::addPropertiesValue(const std::vector<int32_t>& propertyIds, int32_t value) {
    // Looks up all ids first, so an unknown one throws before any value has been added. An id
    // listed twice passes and gets the amount twice.
    for (const int32_t id : propertyIds) getPropertyById(id);
    for (const int32_t id : propertyIds) addPropertyValue(id, value);
}

// Resets the properties that share at least one of the tags and returns them in the order of the
// registry's ids. With no tags given, nothing is reset.
std::vector<Property*> UnlockableSystem::resetProperties(const std::vector<std::string>& tags) {
    std::vector<Property*> reset;
    for (const int32_t id : properties.Ids()) {
        Property* property = properties.Find(id);
        if (!hasTag(*property, tags)) continue;
        property->reset();
        reset.push_back(property);
    }
    return reset;
}

bool UnlockableSystem::hasTag(const Property& property, const std::vector<std::string>& tags) {
    const std::vector<std::string>& own = property.getTags();
    return std::any_of(tags.begin(), tags.end(),
                       [&own](const std::string& tag) { return std::find(own.begin(), own.end(), tag) != own.end(); });
}

// Every listed property has to be active. An entity without properties compares 0 with 0 and so
// counts as unlockable.
bool UnlockableSystem::IsUnlockable(const Entity& entity) const {
    size_t active = 0;
    for (const int32_t id : entity.Properties())
        if (getPropertyById(id).isActive()) ++active;
    return active == entity.Properties().size();
}

// Returns only the entities unlocked by this call. Those unlocked before are skipped, so each is
// reported once, and none is locked again when its properties fall back.
std::vector<Entity*> UnlockableSystem::checkEntities() {
    std::vector<Entity*> unlocked;
    for (const int32_t id : entities.Ids()) {
        // Needs no null check, since the id comes from the same registry.
        Entity* entity = entities.Find(id);
        if (entity->IsUnlocked() || !IsUnlockable(*entity)) continue;
        entity->SetUnlocked(true);
        unlocked.push_back(entity);
    }
    return unlocked;
}

// Returns the entity whether or not it was unlocked just now; a caller that needs to know must
// look at IsUnlocked beforehand. An unknown id throws.
Entity& UnlockableSystem::checkEntityById(int32_t id) {
    Entity& entity = getEntityById(id);
    if (!entity.IsUnlocked() && IsUnlockable(entity)) entity.SetUnlocked(true);
    return entity;
}

}  // namespace unlockable
