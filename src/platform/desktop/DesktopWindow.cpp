/*
 * Ties an SDL window to a stage. Input events go through `DesktopInput` to the router, while
 * window events update the size, the exposure flag or the hover, or close something. Drawing waits
 * for `present`, which takes the stage's damaged areas, renders them into the window's surface and
 * shows those rectangles. After closing, the window pointer is null, and `handle` and `present` do
 * nothing.
 */
#include "platform/desktop/DesktopWindow.h"

#include "platform/Application.h"
#include "platform/base/Error.h"
#include "platform/base/NativeHandle.h"
#include "platform/base/Numbers.h"
#include "platform/graphics/Canvas.h"

#include <SDL.h>

namespace platform {
namespace {

constexpr int smallestSide = 160;

SDL_Rect toSdl(const Rect& rect) {
    return {toInt(rect.x), toInt(rect.y), toInt(rect.width), toInt(rect.height)};
}

/// As large as authored, or as much smaller as the screen demands.
Size fittingScreen(Size size) {
    constexpr int frameAllowance = 56;
    SDL_Rect screen;
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0)
        return size;
    // The 1.0 keeps a window from growing. A size of 1000 by 1000 on a usable area of 1366 by 768
    // gets the factor (768 - 56) / 1000 = 0.712 and becomes 712 by 712.
    const double factor = std::min({1.0, screen.w / size.width, (screen.h - frameAllowance) / size.height});
    return {roundHalfUp(size.width * factor), roundHalfUp(size.height * factor)};
}

SDL_Window* createWindow(const WindowOptions& options, SDL_Window* neighbour) {
    constexpr int gap = 12;
    const SDL_Rect size = toSdl(Rect::of(options.resizable ? fittingScreen(options.size) : options.size));
    SDL_Point corner{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED};
    if (neighbour) {
        SDL_GetWindowPosition(neighbour, &corner.x, &corner.y);
        // Places it left of the neighbour: with that at x 500, a width of 300 gives 188. Where
        // there is too little room it starts at 0 and may overlap.
        corner.x = std::max(0, corner.x - size.w - gap);
    }

    const Uint32 flags =
        (options.resizable ? SDL_WINDOW_RESIZABLE : 0) | (neighbour ? SDL_WINDOW_UTILITY : 0);
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), corner.x, corner.y, size.w, size.h, flags);
    if (!window)
        throw Error(std::string("a window cannot be opened: ") + SDL_GetError());
    // The minimum never exceeds the opening size, so a window 120 wide is not forced up to 160.
    if (options.resizable)
        SDL_SetWindowMinimumSize(window, std::min(smallestSide, size.w), std::min(smallestSide, size.h));
    return window;
}

bool holdsPlainRgb(const SDL_Surface& surface) {
    return surface.format->format == SDL_PIXELFORMAT_RGB888;
}

} // namespace

DesktopWindow::DesktopWindow(Ref<Stage> shown, const WindowOptions& options, const DesktopWindow* mainWindow)
    : stage(std::move(shown)), router(*stage, [] { Application::current().close(); }), input(router),
      isMain(!mainWindow), window(createWindow(options, mainWindow ? mainWindow->window : nullptr)) {
    // Attached only once the window exists: if `createWindow` throws, the stage is left without a
    // pointer to a half-built object.
    stage->attachWindow(this);
    followSize();
}

DesktopWindow::~DesktopWindow() {
    // May be the second call, after the user closed a utility window; the null check in `close`
    // makes that harmless.
    close();
    SDL_FreeCursor(cursorImage);
}

// Hiding would not do: the library then asks X11 about a frame that the window manager is destroying, and
// the error ends the program.
void DesktopWindow::close() {
    stage->attachWindow(nullptr);
    if (window)
        SDL_DestroyWindow(std::exchange(window, nullptr));
}

std::uint32_t DesktopWindow::id() const {
    // SDL gives 0 for a null window, and real ids start at 1, so a closed window no longer matches
    // events meant for others.
    return SDL_GetWindowID(window);
}

