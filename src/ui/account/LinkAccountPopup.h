#pragma once

#include <functional>
#include <memory>
#include <string>

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "ui/account/AccountSignals.h"

namespace platform::inject {
class InjectionBinder;
}
namespace userdata::cloud {
class CirrusCloudDataController;
}

namespace ui {

// Where the player saves the device's account to the cloud, or loads the
// cloud's onto the device, after signing in with the social network or the
// games service (the iOS games service's button stays hidden). When both
// sides hold a hero, the selection popup shows them and asks first; a load
// is limited to three a server day.
class LinkAccountPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabsLocal/Popups/LinkAccountPopup";
    static constexpr const char* kCantConnect = "Can't connect to server!";
    static constexpr int32_t kLoadsADay = 3;
    // The daily quest counter of cloud saves.
    static constexpr int32_t kSaveGameMetric = 13;

    // One way of signing in, and the save and load flows on top of it. Each
    // flow reports its result once; a flow the player cancels in the
    // selection popup reports nothing.
    class AbsMethod : public std::enable_shared_from_this<AbsMethod> {
    public:
        // (error text, empty on success; the cloud's account, null when none).
        using DataCallback = std::function<void(std::string, std::shared_ptr<userdata::UserData>)>;
        using Result = std::function<void(bool, std::string)>;

        AbsMethod(std::shared_ptr<userdata::cloud::CirrusCloudDataController> controller,
                  const platform::inject::InjectionBinder* signals)
            : controller(std::move(controller)), signals(signals) {}
        virtual ~AbsMethod() = default;

        virtual void LoadData(DataCallback callBack) = 0;
        void Save(Result result);
        void Load(Result result);

    protected:
        std::shared_ptr<userdata::cloud::CirrusCloudDataController> controller;
        const platform::inject::InjectionBinder* signals;

    private:
        void SaveStep(const Result& result);
        void LoadStep(std::shared_ptr<userdata::UserData> cloud, const Result& result);
        void Select(std::shared_ptr<userdata::UserData> local, std::shared_ptr<userdata::UserData> cloud,
                    std::function<void()> confirmed, bool isSave) const;
        void BlockInput(bool blocked) const;
    };

    // The social network: signs in there, then to the cloud with its token.
    class FacebookMethod final : public AbsMethod {
    public:
        using AbsMethod::AbsMethod;
        void LoadData(DataCallback callBack) override;
    };

    // The platform games service: signs in there, then to the cloud.
    class GoogleMethod final : public AbsMethod {
    public:
        using AbsMethod::AbsMethod;
        void LoadData(DataCallback callBack) override;
    };

    // The iOS games service, which this build does not have: it fails at
    // once, so a shown button still gets an answer.
    class GameCenterMethod final : public AbsMethod {
    public:
        using AbsMethod::AbsMethod;
        void LoadData(DataCallback callBack) override;
    };

    platform::engine::ObjectHandle lb_title, lb_linkGG, lb_linkFb, lb_linkGC;
    platform::engine::ObjectHandle btn_linkFb, btn_linkGG, btn_linkGC, btn_close;
    platform::engine::ObjectHandle table;
    dungeon::ControlLinks links;
    ShowLinkAccountPopupParameter parameter;

    void Show(ShowLinkAccountPopupParameter p);
    void UpdateData();
    void LinkToFb(platform::engine::SceneObject* o);
    void LinkToGoogle(platform::engine::SceneObject* o);
    void LinkToGameCenter(platform::engine::SceneObject* go);
    void Invoke(std::shared_ptr<AbsMethod> method);

    bool EnableBack() const override { return true; }

protected:
    void OnPopupAwake() override;

private:
    platform::inject::InjectionBinder* Binder() const;
    template <class M>
    void InvokeWith();
    // Ends the wait for the cloud; a failure is told in a tooltip. Whether
    // the flow succeeded.
    bool Answered(bool success, const std::string& message);
    void SaveResult(bool success, const std::string& message);
    void LoadResult(bool success, const std::string& message);

    // The flow under way, kept until it reports.
    std::shared_ptr<AbsMethod> running_;
};

}  // namespace ui
