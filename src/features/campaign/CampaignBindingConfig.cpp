/*
 * Wires the campaign's signals to the code that answers them. Four signals each start a command,
 * while the redraw signal is injected as an object that senders and listeners share. The mediator
 * binding ties the popup to that wiring.
 */
#include "features/campaign/CampaignBindingConfig.h"

#include "features/campaign/CampaignCommands.h"
#include "features/campaign/CampaignPopup.h"
#include "features/campaign/CampaignSignals.h"
#include "platform/inject/CommandBinder.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/inject/MediationBinder.h"
#include "ui/screens/MainSceneScreenSignals.h"

namespace campaign {

void CampaignBindingConfig::MapBindings(platform::inject::InjectionBinder& injectionBinder,
                                        platform::inject::CommandBinder& commandBinder,
                                        platform::inject::MediationBinder& mediationBinder) {
    // One instance across contexts: the claim command dispatches it, and a separate instance per
    // context would leave listeners elsewhere unaware of the claim.
    injectionBinder.Bind<UpdateCampaignPopupSignal>().ToSingleton().CrossContext();
    commandBinder.Bind<ui::ShowCampaignPopupSignal>().To<ShowCampaignPopupCmd>();
    commandBinder.Bind<UpdateCampaignQuestSignal>().To<UpdateCampaignQuestCmd>();
    commandBinder.Bind<ClaimCampaignQuestSignal>().To<ClaimCampaignQuestCmd>();
    commandBinder.Bind<UpdateCampaignArenaQuestSignal>().To<UpdateCampaignArenaQuestCmd>();
    mediationBinder.Bind<CampaignPopup, CampaignPopupMediator>();
}

}  // namespace campaign
