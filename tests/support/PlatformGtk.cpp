// Finds another process's window on the X server and sends it the close
// request that window managers send.

#include "support/WindowManagerRequest.h"

#include <gdk/gdkx.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace
{
long WindowPid(Display* display, Window window)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), 0, 1,
                           False, XA_CARDINAL, &type, &format, &count, &remaining,
                           &data) == Success &&
        data && count == 1 && format == 32)
        pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    if (data)
        XFree(data);
    return pid;
}

wxString WindowTitle(Display* display, Window window)
{
    XTextProperty name;
    wxString title;
    if (XGetWMName(display, window, &name) && name.value)
    {
        title = wxString::FromUTF8(reinterpret_cast<const char*>(name.value), name.nitems);
        XFree(name.value);
    }
    return title;
}
}

bool RequestWindowClose(long pid, const wxString& titlePrefix)
{
    Display* display = gdk_x11_get_default_xdisplay();
    Window root = DefaultRootWindow(display), parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, root, &root, &parent, &children, &count))
        return false;
    bool sent = false;
    for (unsigned i = 0; i < count && !sent; ++i)
    {
        if (WindowPid(display, children[i]) != pid ||
            !WindowTitle(display, children[i]).StartsWith(titlePrefix))
            continue;
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = children[i];
        event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        sent = XSendEvent(display, children[i], False, NoEventMask, &event) != 0;
    }
    if (children)
        XFree(children);
    XFlush(display);
    return sent;
}
