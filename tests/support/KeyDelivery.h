// Keys sent through the toolkit's input simulator, waited for until the
// program has taken them in.
//
// The simulator only queues a key with the system (SendInput on Windows, the
// XTest extension on X11) and returns; the program gets it when its event
// loop next reads the queue. Under load, Wine hands a key over much later
// than a fixed pause allows, so a test that paused and sent the next key saw
// one press run into the next: a Tab that seemed lost, then two at once, or
// Shift held over from a later press. Waiting for the key to come back up is
// a condition that holds once the press is handled in full.
#pragma once

#include <wx/eventfilter.h>

#include <functional>

class KeyDelivery : public wxEventFilter
{
public:
    KeyDelivery();
    ~KeyDelivery() override;

    // Runs send, which queues keys through wxUIActionSimulator, then the
    // event loop until presses keys (modifier keys aside) have come back up
    // in a window of the program. Returns false if they didn't in time.
    bool Send(const std::function<void()>& send, int presses = 1);

    int FilterEvent(wxEvent& event) override;

private:
    int m_keysUp = 0;
};
