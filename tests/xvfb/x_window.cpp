/*
 * Finds a window by its name on a given X display and acts on it as a window manager or a keyboard
 * would. Each public function passes a lambda to withWindow, which opens a connection, searches
 * the tree from the root window, runs the lambda and closes the connection, so no state lasts
 * between calls. A true result means the window was found, not that its program has reacted.
 */
#include "tests/xvfb/x_window.h"

#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace {

// The first window below `parent` whose name is `name`, searched depth first.
Window findWindow(Display* display, Window parent, const std::string& name) {
    Window root, parentOfParent, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, parent, &root, &parentOfParent, &children, &count)) return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && found == 0; ++i) {
        char* windowName = nullptr;
        if (XFetchName(display, children[i], &windowName) && windowName != nullptr) {
            // A child's own name is tested before its subtree, and the first match ends the
            // search; `parent` itself is never compared.
            if (name == windowName) found = children[i];
            XFree(windowName);
        }
        if (found == 0) found = findWindow(display, children[i], name);
    }
    if (children != nullptr) XFree(children);
    return found;
}

// Runs the action on the window of that name on a connection of its own.
template <typename Action>
bool withWindow(const std::string& displayName, const std::string& name, Action action) {
    Display* display = XOpenDisplay(displayName.c_str());
    if (display == nullptr) return false;
    const Window window = findWindow(display, DefaultRootWindow(display), name);
    if (window != 0) {
        action(display, window);
        // Waits until the server has processed the action's requests; the receiving program may
        // still have the event in its queue.
        XSync(display, False);
    }
    XCloseDisplay(display);
    return window != 0;
}

}  // namespace

bool closeWindow(const std::string& displayName, const std::string& name) {
    return withWindow(displayName, name, [](Display* display, Window window) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        // Format 32 means the data travels as longs, so the atom goes in data.l[0].
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        // With an empty event mask the event goes to the client that created the window, whatever
        // events it selected.
        XSendEvent(display, window, False, NoEventMask, &event);
    });
}

bool typeInWindow(const std::string& displayName, const std::string& name, unsigned long keysym, Held held) {
    return withWindow(displayName, name, [&](Display* display, Window window) {
        // The window must be viewable by now, or the server answers with a BadMatch error.
        XSetInputFocus(display, window, RevertToParent, CurrentTime);
        XEvent event{};
        event.xkey.display = display;
        event.xkey.window = window;
        event.xkey.root = DefaultRootWindow(display);
        event.xkey.same_screen = True;
        event.xkey.time = CurrentTime;
        auto send = [&](int type, unsigned long symbol, unsigned state) {
            event.type = type;
            event.xkey.keycode = XKeysymToKeycode(display, symbol);
            event.xkey.state = state;
            XSendEvent(display, window, True, type == KeyPress ? KeyPressMask : KeyReleaseMask, &event);
        };
        // The modifier key goes down first, as on a keyboard: the window keeps its own account
        // of which modifiers are held.
        const unsigned long modifier = held == Held::SHIFT ? XK_Shift_L : XK_Control_L;
        const unsigned state = held == Held::SHIFT ? ShiftMask : held == Held::CTRL ? ControlMask : 0;
        // X reports the modifiers held just before an event. For SHIFT the four events thus carry
        // state 0, ShiftMask, ShiftMask, ShiftMask: the press of Shift does not yet count itself,
        // its release still does.
        if (held != Held::NOTHING) send(KeyPress, modifier, 0);
        send(KeyPress, keysym, state);
        send(KeyRelease, keysym, state);
        if (held != Held::NOTHING) send(KeyRelease, modifier, state);
    });
}

bool resizeWindow(const std::string& displayName, const std::string& name, int width, int height) {
    return withWindow(displayName, name, [&](Display* display, Window window) {
        // Both sizes must be above zero, since X rejects a zero and the cast turns a negative into
        // a huge number.
        XMoveResizeWindow(display, window, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height));
    });
}
