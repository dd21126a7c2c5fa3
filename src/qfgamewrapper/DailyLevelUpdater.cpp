/*
 * Brings the stored daily-level files up to date with a list from the server. The constructor
 * shows the screen and requests the list, considerFile() starts a loader for each entry whose
 * digest differs, and update() polls the loaders on every frame. An unusable list, the end of all
 * downloads and the skip button all lead to finish().
 */
#include "qfgamewrapper/DailyLevelUpdater.h"

#include "bridges/apis/QFGameDataAPI.h"
#include "platform/base/Error.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/events/Schedule.h"

namespace qfgamewrapper {

using namespace platform;

namespace {

bool isPlainFileName(std::string_view name) {
    using namespace std::string_view_literals;
    // The name becomes a path in the storage directory, so it must not lead elsewhere. The sv
    // suffix keeps the zero character in the searched set; a plain literal would end before it.
    return !name.empty() && !name.starts_with('.') && !contains(name, "..") &&
           name.find_first_of("/\\\0"sv) == name.npos;
}

} // namespace

DailyLevelUpdater::DailyLevelUpdater(Stage& stage, const std::string& gameName, Callback<void()> onComplete)
    : onComplete(std::move(onComplete)),
      listAddress(bridges::QFGameDataAPI::baseURL() + "daily_level/" + gameName + "/"),
      screen(stage.add<DailyLevelUpdaterUI>()) {
    screen->skip.connect(*this, [this] { finish(); });
    fetch(*this, DailyLevelFileLoader::patientRequest(listAddress),
          [this](const Response& list) { onListLoaded(list); });
}

void DailyLevelUpdater::onListLoaded(const Response& list) {
    if (!list.ok())
        return finish();
    try {
        for (const XmlElement& file : XmlElement::parse(list.body, listAddress).children("file"))
            considerFile(file);
    } catch (const std::exception& error) {
        reportProblem(error.what());
        return finish();
    }
    // Registered before the direct update(), which may already finish and must then find this
    // callback to cancel.
    everyFrame(*this, [this] { update(); });
    update();
}

void DailyLevelUpdater::considerFile(const XmlElement& file) {
    const std::string name = file.attribute("name");
    const std::string md5 = file.attribute("md5");
    if (!isPlainFileName(name))
        return reportProblem(
            FileError(listAddress, "\"" + percentEncode(name) + "\" is no plain file name").what());
    if (DailyLevelFileLoader::storedTag(name) != md5)
        loaders.emplace_back(name, md5, toInt(file.number("size")))
            .startDownload(listAddress + percentEncode(name), name);
}

void DailyLevelUpdater::update() {
    // Also true when there are no loaders, which keeps the division below from having a zero
    // count.
    if (std::ranges::none_of(loaders, &DailyLevelFileLoader::downloading))
        return finish();
    double sum = 0;
    for (const DailyLevelFileLoader& loader : loaders)
        sum += loader.progress();
    screen->setProgress(sum / double(loaders.size()));
}

void DailyLevelUpdater::finish() {
    // Stops the frame callback first, as update() would otherwise meet a screen that is gone.
    cancelCallbacks();
    loaders.clear();
    std::exchange(screen, nullptr)->destroy();
    onComplete.notifyOnce();
}

} // namespace qfgamewrapper
