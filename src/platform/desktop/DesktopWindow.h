#pragma once

#include "platform/Host.h"
#include "platform/desktop/DesktopInput.h"
#include "platform/display/Window.h"

struct SDL_Cursor;
struct SDL_Window;
struct SDL_WindowEvent;

namespace platform {

/// Shows one stage, and feeds it what happens in its window.
class DesktopWindow final : public Window {
public:
    /// A utility window opens beside the main one, and its stage outlives its closing.
    DesktopWindow(Ref<Stage> stage, const WindowOptions& options, const DesktopWindow* mainWindow);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    std::uint32_t id() const;
    void handle(const SDL_Event& event);
    /// Draws what has changed since the last time; nothing while the window cannot be seen.
    void present();

    void setCursor(Cursor cursor) override;
    void setFullScreen(bool fullScreen) override;
    void setTextInput(bool enabled) override;
    void raise() override;
    void resize(Size pixels) override;

private:
    void handleWindowEvent(const SDL_WindowEvent& event);
    void close();
    void followSize();
    void draw(const std::vector<Rect>& areas);

    Ref<Stage> stage;
    InputRouter router;
    DesktopInput input;
    bool isMain;
    /// Null once it is closed.
    SDL_Window* window;
    SDL_Cursor* cursorImage = nullptr;
    Cursor shownCursor = Cursor::Arrow;
    bool exposed = false;
};

} // namespace platform
