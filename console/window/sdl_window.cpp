#include "console/window/sdl_window.h"

#include <algorithm>
#include <cstdlib>
#include <linux/vt.h>
#include <optional>
#include <sys/ioctl.h>
#include <unistd.h>

#include "console/graphics/canvas_placement.h"
#include "console/graphics/graph.h"
#include "console/graphics/palette.h"
#include "console/window/display_loss.h"
#include "console/window/open_watchdog.h"
#include "console/window/quiet_output.h"
#include "console/window/sdl_library.h"
#include "console/window/window_keys.h"

namespace {

constexpr const char* WINDOW_TITLE = "sectorplan - zijaanzicht";
// A display that has given no window by then counts as one that cannot be opened.
constexpr std::chrono::seconds OPEN_TIME_LIMIT{10};

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// A Linux virtual console answers the question which console is active; a terminal emulator or
// a remote login does not.
bool inputIsLinuxConsole() {
    vt_stat state{};
    return isatty(STDIN_FILENO) && ioctl(STDIN_FILENO, VT_GETSTATE, &state) == 0;
}

struct Hint {
    const char* name;
    const char* value;
};

// Set before every driver is tried; SDL forgets its hints when it quits.
constexpr Hint COMMON_HINTS[] = {
    // The console's own signal handlers stay in place; SDL's would make Ctrl-C a quit event.
    {SDL_HINT_NO_SIGNAL_HANDLERS, "1"},
    // A drawing that waits for a key is no reason to keep the screen saver away.
    {SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1"},
};

// The displays the window may open on, in the order tried, each with what its window needs.
struct VideoDriver {
    const char* name;   // SDL's name for it
    bool (*offered)();  // whether the user's display is of this kind
    Hint hints[1];
};

constexpr VideoDriver VIDEO_DRIVERS[] = {
    // X11 takes the window's pixels straight in shared memory; SDL's default there, an OpenGL
    // renderer behind the surface, would load Mesa and its threads before the first frame.
    {"x11", [] { return isSet("DISPLAY"); }, {{SDL_HINT_FRAMEBUFFER_ACCELERATION, "0"}}},
    // Wayland and KMS have no frame of their own: without SDL's renderer behind the surface
    // there is nothing to draw on, and the compositor never maps the window.
    {"wayland", [] { return isSet("WAYLAND_DISPLAY"); }, {{SDL_HINT_FRAMEBUFFER_ACCELERATION, "1"}}},
    // The Linux console's display only when the user sits at it, so that a run from a remote
    // terminal never takes over that screen.
    {"kmsdrm", inputIsLinuxConsole, {{SDL_HINT_FRAMEBUFFER_ACCELERATION, "1"}}},
};

// The window's picture, zero at start.
Canvas windowCanvas;

class WindowDevice : public CanvasDevice {
public:
    WindowDevice() : CanvasDevice(windowCanvas) {}
    int open() override;
    void line(int x1, int y1, int x2, int y2) override;
    void text(int x, int y, std::string_view text) override;
    void close() override;
    int waitForKey(int timeoutMs) override;

private:
    bool openOn(const VideoDriver& driver);
    int keyOf(const SDL_Event& event);
    bool present();

    const SdlLibrary* sdl_ = nullptr;
    SDL_Window* window_ = nullptr;
    std::optional<QuietOutput> quiet_;  // from the opening to the closing
    bool changed_ = true;               // drawn into since it was last shown
};

WindowDevice theWindow;

int WindowDevice::open() {
    CanvasDevice::open();
    changed_ = true;
    // SDL and the libraries it loads (Xlib, Mesa, libdecor, ...) may talk at any time while the
    // window lives, not only while it opens; the console's own texts use descriptors of its own.
    quiet_.emplace();
    sdl_ = loadSdlLibrary();
    if (sdl_ != nullptr) {
        const OpenWatchdog watchdog(OPEN_TIME_LIMIT);
        for (const VideoDriver& driver : VIDEO_DRIVERS) {
            if (driver.offered() && openOn(driver)) {
                sdl_->StartTextInput();
                return GROK;
            }
        }
    }
    quiet_.reset();
    return sdl_ == nullptr ? GRFILENOTFOUND : GRNOTDETECTED;
}

// The window counts as open once its first frame (the black canvas) is on its way: a driver
// that gives no surface to draw on would show nothing, and the next one is tried.
bool WindowDevice::openOn(const VideoDriver& driver) {
    for (const Hint& hint : COMMON_HINTS) sdl_->SetHintWithPriority(hint.name, hint.value, SDL_HINT_OVERRIDE);
    for (const Hint& hint : driver.hints) sdl_->SetHintWithPriority(hint.name, hint.value, SDL_HINT_OVERRIDE);
    sdl_->SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver.name, SDL_HINT_OVERRIDE);
    if (sdl_->InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    window_ = sdl_->CreateWindow(WINDOW_TITLE, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, SCREEN_WIDTH,
                                 SCREEN_HEIGHT, SDL_WINDOW_RESIZABLE);
    if (window_ != nullptr) {
        watchDisplayOf(*sdl_, window_);
        if (present()) return true;
        sdl_->DestroyWindow(window_);
        window_ = nullptr;
    }
    sdl_->QuitSubSystem(SDL_INIT_VIDEO);
    return false;
}

void WindowDevice::line(int x1, int y1, int x2, int y2) {
    CanvasDevice::line(x1, y1, x2, y2);
    changed_ = true;
}

void WindowDevice::text(int x, int y, std::string_view text) {
    CanvasDevice::text(x, y, text);
    changed_ = true;
}

void WindowDevice::close() {
    sdl_->DestroyWindow(window_);
    window_ = nullptr;
    sdl_->QuitSubSystem(SDL_INIT_VIDEO);
    sdl_->Quit();
    quiet_.reset();
}

// The canvas, placed in the window, on black; false when the window has nothing to draw on.
bool WindowDevice::present() {
    changed_ = false;
    SDL_Surface* surface = sdl_->GetWindowSurface(window_);
    if (surface == nullptr) return false;
    const auto [scale, left, top] = placeCanvas(surface->w, surface->h);
    Uint32 colours[PALETTE_SIZE];
    for (int i = 0; i < PALETTE_SIZE; ++i) {
        const Rgb rgb = paletteColour(i);
        colours[i] = sdl_->MapRGB(surface->format, rgb.r, rgb.g, rgb.b);
    }
    sdl_->FillRect(surface, nullptr, colours[BLACK]);
    const int width = std::min(SCREEN_WIDTH * scale, surface->w - left);
    const int height = std::min(SCREEN_HEIGHT * scale, surface->h - top);
    if (surface->format->BytesPerPixel == 4 && sdl_->LockSurface(surface) == 0) {
        for (int y = 0; y < height; ++y) {
            auto* row =
                reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + (top + y) * surface->pitch) + left;
            const std::uint8_t* source = canvas_.pixel[y / scale];
            for (int x = 0; x < width; ++x) row[x] = colours[source[x / scale]];
        }
        sdl_->UnlockSurface(surface);
    } else {
        // Any other pixel format: one rectangle a lit pixel, slow but correct.
        for (int y = 0; y < SCREEN_HEIGHT; ++y) {
            for (int x = 0; x < SCREEN_WIDTH; ++x) {
                if (canvas_.pixel[y][x] == BLACK) continue;
                SDL_Rect cell{left + x * scale, top + y * scale, scale, scale};
                sdl_->FillRect(surface, &cell, colours[canvas_.pixel[y][x]]);
            }
        }
    }
    return sdl_->UpdateWindowSurface(window_) == 0;
}

// The key an event stands for, or NOT_A_KEY; the window is repainted when the system asks.
int WindowDevice::keyOf(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: endRunIfDisplayLost(*sdl_, window_); return WINDOW_CLOSED_KEY;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE: return WINDOW_CLOSED_KEY;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: present(); return NOT_A_KEY;
        default: return NOT_A_KEY;
        }
    case SDL_KEYDOWN:
        return keyFromKeyDown(event.key.keysym.scancode, event.key.keysym.sym, (event.key.keysym.mod & KMOD_CTRL) != 0);
    case SDL_TEXTINPUT: return keyFromText(event.text.text);
    default: return NOT_A_KEY;
    }
}

// The canvas is shown when the wait begins, and again whenever the system asks while it waits.
int WindowDevice::waitForKey(int timeoutMs) {
    if (changed_) present();
    SDL_Event event;
    while (sdl_->PollEvent(&event)) {
        const int key = keyOf(event);
        if (key != NOT_A_KEY) return key;
    }
    if (sdl_->WaitEventTimeout(&event, timeoutMs)) {
        const int key = keyOf(event);
        if (key != NOT_A_KEY) return key;
    }
    return BYTE_TIMEOUT;
}

}  // namespace

GraphicsDevice& windowDevice() { return theWindow; }
