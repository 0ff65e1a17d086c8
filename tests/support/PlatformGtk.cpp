// The tests' platform answers on Linux: GTK for where a tool is and for the
// close button, Xlib for another process's window, the process's status for memory.

#include "support/Platform.h"

#include <wx/toolbar.h>
#include <wx/toplevel.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

namespace
{
long WindowPid(Display* display, Window window)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), 0, 1, False,
                           XA_CARDINAL, &type, &format, &count, &remaining, &data) == Success &&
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

const Platform::Kind Platform::current = Platform::Kind::Linux;
const int Platform::menuKey = WXK_MENU;

wxPoint Platform::ToolCentreOnScreen(wxToolBar* toolBar, int toolId)
{
    const int position = toolBar->GetToolPos(toolId);
    if (position == wxNOT_FOUND)
        return wxDefaultPosition;
    // The toolkit can't tell where a tool is on GTK, so ask GTK itself; the
    // toolbar's widget is a box around the GtkToolbar.
    GtkWidget* box = toolBar->GetHandle();
    GtkWidget* gtkToolBar = GTK_IS_TOOLBAR(box) ? box : gtk_bin_get_child(GTK_BIN(box));
    GtkToolItem* item = gtk_toolbar_get_nth_item(GTK_TOOLBAR(gtkToolBar), position);
    if (!item)
        return wxDefaultPosition;
    GtkWidget* widget = GTK_WIDGET(item);
    GtkWidget* top = gtk_widget_get_toplevel(widget);
    int x = 0, y = 0, originX = 0, originY = 0;
    gtk_widget_translate_coordinates(widget, top, gtk_widget_get_allocated_width(widget) / 2,
                                     gtk_widget_get_allocated_height(widget) / 2, &x, &y);
    gdk_window_get_origin(gtk_widget_get_window(top), &originX, &originY);
    return wxPoint(originX + x, originY + y);
}

void Platform::RequestClose(wxTopLevelWindow* window)
{
    // What GTK does when the window manager passes on a click on the close button.
    gtk_window_close(GTK_WINDOW(window->GetHandle()));
}

bool Platform::RequestWindowClose(long pid, const wxString& titlePrefix)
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
        event.xclient.data.l[0] =
            static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        sent = XSendEvent(display, children[i], False, NoEventMask, &event) != 0;
    }
    if (children)
        XFree(children);
    XFlush(display);
    return sent;
}

namespace
{
void ClickButton(unsigned button)
{
    Display* display = gdk_x11_get_default_xdisplay();
    XTestFakeButtonEvent(display, button, True, CurrentTime);
    XTestFakeButtonEvent(display, button, False, CurrentTime);
    XFlush(display);
}
}

void Platform::ClickSideButton(bool back)
{
    // X numbers the side buttons 8 (back) and 9 (forward).
    ClickButton(back ? 8 : 9);
}

void Platform::TurnWheel(int notches)
{
    // Each notch is a click of button 4 (away) or 5 (towards).
    for (int i = 0; i < (notches < 0 ? -notches : notches); ++i)
        ClickButton(notches > 0 ? 4 : 5);
}

double Platform::PeakMemoryMiB()
{
    // The high-water mark of the resident set, in KiB, which ResetPeakMemory
    // sets back (unlike getrusage's figure).
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.compare(0, 6, "VmHWM:") == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

void Platform::ResetPeakMemory()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

void Platform::EndProcess(int status)
{
    std::exit(status);
}
