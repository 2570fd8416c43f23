#pragma once

#include <memory>
#include <string_view>

namespace userdata {
class UserData;
}

namespace features {

// The bookkeeping of transactions already granted.
class ReceiptData {
public:
    virtual ~ReceiptData() = default;
    virtual bool ContainReceiptWithId(std::string_view id) const = 0;
    virtual void RecognizeReceiptWithId(std::string_view id) = 0;
};

// Over the account's list of granted transaction ids, saved with it.
class DefaultReceiptData final : public ReceiptData {
public:
    explicit DefaultReceiptData(std::shared_ptr<userdata::UserData> userData) : userData(std::move(userData)) {}
    bool ContainReceiptWithId(std::string_view id) const override;
    void RecognizeReceiptWithId(std::string_view id) override;

private:
    std::shared_ptr<userdata::UserData> userData;
};

}  // namespace features
