#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/liveops/FacebookRewardConfig.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/Mediator.h"
#include "platform/inject/View.h"
#include "ui/badges/AbsButtonNofity.h"
#include "userdata/records/ItemInfo.h"

namespace platform::engine {
class ComponentRegistry;
}
namespace userdata {
struct FacebookRewardData;
}
namespace userdata::cloud {
class FacebookSocial;
}

namespace features {

struct OnLikedFacebookSuccessSignal;
struct OnInviteFacebookSuccessSignal;
struct OnJoinFacebookSuccessSignal;
struct OnShareFacebookSuccessSignal;

// What every community panel shares: the social service, the reward table
// and the hero's reward record, and the requests it makes once the service
// reports an action done.
class FacebookPanel : public platform::inject::View {
public:
    void Init(std::shared_ptr<userdata::cloud::FacebookSocial> facebookSocial);
    virtual void UpdateData() = 0;
    // The tap on the panel's button.
    virtual void CLick() = 0;

protected:
    std::shared_ptr<const config::FacebookRewardConfig> Rewards() const;
    // The current hero's record; null without a hero.
    userdata::FacebookRewardData* Record() const;
    // Binds the button's tap to CLick.
    void BindButton(const platform::engine::ObjectHandle& button);
    // Fetches the panel's reward from the table.
    virtual void FetchReward() {}

    std::shared_ptr<userdata::cloud::FacebookSocial> social;
};

// A panel of one reward granted once (like, join group): its icon and
// amount until received, then the received mark.
class FacebookOnceRewardPanel : public FacebookPanel {
public:
    platform::engine::ObjectHandle wg_received, lb_quantiy, sp_icon, table;
    dungeon::ControlLinks links;
    userdata::ItemInfo itemInfo;

    void UpdateData() override;

protected:
    virtual bool Received() const = 0;
};

class FacebookLikeContainer final : public FacebookOnceRewardPanel {
public:
    platform::engine::ObjectHandle btn_like;

    void CLick() override;

private:
    void OnViewAwake() override;
    void FetchReward() override;
    bool Received() const override;
};

// The join-group panel.
class FacebookLoginContainer final : public FacebookOnceRewardPanel {
public:
    platform::engine::ObjectHandle btn_login;

    void CLick() override;

private:
    void OnViewAwake() override;
    void FetchReward() override;
    bool Received() const override;
};

class FacebookInviteContainer final : public FacebookPanel {
public:
    static constexpr const char* kMaxFormatKey = "FB_INVITE_MAX_FORMAT";

    platform::engine::ObjectHandle btn_invite, wg_received, lb_quantiy, sp_icon, sp_maxicon, table, lb_desc, table_desc;
    dungeon::ControlLinks links;
    config::FacebookInviteRewardInfo facebookInviteRewardInfo;

    void UpdateData() override;
    void CLick() override;

private:
    void OnViewAwake() override;
    void FetchReward() override;
};

// One share tier's row: "1st time", "1 - 4th time" or "Over 10th time", its
// reward and whether the shares counted reached its upper bound.
class FacebookShareRewardRow final : public platform::engine::Component {
public:
    platform::engine::ObjectHandle lb_title, lb_quantity, sp_icon, table, wg_received;
    dungeon::ControlLinks links;

    void Show(int32_t min, int32_t max, int32_t cur, const userdata::ItemInfo& itemInfo);
    void Hide() {}
    static std::string GetLbTitle(int32_t min, int32_t max);
    static std::string GetRank(int32_t number);

protected:
    void Awake() override { links.Resolve(Owner()); }
};

class FacebookShareContainer final : public FacebookPanel {
public:
    platform::engine::ObjectHandle btn_share;
    dungeon::ControlLinks links;
    std::vector<FacebookShareRewardRow*> rewardRows;

    void UpdateData() override;
    void CLick() override;

private:
    void OnViewAwake() override;
};

// The community's rewards: one panel per social action. The back key may
// close it.
class FacebookCommunityPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabsLocal/Popups/FacebookCommunityPopup";

    platform::engine::ObjectHandle btn_close;
    platform::engine::ObjectHandle likeContainer, inviteContainer, shareContainer, loginContainer;
    dungeon::ControlLinks links;
    std::shared_ptr<userdata::cloud::FacebookSocial> social;

    void Show();

    std::string_view TypeName() const override { return "FacebookCommunityPopup"; }
    bool EnableBack() const override { return true; }

protected:
    void OnPopupAwake() override;
};

// A panel's mediator: the panel shows its reward again as soon as it is
// granted.
template <class Panel, class SuccessSignal>
class FacebookPanelMediator : public platform::inject::Mediator<Panel> {
public:
    ~FacebookPanelMediator() override { OnRemove(); }
    void OnRegister() override;
    void OnRemove() override {
        if (removal) removal();
        removal = nullptr;
    }

protected:
    void Inject(const platform::inject::InjectionBinder& injected) override { binder = &injected; }

private:
    const platform::inject::InjectionBinder* binder = nullptr;
    std::function<void()> removal;
};

class FacebookLikeContainerMediator final : public FacebookPanelMediator<FacebookLikeContainer, OnLikedFacebookSuccessSignal> {};
class FacebookInviteContainerMediator final
    : public FacebookPanelMediator<FacebookInviteContainer, OnInviteFacebookSuccessSignal> {};
class FacebookLoginContainerMediator final : public FacebookPanelMediator<FacebookLoginContainer, OnJoinFacebookSuccessSignal> {};
class FacebookShareContainerMediator final : public FacebookPanelMediator<FacebookShareContainer, OnShareFacebookSuccessSignal> {};

// Shows while a social reward is still open: the login flag, the like, the
// group, the invitations up to their most and the last share tier.
class FacebookButtonNotify final : public ui::AbsButtonNofity {
public:
    bool IsNotify() override;

    // Whether the record leaves a reward of the table open.
    static bool HasOpenReward(const userdata::FacebookRewardData& record, const config::FacebookRewardConfig& rewards);
};

// The popup's, panels' and badge's components, by the names the templates use.
void RegisterFacebookCommunityComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
