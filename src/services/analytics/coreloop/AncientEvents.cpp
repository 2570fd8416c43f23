/*
 * Sends relic events through one fixed sequence in AncientMetric::Send, which fills the shared
 * values and leaves the names and extra parameters to virtual methods of the subclasses.
 */
#include "services/analytics/coreloop/AncientEvents.h"

#include "helpers/EnumNames.h"
#include "services/analytics/BaseData.h"
#include "services/analytics/EventData.h"
#include "services/analytics/Sender.h"

namespace services {

// The index selects the keys, so two relics in one bag need different indexes to stay apart.
void AddAncientParams(CustomEventData& bag, const dungeon::AncientEquipmentMetric& ancient) {
    bag.AddVisualName(ancient.visualName, ancient.index).AddSkillId(ancient.skillId, ancient.index);
}

void AncientMetric::Send(Sender& sender) const {
    CustomEventData bag(baseData->CharacterName());
    bag.AddLevel(baseData->LevelString()).AddCharacterId(std::string(helpers::EnumToString(baseData->CharacterName())));
    AddAncientParams(bag, ancient1);
    AddParams(bag);
    sender.Send(GetMetricName(), bag);

    // Only core_enhance passes; a subclass returning another new name still sends just its
    // first-generation event.
    if (GetNewMetricName() != NewMetricName::core_enhance) return;
    NewCustomEventData newBag(baseData->CharacterName());
    newBag.AddLevel(baseData->Level());
    AddAncientParams(newBag, ancient1);
    AddParams(newBag);
    sender.Send(GetNewMetricName(), newBag);
}

void AncientEnhance::AddParams(CustomEventData& bag) const { bag.AddAncientEnhanceLevel(targetLevel); }

void AncientEnhance::AddParams(NewCustomEventData& bag) const { bag.AddAncientEnhanceLevel(targetLevel); }

void AncientEnterPvE::AddParams(CustomEventData& bag) const { AddAncientParams(bag, ancient2); }

}  // namespace services
