#pragma once

#include "framework/core/ActionInterface.h"
#include "framework/core/Referenced.h"
#include "framework/externalAPIs/ExternalAPIBase.h"

namespace framework {

/// The module's bridge to the outside. Commands go to all of its adapters; a question is answered by the
/// first one that can.
class ExternalAPIManager : public platform::Object, public Referenced<ExternalAPIManager> {
public:
    /// Registers "openURL", "externalAPICall" and "externalInterfaceCall", the last two also with a capital.
    ExternalAPIManager();

    void addAPI(platform::Ref<ExternalAPIBase> adapter) { apiList.push_back(std::move(adapter)); }

    void doAction(std::string command, std::string argument = ExternalCommand::noArgument,
                  std::vector<std::string> further = {});

    // Without an answer these give the text, the path and a random number from 0 up to 1.
    std::string translateText(std::string text) const;
    std::string resolveUpdatePath(const std::string& path) const;
    double random() const;

    /// Opens the link after substitution. `from` names the statistic that counts it.
    void openURL(const std::string& url, const std::string& from = ExternalCommand::noArgument);
    /// Would call a script of a web page around the module. The app is no web page, so this throws, unless
    /// there are more arguments than such a call can take.
    void externalInterfaceCall(const std::string& function, const std::vector<std::string>& arguments);

    std::shared_ptr<ActionInterface> inGameActionController;

private:
    template <class Question>
    std::invoke_result_t<Question, ExternalAPIBase&> firstAnswer(Question ask) const;

    std::vector<platform::Ref<ExternalAPIBase>> apiList;
};

} // namespace framework
