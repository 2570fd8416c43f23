/*
 * Looks a transaction id up by walking the account's list from the front, and hands new ids to the
 * user data without checking them.
 */
#include "features/shop/purchase/ReceiptData.h"

#include <algorithm>

#include "userdata/UserData.h"

namespace features {

bool DefaultReceiptData::ContainReceiptWithId(std::string_view id) const {
    const auto& ids = userData->TransactionIdsOfReceipts();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void DefaultReceiptData::RecognizeReceiptWithId(std::string_view id) { userData->AddTransactionId(id); }

}  // namespace features
