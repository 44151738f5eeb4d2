#include "tests/xvfb/x_window.h"

#include <X11/Xlib.h>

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
            if (name == windowName) found = children[i];
            XFree(windowName);
        }
        if (found == 0) found = findWindow(display, children[i], name);
    }
    if (children != nullptr) XFree(children);
    return found;
}

}  // namespace

bool resizeWindow(const std::string& displayName, const std::string& name, int width, int height) {
    Display* display = XOpenDisplay(displayName.c_str());
    if (display == nullptr) return false;
    const Window window = findWindow(display, DefaultRootWindow(display), name);
    if (window != 0) {
        XMoveResizeWindow(display, window, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height));
        XSync(display, False);
    }
    XCloseDisplay(display);
    return window != 0;
}
