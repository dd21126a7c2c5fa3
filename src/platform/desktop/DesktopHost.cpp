#include "platform/desktop/DesktopHost.h"

#include "platform/Application.h"
#include "platform/base/Error.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/events/EventLoop.h"
#include "platform/events/Schedule.h"
#include "platform/storage/Files.h"

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <filesystem>

namespace platform {
namespace {

/// When the focus moves between two of our windows, for a moment neither has it.
constexpr double focusGapMs = 50;

template <class ChronoClock>
double readMs() {
    return std::chrono::duration<double, std::milli>(ChronoClock::now().time_since_epoch()).count();
}

std::uint32_t windowOf(const SDL_Event& event) {
    const bool isTouch = event.type >= SDL_FINGERDOWN && event.type <= SDL_FINGERMOTION;
    // Window, key, text and mouse events all hold the id in the same place.
    return isTouch ? event.tfinger.windowID : event.window.windowID;
}

/// Left alone, a closed terminal or a closed pipe for the log would end the app before it has saved.
void outliveTerminal() {
    if (std::signal(SIGHUP, [](int) { std::raise(SIGTERM); }) == SIG_IGN)
        std::signal(SIGHUP, SIG_IGN);
    // Unlike ignoring it, a handler is not passed on to the browser.
    std::signal(SIGPIPE, [](int) {});
}

class DesktopHost final : public Host, private Clock, private Owner {
public:
    DesktopHost() {
        // Showing a frame through OpenGL costs far more than it saves where there is no GPU.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // Left to choose, the library would settle for a driver that shows nothing.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_DEFAULT);
        if (SDL_Init(SDL_INIT_VIDEO) != 0)
            throw Error(std::string("there is no display to open a window on: ") + SDL_GetError());
        SDL_StopTextInput();
        outliveTerminal();
    }

    ~DesktopHost() override {
        windows.clear();
        SDL_Quit();
    }

    Clock& clock() override { return *this; }

    void openWindow(const Ref<Stage>& stage, const WindowOptions& options) override {
        const bool isMain = windows.empty();
        windows.push_back(
            std::make_unique<DesktopWindow>(stage, options, isMain ? nullptr : windows.front().get()));
        EventLoop::current().frameEnded.connect(*this,
                                                [window = windows.back().get()] { window->present(); });
    }

    void closeWindows() override {
        cancelCallbacks();
        windows.clear();
    }

    bool supportsUtilityWindows() const override { return true; }

    void openUrl(const std::string& url) override {
        if (SDL_OpenURL(url.c_str()) != 0)
            reportProblem(FileError(url, SDL_GetError()).what());
    }

    void setIdleMode(IdleMode mode) override {
        mode == IdleMode::KeepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }

    std::optional<std::vector<NetworkInterface>> networkInterfaces() const override {
        return systemNetworkInterfaces();
    }

private:
    double nowMs() const override { return readMs<std::chrono::steady_clock>() - startMs; }
    double epochMs() const override { return readMs<std::chrono::system_clock>(); }

    void waitUntil(double deadlineMs) override {
        SDL_Event event;
        const int timeoutMs = std::max(0, toInt(std::ceil(deadlineMs - nowMs())));
        bool arrived = SDL_WaitEventTimeout(&event, timeoutMs);
        for (; arrived && !EventLoop::current().hasQuit(); arrived = SDL_PollEvent(&event))
            CodeDomain::current().runEvent([&] { deliver(event); });
    }

    void deliver(const SDL_Event& event) {
        if (event.type == SDL_QUIT)
            return Application::current().close();
        if (event.type == SDL_WINDOWEVENT)
            followFocus(event.window);

        const auto window = std::ranges::find(windows, windowOf(event), &DesktopWindow::id);
        if (window != windows.end())
            (*window)->handle(event);
    }

    void followFocus(const SDL_WindowEvent& event) {
        if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            leaving.cancel();
            Application::current().setActive(true);
        } else if (event.event == SDL_WINDOWEVENT_FOCUS_LOST && !leaving.active()) {
            leaving = afterMs(*this, focusGapMs,
                              [] { Application::current().setActive(SDL_GetKeyboardFocus() != nullptr); });
        }
    }

    double startMs = readMs<std::chrono::steady_clock>();
    /// The main window comes first.
    std::vector<std::unique_ptr<DesktopWindow>> windows;
    Handle leaving;
};

} // namespace

std::unique_ptr<Host> makeDesktopHost() {
    return std::make_unique<DesktopHost>();
}

std::string programDirectory() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::string defaultStorageFolder(const std::string& applicationId) {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const std::string base = data && *data == '/' ? data : joinPath(home ? home : ".", ".local/share");
    return joinPath(base, "wyrmhollow/" + safeFileName(applicationId));
}

} // namespace platform
