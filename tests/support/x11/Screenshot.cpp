/*
 * Reads and steers an X display, over a connection that each function opens for itself and the
 * unique_ptr closes on every way out. ShootDisplay copies the root window's pixels and throws when
 * it can't, while FocusWindowNamed searches the root's direct children and gives false.
 */
#include "support/x11/Screenshot.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>
#include <stdexcept>

namespace heartwick
{

Screenshot ShootDisplay(const std::string& display)
{
    const std::unique_ptr<Display, int (*)(Display*)> connection(XOpenDisplay(display.c_str()), XCloseDisplay);
    if (!connection)
        throw std::runtime_error("The display can't be reached for a screenshot");
    const Window root = DefaultRootWindow(connection.get());
    XWindowAttributes size;
    XGetWindowAttributes(connection.get(), root, &size);
    XImage* const image = XGetImage(connection.get(), root, 0, 0, static_cast<unsigned>(size.width),
                                    static_cast<unsigned>(size.height), AllPlanes, ZPixmap);
    if (!image)
        throw std::runtime_error("The display gave no picture");
    Screenshot shot{size.width, size.height, {}};
    shot.Pixels.reserve(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height));
    // Row by row from the top, as Screenshot::At expects: in a picture 100 wide, x 5 and y 2 are
    // at index 205. The mask keeps the 24 colour bits.
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            shot.Pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y) & 0xFFFFFF));
    XDestroyImage(image);
    return shot;
}

bool FocusWindowNamed(const std::string& display, const std::string& name)
{
    const std::unique_ptr<Display, int (*)(Display*)> connection(XOpenDisplay(display.c_str()), XCloseDisplay);
    if (!connection)
        return false;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    XQueryTree(connection.get(), DefaultRootWindow(connection.get()), &root, &parent, &children, &count);
    // The library's message boxes name themselves only in the desktop's newer property.
    const Atom newerName = XInternAtom(connection.get(), "_NET_WM_NAME", False);
    const auto isNamed = [&](Window window, Atom property) {
        XTextProperty text{};
        if (!XGetTextProperty(connection.get(), window, &text, property) || !text.value)
            return false;
        // The length comes from nitems, and the whole title must match, not a part of it.
        const bool same = name == std::string(reinterpret_cast<const char*>(text.value), text.nitems);
        XFree(text.value);
        return same;
    };
    bool found = false;
    // Either property may carry the name, and the search ends at the first window that matches.
    for (unsigned i = 0; i < count && !found; ++i)
        if (isNamed(children[i], XA_WM_NAME) || isNamed(children[i], newerName))
        {
            found = true;
            XSetInputFocus(connection.get(), children[i], RevertToParent, CurrentTime);
        }
    if (children)
        XFree(children);
    // Xlib queues requests, so this waits until the server has handled the change of focus before
    // the function returns.
    XSync(connection.get(), False);
    return found;
}

} // namespace heartwick
