/*
 * Wires the social rewards into the injection framework and opens the popup where they start. A
 * panel's click leads to a request signal, the command bound to it handles the request, and a
 * success signal makes that panel's mediator redraw it.
 */
#include "features/online/social/FacebookBindingConfig.h"

#include "features/online/social/FacebookCommunityPopup.h"
#include "features/online/social/FacebookRewardCommands.h"
#include "features/online/social/FacebookSignals.h"
#include "platform/inject/CommandBinder.h"
#include "platform/inject/MediationBinder.h"
#include "platform/inject/SharedSingletons.h"
#include "ui/prompts/PromptSignals.h"

namespace features {

std::string_view ShowFacebookCommunityPopupCmd::GetAssetPath() const { return FacebookCommunityPopup::kTemplatePath; }
// The same popup instance is reused, and its Show sets up the panels again, so each opening
// displays the record as it is then.
void ShowFacebookCommunityPopupCmd::Execute() { GetInstance<FacebookCommunityPopup>().Show(); }

void FacebookBindingConfig::MapBindings(platform::inject::InjectionBinder& injectionBinder,
                                        platform::inject::CommandBinder& commandBinder,
                                        platform::inject::MediationBinder& mediationBinder) {
    // Sharing gives the sender and the listening mediator the same signal instance even when they
    // belong to different contexts; with separate instances the panel would not redraw.
    platform::inject::BindSharedSingletons<OnLikedFacebookSuccessSignal, OnInviteFacebookSuccessSignal,
                                           OnJoinFacebookSuccessSignal, OnShareFacebookSuccessSignal>(injectionBinder);

    commandBinder.Bind<SendLikeFacebookSignal>().To<SendLikeFacebookCmd>();
    commandBinder.Bind<SendInvitedFacebookSignal>().To<SendInviteFacebookCmd>();
    commandBinder.Bind<SendJoinFacebookSignal>().To<SendJoinFacebookCmd>();
    commandBinder.Bind<ShareFacebookSuccessSIgnal>().To<ShareFacebookSuccessCmd>();
    commandBinder.Bind<ui::ShowFacebookCommunityPopupSignal>().To<ShowFacebookCommunityPopupCmd>();

    mediationBinder.Bind<FacebookLikeContainer, FacebookLikeContainerMediator>();
    mediationBinder.Bind<FacebookInviteContainer, FacebookInviteContainerMediator>();
    mediationBinder.Bind<FacebookLoginContainer, FacebookLoginContainerMediator>();
    mediationBinder.Bind<FacebookShareContainer, FacebookShareContainerMediator>();
}

}  // namespace features
