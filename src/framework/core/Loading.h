#pragma once

#include "platform/net/Fetch.h"

// A file that cannot be had is named on standard error, and the module goes on without it.
namespace framework {

/// Runs `work`; false when it has ended with a `FileError`.
bool tryUsingFile(const std::function<void()>& work);

/// Loads a file or web address and hands its content to `use`, which may refuse it with a `FileError`.
/// `onDone` follows in any case, with whether the content was used.
void loadFile(platform::Owner& owner, const std::string& address,
              std::function<void(const platform::Bytes&)> use, std::function<void(bool used)> onDone,
              platform::ProgressHandler onProgress = {});

/// Whether the address can name nothing but a file inside the app's folder.
bool isPackagedPath(std::string_view address);

} // namespace framework
