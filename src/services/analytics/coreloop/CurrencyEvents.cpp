/*
 * Reports one soul or crystal change twice, first with the first-generation bag, then with the
 * second-generation one, which adds worn equipment and currency type. The quantity goes out as
 * given; the event names tell earning from spending.
 */
#include "services/analytics/coreloop/CurrencyEvents.h"

#include "services/analytics/EventData.h"
#include "services/analytics/Sender.h"
#include "services/analytics/coreloop/CoreloopData.h"

namespace services {

void CurrencyEvent::Send(Sender& sender) const {
    CustomEventData bag = CoreloopCustomEventData(*coreloopData).CustomEventData();
    bag.AddSource(source).AddQuantity(quantity);
    sender.Send(name, bag);

    NewCustomEventData newBag = CoreloopCustomEventData(*coreloopData).NewCustomEventDataWithEquippedMainStat();
    if (currency == Currency::Soul)
        newBag.AddSoulType();
    else
        newBag.AddCrystalType();
    newBag.AddSource(source);
    newBag.AddValue(quantity);
    sender.Send(newName, newBag);
}

}  // namespace services
