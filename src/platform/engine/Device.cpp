/*
 * Loads the device's id from the persistent folder, or draws a random one and stores it. Open
 * returns a Device only once its id has been read back as valid or written successfully, so an id
 * that could not be saved is never used for a run. A read error also ends the open, rather than
 * being treated as a missing id.
 */
#include "platform/engine/Device.h"

#include <sys/random.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <system_error>

#include <fmt/format.h>

#include "platform/LogSink.h"
#include "platform/engine/PersistentFolder.h"

namespace platform::engine {
namespace {

constexpr size_t kIdBytes = 16;

// Upper-case digits are refused, matching the lower-case form MakeDeviceId writes.
bool IsDeviceId(std::string_view text) {
    return text.size() == 2 * kIdBytes &&
           std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

Result<std::string> MakeDeviceId() {
    std::array<uint8_t, kIdBytes> bytes{};
    size_t filled = 0;
    // getrandom may deliver fewer bytes than asked or be interrupted by a signal, so the loop
    // continues from the bytes already filled.
    while (filled < bytes.size()) {
        const ssize_t got = ::getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            return Failure{fmt::format("Cannot make a device id: {0}",
                                       std::error_code(errno, std::generic_category()).message())};
        }
        filled += static_cast<size_t>(got);
    }
    std::string id;
    // The zero padding keeps two digits per byte (10 gives "0a"); without it the id could come out
    // shorter than 32 and fail IsDeviceId at the next start.
    for (uint8_t byte : bytes) id += fmt::format("{:02x}", byte);
    return id;
}

}  // namespace

Result<std::unique_ptr<Device>> Device::Open(PersistentFolder& folder) {
    if (folder.Exists(kIdFileName)) {
        auto text = folder.ReadText(kIdFileName);
        if (!text.Ok()) return Failure{text.ErrorMessage()};
        std::string_view id = text.Value();
        while (!id.empty() && (id.back() == '\n' || id.back() == '\r' || id.back() == ' ')) id.remove_suffix(1);
        // The view points into the text just read, so the id is copied into the Device before that
        // text goes.
        if (IsDeviceId(id)) return std::unique_ptr<Device>(new Device(std::string(id)));
        // Kept, not replaced: the corpses and records this install left
        // carry the old id.
        auto kept = folder.MoveAside(kIdFileName, kInvalidMark);
        if (!kept.Ok())
            return Failure{fmt::format("The stored device id is not valid and could not be kept aside: {0}", kept.ErrorMessage())};
        Log().Write(LogSink::Level::Warning,
                    fmt::format("The stored device id is not valid; it was kept aside as {0} and a new one is made", kept.Value()));
    }
    auto id = MakeDeviceId();
    if (!id.Ok()) return Failure{id.ErrorMessage()};
    auto written = folder.WriteTextAtomic(kIdFileName, id.Value() + "\n", FileAccess::OwnerOnly);
    if (!written.Ok()) return Failure{written.ErrorMessage()};
    return std::unique_ptr<Device>(new Device(std::move(id).Value()));
}

}  // namespace platform::engine
