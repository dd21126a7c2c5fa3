/*
 * Checks the names in a menu document against what exists. It first gathers the menu ids, refusing
 * duplicates, then looks up the pictures of bitmap and swf items and the targets of actions. The
 * first unknown name fails at the element that uses it.
 */
#include "bake/recipe/MenuCheck.h"

#include "bake/source/Formula.h"

#include <fmt/format.h>

namespace bake {

namespace {

/// The names of one kind that exist.
struct Names {
    const char* kind;
    std::set<std::string> known;

    void require(const Element& user, const std::string& name) const {
        // A brace anywhere lets the name through, so "level{n}" is not looked up.
        if (name.find('{') == name.npos && !known.contains(name))
            user.fail(fmt::format("there is no {} \"{}\"", kind, name));
    }
};

Names menusOf(const Element& document) {
    Names menus{"menu"};
    for (const Element& menu : document.children("menu")) {
        if (!menus.known.insert(menu.text("id")).second)
            menu.fail("there is already a menu \"" + menu.text("id") + "\"");
    }
    return menus;
}

// The first word is the verb, and it decides which word is a name. "showMenu,root" looks up word
// 1, while "setVar,currentMode,root" looks up word 2. Other verbs, and actions too short to hold
// the name, pass unchecked.
void checkAction(const Element& user, const std::string& action, const Names& menus, const Names& assets) {
    const auto words = split(action, ",");
    if (words.size() < 2)
        return;
    const std::string& verb = words.front();
    const bool setsMode = verb == "setVar" && words[1] == "currentMode";
    if (verb == "showMenu")
        menus.require(user, words[1]);
    else if (verb == "playSound")
        assets.require(user, words[1]);
    else if ((verb == "showScene" || verb == "showSceneNum" || setsMode) && words.size() > 2)
        menus.require(user, words[2]);
}

void checkPictures(const Element& item, const Names& assets) {
    // The first attribute present wins, in the order id, source, src.
    assets.require(item, item.text("id", item.text("source", item.text("src", ""))));
    if (item.has("overSource"))
        assets.require(item, item.text("overSource"));
}

} // namespace

void checkMenus(const Element& document, const std::set<std::string>& assetNames) {
    const Names menus = menusOf(document);
    const Names assets{"asset", assetNames};
    // These two menus must exist even if nothing in the document names them.
    for (const char* shownByEveryGame : {"preloader", "root"})
        menus.require(document, shownByEveryGame);
    for (const Element& item : document.select("menu/item[@medium='bitmap' or @medium='swf']"))
        checkPictures(item, assets);
    for (const Element& element : document.select(".//*")) {
        for (const char* attribute : {"action", "action2", "onLoadAction"}) {
            // One attribute may hold several actions: "showMenu,root;playSound,click" is checked
            // as two.
            for (const std::string& action : split(element.text(attribute, ""), ";"))
                checkAction(element, action, menus, assets);
        }
    }
}

} // namespace bake
