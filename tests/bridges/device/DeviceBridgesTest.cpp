/*
 * Calls the device bridges while a Harness stands in for the device, and checks what they return,
 * throw and send. scriptDevice() takes JSON that maps an extension to its functions, each with a
 * "result" or an "error"; without a script the extensions are absent. The Harness records the
 * calls that reach an extension, and callsTo() lists them in order, which is how the tests see
 * logging and start-up.
 */
#include "bridges/android/AndroidOS.h"
#include "bridges/qfnotifyservice/QFNotifyExtension.h"
#include "bridges/tavi/TAVI.h"
#include "bridges/wrappertools/Adler.h"
#include "bridges/wrappertools/CRC32.h"
#include "bridges/wrappertools/WrapperTools.h"
#include "platform/base/Error.h"
#include "platform/storage/Files.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

namespace bridges {
namespace {

using namespace testing;
using support::Harness;

// Absence has no common answer: depending on the call it is "unknown", an empty string, -1, no
// value or silence, and checkPollService() throws.
TEST(DeviceBridges, FallBackWithoutTheirExtensions) {
    Harness app;
    EXPECT_EQ(TAVI::getTAVI(), "unknown");
    EXPECT_EQ(TAVI::getPackageName(), "unknown");
    EXPECT_EQ(WrapperTools::getLocaleCountry(), "");
    EXPECT_EQ(WrapperTools::getMouseX(), -1);
    EXPECT_EQ(WrapperTools::getInstalledPackageIDs(), std::nullopt);
    EXPECT_TRUE(AndroidOS::tryCallFunction("makeToast", {"hi"}).isAbsent());
    EXPECT_NO_THROW(WrapperTools::initGameCircle());
    EXPECT_THROW(QFNotifyExtension().checkPollService("news", "ark"), platform::Error);
}

// An error and a result of the wrong type lead to different answers, and these differ by function:
// getMouseX() gives -1 for an error, getMouseY() gives 0 for "far", and getLocaleCountry() throws.
// getInstalledPackages() is not in the script at all, which counts as a failing call.
TEST(DeviceBridges, TellFailingCallsFromAnswersOfTheWrongKind) {
    Harness app;
    app.scriptDevice(R"({
        "com.qrv.tavi": {"getTAVI": {"error": "refused"}, "getPackageName": {"result": 7}},
        "com.tolvex.wrappertools": {"getMouseX": {"error": "no"}, "getMouseY": {"result": "far"},
            "getLocaleCountry": {"error": "no"}, "chartBoostShowInterstitial": {"error": "no"}}})");
    EXPECT_EQ(TAVI::getTAVI(), "");
    EXPECT_EQ(TAVI::getPackageName(), std::nullopt);
    EXPECT_EQ(WrapperTools::getMouseX(), -1);
    EXPECT_EQ(WrapperTools::getMouseY(), 0);
    EXPECT_THROW(WrapperTools::getLocaleCountry(), platform::Error);
    EXPECT_THROW(WrapperTools::getInstalledPackages(), platform::Error);

    // Forgets the calls made above, so that the list holds just this one with the log lines before
    // and after it. The error is logged and does not reach the caller.
    app.extensionCalls.clear();
    WrapperTools::chartBoostShowInterstitial();
    EXPECT_THAT(app.callsTo(WrapperTools::extensionId),
                ElementsAre("logDebug(WrapperTools,chartBoostShowInterstitial)",
                            "chartBoostShowInterstitial()",
                            "logDebug(WrapperTools,chartBoostShowInterstitial Error)"));
}

TEST(DeviceBridges, ReadInstalledPackagesRowByRow) {
    Harness app;
    // Rows end at a line break and columns at a tab; the escapes are JSON's, since the string is
    // raw. Three rows give an ID but only one gives a label, as an empty or missing label is left
    // out, so the two lists cannot be paired by index.
    app.scriptDevice(R"({"com.tolvex.wrappertools": {"getInstalledPackages":
        {"result": "com.one\tPuzzle\textra\nshort\ncom.three\t\ncom.four.untitled"}}})");
    EXPECT_THAT(*WrapperTools::getInstalledPackageIDs(),
                ElementsAre("com.one", "com.three", "com.four.untitled"));
    EXPECT_THAT(*WrapperTools::getInstalledPackageLabels(), ElementsAre("Puzzle"));
}

