/*
 * Turns an exception logged during the start into a dialog, with the state of all such dialogs in
 * one shared Listening object. Execute registers the listener with the log and gives ownership of
 * that state to a one-time callback on the title-ready signal, while the listener and the dialog's
 * left button hold only weak references. The report id, the last message and the sent flag thus
 * carry over from one dialog to the next until the title is ready.
 */
#include "app/startup/ListenExceptionCmd.h"

#include <random>

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "core/DLog.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/ConfirmPopupSignals.h"
#include "platform/cloud/CloudService.h"
#include "platform/cloud/Database.h"
#include "platform/engine/Random.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/json/Json.h"
#include "services/startup/StartUpSignals.h"
#include "ui/account/AccountSignals.h"

namespace app {

// What one run of the step listens with, until the title is ready.
struct ListenExceptionCmd::Listening {
    ~Listening() { core::DLog::UnlistenExceptionLogged(exceptions); }

    core::ListenerHandle exceptions;
    // A fault while the dialog is being shown opens no second one.
    bool showing = false;
    // Empty until the left button is first pressed; later presses, in later dialogs too, show the
    // same id.
    std::string reportId;
    std::string lastError;
    bool reportSent = false;

    // A report id of 16 hexadecimal digits from a generator seeded by the
    // system, never the device's id.
    static std::string NewReportId() {
        std::random_device device;
        platform::engine::Random random(static_cast<int32_t>(device()));
        // Each draw is padded to eight digits, so a draw of 255 gives 000000ff and the id keeps
        // its length.
        return fmt::format("{0:08x}{1:08x}", random.NextUInt(), random.NextUInt());
    }
};

// The cloud service may be unbound; the dialog and its report id still work then, but no report is
// sent.
ListenExceptionCmd::ListenExceptionCmd(const platform::inject::InjectionBinder& injector)
    : injector_(injector), cloud_(injector.TryGet<platform::cloud::CloudService>()) {}

void ListenExceptionCmd::Execute() {
    auto listening = std::make_shared<Listening>();
    const auto confirm = injector_.Get<dungeon::ShowConfirmPopupSignal>();
    const auto tooltip = injector_.Get<dungeon::ShowTooltipPopupSignal>();
    const auto linkAccount = injector_.Get<ui::ShowLinkAccountPopupSignal>();
    // A local copy, so that the callbacks capture the service and not this command, which they may
    // outlive.
    const std::shared_ptr<platform::cloud::CloudService> cloud = cloud_;
    const std::weak_ptr<Listening> weak = listening;
    listening->exceptions = core::DLog::ListenExceptionLogged([weak, confirm, tooltip, linkAccount, cloud](const std::exception& error) {
        const auto state = weak.lock();
        // The flag is set only while the signal is being dispatched: an exception logged by the
        // showing itself ends here and leaves lastError as it was.
        if (!state || state->showing) return;
        state->lastError = error.what();
        dungeon::ShowConfirmPopupParameter dialog;
        dialog.content = av::LocalizationText::GetString("ERROR_WHEN_INIT_GAME", true);
        dialog.btnLefttext = av::LocalizationText::GetString("COPY_REPORT_ID", true);
        dialog.btnRightText = av::LocalizationText::GetString("BTN_LOAD", true);
        dialog.btnLeftAction = [weak, tooltip, cloud] {
            const auto state = weak.lock();
            if (!state) return;
            if (state->reportId.empty()) state->reportId = Listening::NewReportId();
            core::DLog::Log(fmt::format("Report id: {0}", state->reportId));
            tooltip->Dispatch(dungeon::ShowTooltipParameter{av::LocalizationText::GetString("REPORTID_HAS_BEEN_COPY", true), 0.0f});
            if (state->reportSent || !cloud) return;
            // Set before the write is answered, so a second press sends nothing, whatever the
            // result of the first.
            state->reportSent = true;
            platform::json::Json report = platform::json::Json::object();
            report["message"] = state->lastError;
            cloud->Database(platform::cloud::CloudService::kDefaultDatabaseUrl)
                .GetReference(fmt::format("{0}/{1}", kReportFolder, state->reportId))
                .SetValue(report, [](platform::cloud::TaskResult result) {
                    if (!result.fault.empty()) core::DLog::LogError(fmt::format("The crash report was not sent: {0}", result.fault));
                });
        };
        // The account-link popup, to load a saved account.
        dialog.btnRightAction = [linkAccount] { linkAccount->Dispatch(ui::ShowLinkAccountPopupParameter(nullptr, false)); };
        state->showing = true;
        confirm->Dispatch(dialog);
        state->showing = false;
    });
    // Once the title is ready the game's own screens answer for their faults.
    injector_.Get<FinishLoadTitleSceneSignal>()->AddOnce([listening] {
        // This callback's shared pointer is what keeps the state alive until the title is ready.
        core::DLog::UnlistenExceptionLogged(listening->exceptions);
    });
}

}  // namespace app
