/*
 * Serves the advert module from a local server with its own certificate and loads it over the real
 * network code. The service settings must be complete before the harness is made, because it
 * receives them in its constructor.
 */
#include "framework/externalAPIs/ExternalQRVAdsAPI.h"
#include "framework/menu/MenuScreenManager.h"
#include "platform/base/Digest.h"
#include "platform/storage/Files.h"
#include "server/support/TestServer.h"
#include "support/Certificate.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

namespace framework {
namespace {

using namespace platform;
using namespace support;

TEST(ServedAdverts, FillBothSlotsAndThePublishersPopup) {
    const Certificate certificate;
    certificate.trust();
    const TestServer server({}, {}, server::Identity{certificate.file(), certificate.keyFile()});
    ValueMap services = server.services();
    services.set("qrvAdsBaseURL", server.url("/web/"));
    // Worked out from the built file, so a rebuilt module needs no new digest here.
    services.set("qrvAdsDigest", sha256Hex(readFile(builtPath("site/modules/QRVAds.01"))));
    Harness harness({.services = services, .realNetwork = true});

    const auto menus = harness.stage().add<MenuScreenManager>();
    menus->setXML(XmlElement::parse(R"(<qfGame><menu id="root"><item type="cpmstar" poolID="1"/>
                                       <item type="cpmstar2" contentSpotId="a" x="300"/></menu></qfGame>)",
                                    "menus"));
    menus->renderMenu("root");
    const auto ads = ExternalQRVAdsAPI::create(&harness.stage(), "7");
    // The status alone is not enough to wait for, since requests may still be running when it
    // turns "Ready".
    EXPECT_TRUE(harness.runUntil([&] { return ads->status() == "Ready" && requestsUnderWay() == 0; }));
    ads->showAdPopup();
    // One text for each of the two menu slots and one for the popup.
    EXPECT_EQ(std::ranges::count(harness.texts(), "Tap to find out more"), 3);
}

} // namespace
} // namespace framework
