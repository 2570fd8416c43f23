#pragma once

#include <cstddef>
#include <cstdint>

namespace platform::http {

// Takes a download's body as it arrives, in place of keeping it as the
// transfer's text. The client calls it on the game thread: the length when
// the answer announces one, then each block of data, then CompleteContent
// once the body is whole, or Cancel when the transfer is aborted.
class DownloadHandler {
public:
    // The size of the blocks the clients hand over.
    static constexpr std::size_t kBufferBytes = 65536;

    virtual ~DownloadHandler() = default;

    virtual void ReceiveContentLength(uint64_t contentLength) = 0;
    // False stops the transfer, which then fails.
    virtual bool ReceiveData(const uint8_t* data, std::size_t dataLength) = 0;
    // 0..1 once a length is known; 0 before.
    virtual float GetProgress() const = 0;
    virtual void CompleteContent() = 0;
    virtual void Cancel() = 0;
};

}  // namespace platform::http