void DesktopWindow::handle(const SDL_Event& event) {
    if (!window)
        return;
    if (event.type == SDL_WINDOWEVENT)
        handleWindowEvent(event.window);
    else
        input.handle(event, stage->windowSize());
}

void DesktopWindow::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // SDL sends this event for changes made by the program as well as by the user, so `resize`
        // and `setFullScreen` need not tell the stage themselves.
        followSize();
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        exposed = true;
        break;
    case SDL_WINDOWEVENT_LEAVE:
        router.pointerLeft();
        break;
    case SDL_WINDOWEVENT_CLOSE:
        // Closing the main window only asks the application to close; its own window stays until
        // the host destroys it.
        isMain ? Application::current().close() : close();
        break;
    default:
        break;
    }
}

void DesktopWindow::followSize() {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    stage->setWindowSize({double(width), double(height)});
}

void DesktopWindow::present() {
    // Returns before the damage is taken, so it stays with the stage until the window can be seen
    // again.
    if (!window || SDL_GetWindowFlags(window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED))
        return;
    const std::vector<Rect> areas = stage->takeDamage();
    if (!areas.empty()) {
        draw(areas);
        // The drawing may have changed what lies under a pointer that has not moved.
        router.refreshHover();
    }
    // The surface still holds the earlier picture, so an uncovered window is shown again without
    // rendering the stage.
    if (std::exchange(exposed, false) && SDL_GetWindowSurface(window))
        SDL_UpdateWindowSurface(window);
}

void DesktopWindow::draw(const std::vector<Rect>& areas) {
    // Fetched for each drawing, because a change of the window's size invalidates the previous
    // surface.
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface)
        return;
    // The rare screen with another pixel format is drawn through a copy.
    const NativeHandle<SDL_Surface, SDL_FreeSurface> copy(
        holdsPlainRgb(*surface)
            ? nullptr
            : SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, SDL_PIXELFORMAT_RGB888));
    // If the copy could not be created, this is the window's own surface again, and the format
    // test below gives up.
    SDL_Surface* target = copy ? copy.get() : surface;
    if (!holdsPlainRgb(*target))
        return;
    Canvas canvas(target->pixels, target->w, target->h, target->pitch);
    stage->render(canvas, areas);

    std::vector<SDL_Rect> rects;
    for (const Rect& area : areas) {
        // A separate copy, because `SDL_BlitSurface` overwrites its destination rectangle with the
        // clipped one, while `rects` is still needed for the update.
        SDL_Rect rect = rects.emplace_back(toSdl(area));
        if (copy)
            SDL_BlitSurface(copy.get(), &rects.back(), surface, &rect);
    }
    SDL_UpdateWindowSurfaceRects(window, rects.data(), static_cast<int>(rects.size()));
}

void DesktopWindow::setCursor(Cursor cursor) {
    // Indexed by the value of `Cursor`, so the two orders have to agree.
    constexpr std::array images{SDL_SYSTEM_CURSOR_ARROW, SDL_SYSTEM_CURSOR_HAND, SDL_SYSTEM_CURSOR_IBEAM};
    if (std::exchange(shownCursor, cursor) == cursor)
        return;
    SDL_Cursor* previous =
        std::exchange(cursorImage, SDL_CreateSystemCursor(images[static_cast<std::size_t>(cursor)]));
    // The new cursor is set before the old one is freed, since freeing the one in use makes SDL
    // fall back to its default.
    SDL_SetCursor(cursorImage);
    SDL_FreeCursor(previous);
}

void DesktopWindow::setFullScreen(bool fullScreen) {
    SDL_SetWindowFullscreen(window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void DesktopWindow::setTextInput(bool enabled) {
    // SDL 2 keeps this state for the whole program, not for each window.
    enabled ? SDL_StartTextInput() : SDL_StopTextInput();
}

void DesktopWindow::raise() {
    SDL_RaiseWindow(window);
}

void DesktopWindow::resize(Size pixels) {
    SDL_SetWindowSize(window, toInt(pixels.width), toInt(pixels.height));
}

} // namespace platform