TEST(DeviceBridges, LogEachStatusEventOnceHoweverOftenTheyAreStarted) {
    Harness app;
    app.scriptDevice(R"({"com.tolvex.wrappertools": {}})");
    // Starting twice must not connect the listeners twice, or the single event below would be
    // logged more than once by each.
    for (int round = 0; round < 2; ++round) {
        WrapperTools::initGameCircle();
        WrapperTools::initChartBoost("id", "signature");
    }
    app.extensionCalls.clear();
    app.sendStatus(WrapperTools::extensionId, "qfGameCircleReady");
    EXPECT_THAT(app.callsTo(WrapperTools::extensionId),
                ElementsAre(StartsWith("logDebug(WrapperToolsLib,GameCircle Ready Event: "),
                            "logDebug(EVENT,qfGameCircleReady)"));
}

TEST(DeviceBridges, PollOnlyWellFormedChannelsAndStartTheServiceOnce) {
    Harness app;
    // Built while the extension is still absent. This must not use up the one start: of the six
    // objects built after the script is set, one still calls initExtension().
    const QFNotifyExtension tooEarly;
    app.scriptDevice(R"({"com.quillfen.qfnotifyservice": {}})");
    // None of these may reach the device, as the list of calls below shows. The last is "café" in
    // UTF-8, whose two final bytes are not ASCII letters. An empty channel is allowed.
    for (const char* channel : {"a-b", "a b", "a.b", "caf\xC3\xA9"})
        EXPECT_THROW(QFNotifyExtension().checkPollService(channel, "ark"), platform::Error) << channel;
    QFNotifyExtension().checkPollService("News_2", "ark");
    QFNotifyExtension().checkPollService("", "ark");
    EXPECT_THAT(app.callsTo(QFNotifyExtension::extensionId),
                ElementsAre("initExtension()", "checkPollService(News_2,ark)", "checkPollService(,ark)"));
}

TEST(DeviceId, ChecksumsMatchTheStandards) {
    // The first half is the CRC-32 and the second the Adler-32. For "abc" the low Adler word is 1
    // + 97 + 98 + 99 = 295, or 0x127.
    EXPECT_EQ(WrapperTools::hash("abc"), "352441C2-024D0127");
    EXPECT_EQ(WrapperTools::hash(""), "00000000-00000001");
    // Needs bytes read as unsigned and sums reduced modulo 65521: 1 + 100,000 * 255 = 25,500,001
    // leaves 12,332, or 0x302C.
    EXPECT_EQ(WrapperTools::hash(std::string(100'000, '\xFF')), "68C6CEC4-149A302C");

    CRC32 inPieces;
    inPieces.update("a");
    inPieces.update("bc");
    EXPECT_EQ(inPieces.getValue(), 0x352441C2u);
    // A range that runs past the end stops there, and a start beyond the end gives 1, the checksum
    // of no bytes.
    EXPECT_EQ(Adler::checkSum("..abc", 2, 99), 0x024D0127u);
    EXPECT_EQ(Adler::checkSum("abc..", 0, 3), 0x024D0127u);
    EXPECT_EQ(Adler::checkSum("abc", 9), 1u);
}

TEST(DeviceId, PrefersTheSystemsIdThenAnInterfaceThenAStoredOne) {
    Harness app;
    const std::string file = app.storageFolder() + "/files/.uniqid";
    // Two bytes are too few for a stored ID, so the file is replaced with at least 128. Later
    // calls must read it back and not make another.
    platform::writeFile(file, "ab");
    const std::string made = WrapperTools::getDeviceID();
    EXPECT_GE(platform::readFile(file).size(), 128u);
    EXPECT_EQ(made, WrapperTools::hash(platform::readFile(file)));
    EXPECT_EQ(WrapperTools::getDeviceID(), made);

    // The first interface is down and the second names "eth" as its parent; both are passed over,
    // which leaves "03".
    app.setNetworkInterfaces({{"down", "01", false}, {"alias", "02", true, "eth"}, {"eth", "03", true}});
    EXPECT_EQ(WrapperTools::getDeviceID(), WrapperTools::hash("03"));

    app.scriptDevice(R"({"com.tolvex.wrappertools": {"getAndroidID": {"result": "abc"}}})");
    EXPECT_EQ(WrapperTools::getAndroidID(), WrapperTools::hash("abc"));
}

} // namespace
} // namespace bridges
