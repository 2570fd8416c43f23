/*
 * Tracks which kinds of call are awaited, not how many calls of each: a repeated send is ignored
 * and one answer ends the kind. A send queues the kind, starts its timer and dispatches the
 * waiting signal. Answers, time-outs and ForgetAll all go through OnServerResponse, which tells
 * the popup once the queue is empty.
 */
#include "ui/dialogs/WaitResponseManager.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "core/DLog.h"
#include "core/routines/KRELCoroutiner.h"
#include "ui/dialogs/DialogSignals.h"
#include "ui/dialogs/WaitingResponsePopup.h"

namespace ui {

WaitResponseManager::WaitResponseManager(Services services) : services(std::move(services)) {
    AddCmdID(GIFT_CODE, WaitResponseParameter{false, 0.2f});
    AddCmdID(LOAD_CLOUD_DATA, WaitResponseParameter{true, 0.02f});
    AddCmdID(ARENA_API, WaitResponseParameter{false, 0.02f});
}

WaitResponseManager::~WaitResponseManager() {
    // Pending timers use this object, so they are stopped here, unless the host that runs them is
    // already gone.
    if (!core::KRELCoroutiner::HostExists()) return;
    for (const auto& [kind, handle] : timers) core::KRELCoroutiner::StopCoroutine(handle);
}

void WaitResponseManager::AddCmdID(const std::string& cmdID, std::optional<WaitResponseParameter> parameter) {
    extensionResponseSignals[cmdID] = parameter.value_or(WaitResponseParameter{});
}

bool WaitResponseManager::IsAwaiting(std::string_view cmdId) const {
    return std::find(queue.begin(), queue.end(), cmdId) != queue.end();
}

void WaitResponseManager::OnSendRequest(const std::string& cmdId) {
    const auto known = extensionResponseSignals.find(cmdId);
    // A repeated send leaves the running timer alone, so the time-out counts from the first one.
    if (known == extensionResponseSignals.end() || IsAwaiting(cmdId)) return;
    // Queued and timed before the dispatch, so an answer given from inside a listener finds the
    // kind awaited.
    queue.push_back(cmdId);
    if (services.timeoutSeconds > 0.0f)
        timers[cmdId] = core::KRELCoroutiner::StartCoroutine(TimeOut(cmdId, services.timeoutSeconds), false);
    if (services.showWaiting) services.showWaiting->Dispatch(known->second.instance, known->second.minTimeToShow);
}

void WaitResponseManager::OnServerResponse(const std::string& cmdId) {
    if (!extensionResponseSignals.contains(cmdId)) return;
    StopTimer(cmdId);
    std::erase(queue, cmdId);
    if (!queue.empty() || !services.findPopup) return;
    if (WaitingResponsePopup* popup = services.findPopup()) popup->OnReceiveResponse();
}

void WaitResponseManager::ForgetAll() {
    // A copy, because OnServerResponse erases from the queue during the loop.
    const std::vector<std::string> awaited = queue;
    for (const std::string& kind : awaited) OnServerResponse(kind);
}

void WaitResponseManager::StopTimer(const std::string& cmdId) {
    const auto timer = timers.find(cmdId);
    if (timer == timers.end()) return;
    // Copied out first, since erasing the entry destroys the stored handle.
    const core::RoutineHandle handle = timer->second;
    timers.erase(timer);
    if (core::KRELCoroutiner::HostExists()) core::KRELCoroutiner::StopCoroutine(handle);
}

// The kind is taken by value because the routine lives on after the caller's string may be gone.
core::Routine WaitResponseManager::TimeOut(std::string cmdId, float seconds) {
    co_await core::WaitSeconds{seconds};
    // This routine is ending: its handle must not be stopped again.
    timers.erase(cmdId);
    if (!IsAwaiting(cmdId)) co_return;
    core::DLog::LogWarning(fmt::format("No answer to '{0}' within {1} s", cmdId, seconds));
    // The wait ends before the error is dispatched, so the popup is told first.
    OnServerResponse(cmdId);
    if (services.showError) {
        services.showError->Dispatch(services::ShowErrorPopupParameter{
            av::LocalizationText::GetString(kTimeoutText, true), av::LocalizationText::BTN_OK(), {}, true});
    }
}

WaitResponseManager::Request::Request(WaitResponseManager& manager, std::string cmdId)
    : manager_(&manager), cmdId_(std::move(cmdId)) {
    manager_->OnSendRequest(cmdId_);
}

void WaitResponseManager::Request::Answer() {
    if (manager_ == nullptr) return;
    // Cleared before the call, so a second Answer or the destructor does nothing. The manager must
    // outlive a request that is still unanswered.
    WaitResponseManager* manager = std::exchange(manager_, nullptr);
    manager->OnServerResponse(cmdId_);
}

}  // namespace ui
