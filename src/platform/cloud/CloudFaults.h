#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace platform::cloud {

// What one cloud function is told to do: answer a transport failure (the
// error, or an HTTP status of 400 or more) or an envelope with the status
// instead of its work; answer this many polls later; or never answer.
struct FunctionFault {
    std::string error;
    int httpStatus = 0;
    int status = 0;
    int delayPolls = 0;
    bool silent = false;
};

// Failures the local cloud can be told to give, so every path its callers
// handle can be taken. Each switch holds for the operations asked while it
// is on; answers already on their way keep the outcome they had.
struct CloudFaults {
    // Faulted answers say this, with an inner fault saying why.
    static constexpr std::string_view kForcedFault = "Forced fault";
    static constexpr std::string_view kForcedInnerFault = "Forced inner fault";
    static constexpr std::string_view kUnavailable = "The cloud is not available";

    // Writes end cancelled, or faulted, storing nothing.
    bool cancelWrites = false;
    bool faultWrites = false;
    // Reads end cancelled, or faulted, with no snapshot.
    bool cancelReads = false;
    bool faultReads = false;
    // Operations end neither done, faulted nor cancelled; nothing is stored.
    bool leaveWritesIncomplete = false;
    bool leaveReadsIncomplete = false;
    // Operations are refused as "Permission denied" whatever the rules say.
    bool denyWrites = false;
    bool denyReads = false;
    // Sign-ins, account creations and links end cancelled, faulted by a
    // cause that is no sign-in error, or neither done, faulted nor cancelled.
    bool cancelSignIns = false;
    bool faultSignIns = false;
    bool leaveSignInsIncomplete = false;
    // Every operation and sign-in faults with kUnavailable.
    bool unavailable = false;
    // Answers wait this many more drains of the main-thread queue.
    int delayTicks = 0;
    // Answers given before one drain arrive in it last first.
    bool reorder = false;
    // The work runs on a worker thread, which posts the answers (they still
    // run on the main thread, as every answer does).
    bool workerThread = false;
    // Forced answers of the cloud functions, by configuration key.
    std::map<std::string, FunctionFault, std::less<>> functions;
};

// The switches of the board by name, as settings give them.
struct CloudFaultSwitch {
    std::string_view name;
    bool CloudFaults::*member;
};
inline constexpr CloudFaultSwitch kCloudFaultSwitches[] = {
    {"cancelWrites", &CloudFaults::cancelWrites},
    {"faultWrites", &CloudFaults::faultWrites},
    {"cancelReads", &CloudFaults::cancelReads},
    {"faultReads", &CloudFaults::faultReads},
    {"leaveWritesIncomplete", &CloudFaults::leaveWritesIncomplete},
    {"leaveReadsIncomplete", &CloudFaults::leaveReadsIncomplete},
    {"denyWrites", &CloudFaults::denyWrites},
    {"denyReads", &CloudFaults::denyReads},
    {"cancelSignIns", &CloudFaults::cancelSignIns},
    {"faultSignIns", &CloudFaults::faultSignIns},
    {"leaveSignInsIncomplete", &CloudFaults::leaveSignInsIncomplete},
    {"unavailable", &CloudFaults::unavailable},
    {"reorder", &CloudFaults::reorder},
    {"workerThread", &CloudFaults::workerThread},
};

}  // namespace platform::cloud
