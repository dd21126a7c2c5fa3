/*
 * Turns a button's name into a command and attaches that command to the button. The name's second
 * part selects a row of the actions table, whose function builds the command from a Target holding
 * the controller, the launcher and the argument. Faulty names are dealt with before any command is
 * made, so the builders can rely on an argument wherever their row has a complaint.
 */
#include "qfgamewrapper/launcher/LauncherButtons.h"

#include "qfgamewrapper/FileStorage.h"
#include "qfgamewrapper/MultiAppController.h"
#include "qfgamewrapper/ui/InlineCommand.h"
#include "qfgamewrapper/ui/StageButtonAdapter.h"
#include "qfgamewrapper/ui/StartGameCommand.h"

namespace qfgamewrapper {

using namespace platform;

namespace {

// Lives only while a command is being made. Commands must therefore capture the controller or
// launcher it refers to, or copy its argument, and never keep the Target itself.
struct Target {
    MultiAppController& controller;
    Launcher& launcher;
    std::string argument;
};

struct ButtonAction {
    std::string_view name;
    Command (*makeCommand)(const Target&);
    /// What is logged when the argument is missing; empty for an action that takes none.
    std::string_view complaint;
};

/// A command that calls a method of `receiver` with one text.
template <class Receiver>
Command callWith(std::string label, Receiver& receiver, void (Receiver::*method)(const std::string&),
                 const std::string& argument) {
    // The argument travels in the command's value list and comes back as given[0], so the lambda
    // needs only the receiver and the method.
    InlineCommand::Function call(
        receiver, [&receiver, method](const ValueList& given) { (receiver.*method)(given[0].toText()); });
    return std::make_shared<InlineCommand>(std::move(label), std::move(call), ValueList{argument});
}

Command showPage(const Target& target) {
    return callWith("showPageNumber", target.launcher, &Launcher::showPageNumber, target.argument);
}

Command showMoreGamesCategory(const Target& target) {
    return callWith("showMoreGamesCategory", target.controller, &MultiAppController::showMoreGamesCategory,
                    target.argument);
}

Command showMoreGames(const Target& target) {
    // The init-capture binds to the controller itself, not to the short-lived target; the same
    // holds for the launcher below.
    return InlineCommand::of("showMoreGames", target.controller,
                             [&controller = target.controller] { controller.showMoreGames(); });
}

Command showNextAd(const Target& target) {
    return InlineCommand::of("showNextAd", target.launcher,
                             [&launcher = target.launcher] { launcher.adverts.showNextAd(); });
}

Command quit(const Target& target) {
    return InlineCommand::of("onGameQuit", target.controller,
                             [&controller = target.controller] { controller.quitApp(); });
}

Command openStorePage(const Target& target) {
    return callWith("openAppPurchasePage", target.controller, &MultiAppController::onOpenAppPurchasePage,
                    target.argument);
}

// The module's path is worked out when the button is bound, not when it is pressed.
Command startGame(const Target& target) {
    return std::make_shared<StartGameCommand>(FileStorage::getModulePath(target.argument), target.controller);
}

// The names are matched whole and by case, so "moregames" and "moregamescategory" do not clash in
// any order. A row without a complaint takes no argument.
constexpr ButtonAction actions[] = {
    {"showpage", showPage,
     "showpage but does not have a page number.  Format should be btn_showpage_[pageNum]"},
    {"moregamescategory", showMoreGamesCategory,
     "moregamescategory but does not have the category name.  Format should be "
     "btn_moregamescategory_[categoryname]"},
    {"moregames", showMoreGames},
    {"showNextAd", showNextAd},
    {"quit", quit},
    {"openapppurchasepage", openStorePage,
     "openAppPurchasePage but does not have the app name.  Format should be "
     "btn_openapppurchasepage_[appname]"},
    {"loadgame", startGame,
     "loadgame but does not have the module name.  Format should be btn_loadgame_[modulename]"},
};

} // namespace

// "btn_showpage_2" arrives as "btn", "showpage" and "2", and yields a command that calls
// showPageNumber("2").
void bindLauncherButton(Node& button, const std::vector<std::string>& parts, MultiAppController& controller,
                        Launcher& launcher) {
    if (parts.size() < 2)
        return controller.log("Error: " + button.name() +
                              " is a btn type but does not have additional parameters");
    const auto* action = std::ranges::find(actions, parts[1], &ButtonAction::name);
    if (action == std::end(actions))
        return;
    // Only the third part is used; "btn_loadgame_a_b" loads "a".
    const bool hasArgument = parts.size() > 2;
    if (!hasArgument && !action->complaint.empty())
        return controller.log("Error: " + button.name() + " is btn of type " +
                              std::string(action->complaint));
    // Without an argument the text is empty, which happens only for actions that take none.
    StageButtonAdapter(button, action->makeCommand({controller, launcher, hasArgument ? parts[2] : ""}));
}

} // namespace qfgamewrapper
