/*
 * Joins the shared prefix and `sku`; an empty `sku` leaves the prefix alone.
 */
#include "config/shop/IProductInfo.h"

#include "config/economy/Sku.h"

namespace config {

std::string IProductInfo::GetFinalSku() const { return Sku::PREFIX() + sku; }

}  // namespace config
