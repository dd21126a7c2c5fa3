#pragma once

#include "framework/menu/AdvertSlotItem.h"

namespace framework {

/// The item of type "cpmstar2", which names its advert by content spot.
class CPMStarItem2 : public AdvertSlotItem {
public:
    using AdvertSlotItem::AdvertSlotItem;

    /// Goes into the query as it is written.
    const std::string contentSpotId = myData.attribute("contentSpotId");

protected:
    std::string query() const override { return "contentspotid=" + contentSpotId; }
};

} // namespace framework
