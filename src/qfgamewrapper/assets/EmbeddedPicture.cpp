/*
 * Builds bitmaps and buttons from picture files in the app's "wrapper" folder.
 */
#include "qfgamewrapper/assets/EmbeddedPicture.h"

#include "platform/base/Error.h"
#include "platform/base/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/modules/Movie.h"
#include "platform/storage/Files.h"
#include "platform/storage/Storage.h"

namespace qfgamewrapper {

using namespace platform;

Ref<Node> embeddedPicture(const std::string& fileName) {
    const std::string path = joinPath(Storage::current().appDirectory(), "wrapper/" + fileName);
    try {
        return make<Bitmap>(make<Picture>(readFile(path), path));
    } catch (const FileError& error) {
        reportProblem(error.what());
        // An empty bitmap instead of null lets embeddedButton add the result as a child without a
        // check.
        return make<Bitmap>();
    }
}

Ref<Container> embeddedButton(const std::string& fileName) {
    auto button = make<Container>();
    // "close.png" names the button "close". Without a dot, find gives npos and the whole name is
    // kept.
    button->setName(fileName.substr(0, fileName.find('.')));
    button->addChild(embeddedPicture(fileName));
    behaveAsButton(*button);
    return button;
}

} // namespace qfgamewrapper
