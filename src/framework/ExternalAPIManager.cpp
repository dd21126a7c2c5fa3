#include "framework/ExternalAPIManager.h"

#include "framework/GameState.h"
#include "framework/StatsManager.h"
#include "framework/core/ActionManager.h"
#include "framework/core/Utility.h"
#include "platform/Application.h"
#include "platform/base/Error.h"

namespace framework {

using namespace platform;
using Arguments = ActionManager::Arguments;

namespace {

constexpr std::size_t maxScriptArguments = 3;

Arguments after(std::size_t count, const Arguments& arguments) {
    return {arguments.begin() + std::ptrdiff_t(std::min(count, arguments.size())), arguments.end()};
}

} // namespace

ExternalAPIManager::ExternalAPIManager() {
    setReference(*this);
    ActionManager::registerAction(*this, "openURL",
                                  [this](const std::string& url, const std::optional<std::string>& from) {
                                      openURL(url, from.value_or(ExternalCommand::noArgument));
                                  });
    for (const char* name : {"externalAPICall", "ExternalAPICall"}) {
        ActionManager::registerAction(*this, name, {.least = 1}, [this](const Arguments& given) {
            doAction(given[0], given.size() > 1 ? given[1] : ExternalCommand::noArgument, after(2, given));
        });
    }
    for (const char* name : {"externalInterfaceCall", "ExternalInterfaceCall"}) {
        ActionManager::registerAction(*this, name, {.least = 1}, [this](const Arguments& given) {
            externalInterfaceCall(given[0], after(1, given));
        });
    }
}

void ExternalAPIManager::doAction(std::string command, std::string argument, Arguments further) {
    const ExternalCommand whole{std::move(command), std::move(argument), std::move(further)};
    for (const auto& adapter : std::vector(apiList))
        adapter->doAction(whole);
}

template <class Question>
std::invoke_result_t<Question, ExternalAPIBase&> ExternalAPIManager::firstAnswer(Question ask) const {
    for (const auto& adapter : apiList) {
        if (auto answer = ask(*adapter))
            return answer;
    }
    return std::nullopt;
}

std::string ExternalAPIManager::translateText(std::string text) const {
    return firstAnswer([&](ExternalAPIBase& api) { return api.translateText(text); })
        .value_or(std::move(text));
}

std::string ExternalAPIManager::resolveUpdatePath(const std::string& path) const {
    return firstAnswer([&](ExternalAPIBase& api) { return api.resolveUpdatePath(path); }).value_or(path);
}

double ExternalAPIManager::random() const {
    const auto answer = firstAnswer([](ExternalAPIBase& api) { return api.random(); });
    return answer ? *answer : randomUnit();
}

void ExternalAPIManager::openURL(const std::string& url, const std::string& from) {
    const bool opened = Application::current().openUrl(Utility::replaceText(url));
    if (const StatsManager* stats = StatsManager::REFERENCE())
        stats->customMetric(opened ? from : GameState::vars().host.text(), opened ? url : "Blocked Links");
}

void ExternalAPIManager::externalInterfaceCall(const std::string& function, const Arguments& arguments) {
    if (arguments.size() <= maxScriptArguments)
        throw Error("there is no web page on which to call " + function);
}

} // namespace framework
