// The Linux side of the platform's windows: GTK's window made at the size
// the toolkit gives it.

#include "platform/Platform.h"

#include <wx/toplevel.h>

#include <gtk/gtk.h>

void Platform::PrepareFirstShow(wxTopLevelWindow& window)
{
    GtkWidget* widget = window.GetHandle();
    if (!widget || gtk_widget_get_realized(widget))
        return;
    // A window that was never laid out has the allocation 1 x 1; wxGTK
    // (3.2.2's toplevel.cpp, wxTopLevelWindowGTK::Show) makes the window from
    // an allocation of 2 x 1 in its place when it waits for the frame's size,
    // which GTK then lays the widgets out at. Given the window's size, GTK
    // makes the window at that size, lays the widgets out there, and moves to
    // the size the window manager leaves once it answers.
    GtkAllocation allocation;
    gtk_widget_get_allocation(widget, &allocation);
    if (allocation.width > 1 || allocation.height > 1)
        return;
    const wxSize size = window.GetSize();
    allocation.x = 0;
    allocation.y = 0;
    allocation.width = size.x;
    allocation.height = size.y;
    gtk_widget_set_allocation(widget, &allocation);
}
