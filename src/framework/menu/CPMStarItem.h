#pragma once

#include "framework/menu/AdvertSlotItem.h"
#include "platform/base/Numbers.h"

namespace framework {

/// The item of type "cpmstar", which names its advert by pool and sub-pool.
class CPMStarItem : public AdvertSlotItem {
public:
    using AdvertSlotItem::AdvertSlotItem;

    const double poolId = myData.number("poolID");
    const double subPoolId = myData.number("subPoolID");

protected:
    std::string query() const override {
        return "poolid=" + platform::formatNumber(poolId) + "&subpoolid=" + platform::formatNumber(subPoolId);
    }
};

} // namespace framework
