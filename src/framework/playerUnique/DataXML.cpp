/*
 * Loads config.xml on first use and keeps its root for later calls.
 */
#include "framework/playerUnique/DataXML.h"

#include "framework/playerUnique/GameModule.h"

namespace framework {

using namespace platform;

struct DataXML::Document {
    XmlElement root;
};

const XmlElement& DataXML::xml() {
    XmlElement& root = statics<Document>().root;
    // Without a module file the root stays absent, and the next call tries again.
    if (const Ref<Module>& file = GameModule::current().file; file && !root)
        root = file->document("config.xml");
    return root;
}

} // namespace framework
