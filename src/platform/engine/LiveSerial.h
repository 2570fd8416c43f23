#pragma once

#include <cstdint>

namespace platform::engine {

// Lets work that may outlive an object (an asynchronous answer) find out
// whether the object is still there while holding only a number, so that a
// std::function capturing the serial and little else allocates nothing.
// Each LiveSerial has a serial that no other one ever had, and can be found
// by it from its construction to its destruction. Game thread only.
class LiveSerial {
public:
    explicit LiveSerial(void* object);
    ~LiveSerial();
    LiveSerial(const LiveSerial&) = delete;
    LiveSerial& operator=(const LiveSerial&) = delete;

    uint64_t Serial() const { return serial_; }

    // The object of the serial while its LiveSerial lives, else null. The
    // caller knows the object's type: it is the one that took the serial.
    template <class T>
    static T* Find(uint64_t serial) {
        return static_cast<T*>(FindObject(serial));
    }

private:
    static void* FindObject(uint64_t serial);

    const uint64_t serial_;
};

}  // namespace platform::engine
