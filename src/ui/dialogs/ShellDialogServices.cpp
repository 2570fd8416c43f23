/*
 * Gives the application context its long-lived dialog services: the wait time-out is parsed and
 * checked, then each service is built around its signals and bound as a cross-context value. Each
 * binding is guarded by HasBinding, so a second call adds nothing and a service bound beforehand
 * is kept. The order matters at the end, where the piggy-bank notices wrap the quest notice queue
 * and so need it bound first.
 */
#include "ui/dialogs/ShellDialogServices.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "core/Errors.h"
#include "platform/inject/CommandBinder.h"
#include "platform/inject/Context.h"
#include "platform/settings/Settings.h"
#include "services/scenes/ClearSceneSignal.h"
#include "ui/dialogs/DialogSignals.h"
#include "ui/dialogs/ShellPopups.h"
#include "ui/dialogs/WaitResponseManager.h"
#include "ui/dialogs/WaitingResponsePopup.h"
#include "ui/rewards/RewardCommands.h"
#include "ui/rewards/RewardQueues.h"

namespace ui {

namespace {

// The setting's seconds when the game's settings are bound, else the default.
float WaitTimeout(const platform::inject::InjectionBinder& binder) {
    // Missing settings are a normal case here, but a bound setting with a bad value throws, and
    // the exception leaves through BindShellDialogServices.
    const auto settings = binder.TryGet<platform::Settings>();
    return settings ? WaitResponseTimeout(*settings) : WaitResponseManager::kDefaultTimeoutSeconds;
}

template <class S>
std::shared_ptr<S> SignalOf(platform::inject::InjectionBinder& binder) {
    // A signal without a binding becomes a cross-context singleton, so the service and later users
    // of the binder share one instance.
    if (!binder.HasBinding<S>()) binder.Bind<S>().ToSingleton().CrossContext();
    return binder.Get<S>();
}

}  // namespace

float WaitResponseTimeout(const platform::Settings& settings) {
    const auto text = settings.Text(WaitResponseManager::kTimeoutSetting);
    if (!text) return WaitResponseManager::kDefaultTimeoutSeconds;
    float seconds = 0.0f;
    // The end check refuses trailing text: "30" gives 30, while "30s" stops before the "s" and is
    // rejected.
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), seconds);
    // from_chars takes "nan", "inf" and negatives, none of which ever times out.
    if (error != std::errc() || end != text->data() + text->size() || !std::isfinite(seconds) || seconds <= 0.0f ||
        seconds > kLongestWaitResponseTimeout) {
        throw core::ArgumentError(fmt::format("the setting {0} needs a number of seconds above 0 and at most {1}",
                                              WaitResponseManager::kTimeoutSetting, kLongestWaitResponseTimeout));
    }
    return seconds;
}

void BindShellDialogServices(platform::inject::Context& context) {
    platform::inject::InjectionBinder& binder = context.Injection();
    if (!binder.HasBinding<WaitResponseManager>()) {
        // The lambda below keeps this plain pointer, so the binder must outlive each popup lookup.
        const platform::inject::InjectionBinder* at = &binder;
        binder.Bind<WaitResponseManager>()
            .ToValue(std::make_shared<WaitResponseManager>(WaitResponseManager::Services{
                SignalOf<ShowWaitingResponsePopupSignal>(binder), SignalOf<services::ShowErrorPopupSignal>(binder),
                [at] { return ShellPopup<WaitingResponsePopup>(*at); }, WaitTimeout(binder)}))
            .CrossContext();
        // The listener holds the manager weakly: it does not prolong the manager's life and does
        // nothing once it is gone.
        const std::weak_ptr<WaitResponseManager> waits = binder.Get<WaitResponseManager>();
        SignalOf<services::ClearSceneSignal>(binder)->AddListener([waits] {
            if (const auto manager = waits.lock()) manager->ForgetAll();
        });
    }
    if (!binder.HasBinding<ShowRewardReceiveQueueManager>()) {
        binder.Bind<ShowRewardReceiveQueueManager>()
            .ToValue(std::make_shared<ShowRewardReceiveQueueManager>(SignalOf<ShowRewardReceivePopupSignal>(binder)))
            .CrossContext();
    }
    if (!binder.HasBinding<QuestUnlockNotifyManager>()) {
        const auto show = SignalOf<ShowAchievementUnlockNotifyPopupSignal>(binder);
        // The default command is bound only when the signal has none, so a command chosen earlier
        // keeps showing the notice.
        if (show->BoundCommands().Empty())
            context.Commands().Bind<ShowAchievementUnlockNotifyPopupSignal>().To<ShowAchievementUnlockNotifyPopupCmd>();
        binder.Bind<QuestUnlockNotifyManager>().ToValue(std::make_shared<QuestUnlockNotifyManager>(show)).CrossContext();
    }
    if (!binder.HasBinding<dungeon::QuestUnlockNotifyManager>()) {
        binder.Bind<dungeon::QuestUnlockNotifyManager>()
            .ToValue(std::make_shared<PiggyBankSaveNotices>(binder.Get<QuestUnlockNotifyManager>()))
            .CrossContext();
    }
}

}  // namespace ui
