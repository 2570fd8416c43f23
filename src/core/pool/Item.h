#pragma once

namespace core::pool {

// Something a Pool hands out and takes back.
class Item {
public:
    virtual ~Item() = default;

    // An inactive item may be handed out again.
    virtual bool IsActive() const = 0;
    // Called by Pool::Obtain before the item is handed out.
    virtual void OnObtain() = 0;
    // Called by Pool::Return.
    virtual void OnReturn() = 0;
};

}  // namespace core::pool
