// The fixture of the tests that run the viewer: each test gets a fresh
// working folder for its document package, the program's real start-up, and
// real mouse and keyboard input through the X server.
#pragma once

#include "support/DialogCatcher.h"
#include "support/KeyDelivery.h"
#include "support/LogCapture.h"
#include "support/TestPackage.h"
#include "support/WxPrinters.h"

#include <gtest/gtest.h>

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <functional>

class MyFrame;
class wxHtmlWindow;

class ViewerTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the package as foliobox.bin in the working folder.
    void WritePackage(const TestPackage& package);

    // Runs the program's start-up (MyApp::OnInit) and lets the event loop
    // settle, so that what was logged during start-up has been handled.
    void StartViewer();

    MyFrame* Frame() const;
    wxHtmlWindow* View() const;
    wxString Title() const;
    wxString Status() const;
    // The location of the page shown, e.g. "foliobox.bin#zip:main.htm".
    wxString OpenedPage() const;

    // Real input. Each returns once the event loop has handled it: after the
    // shown page changed, a message box or a log message came, the main
    // window closed, or a short while.
    void ClickLink(const wxString& href);
    // Rests the pointer on the link, as a reader does before clicking.
    void PointAtLink(const wxString& href);
    void ClickTool(int toolId);
    // Gives the view the focus, then presses the key.
    void PressKey(int keyCode, int modifiers);
    // Runs send, which queues keys through wxUIActionSimulator to whatever
    // has the focus, and returns once the program has had presses keys
    // (modifier keys aside) come back up, and what they set off has run.
    void SendKeys(const std::function<void()>& send, int presses = 1);
    // Sends the command that a menu item sends, as the menu bar does.
    void ChooseMenuItem(int id);

    // Does action, then lets the event loop run until the reader would see
    // its effect (as above) or ms passed.
    void React(const std::function<void()>& action, int ms = 1500);

    wxString m_folder;
    LogCapture* m_log = nullptr;
    DialogCatcher m_dialogs;
    KeyDelivery m_keys;

private:
    // Where the middle of the first word of a link to href is on the screen.
    wxPoint LinkOnScreen(const wxString& href) const;

    wxString m_previousFolder;
};
