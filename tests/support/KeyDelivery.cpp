// Waiting for simulated keys to reach the program.

#include "support/KeyDelivery.h"

#include "support/EventLoop.h"

#include <wx/event.h>

namespace
{
// Far longer than a loaded machine takes to hand a key over, so that only a
// key that the program never gets runs out of it.
constexpr int deliveryTimeoutMs = 10000;

bool IsModifierKey(int keyCode)
{
    return keyCode == WXK_SHIFT || keyCode == WXK_CONTROL || keyCode == WXK_ALT ||
           keyCode == WXK_RAW_CONTROL;
}
}

KeyDelivery::KeyDelivery()
{
    wxEvtHandler::AddFilter(this);
}

KeyDelivery::~KeyDelivery()
{
    wxEvtHandler::RemoveFilter(this);
}

bool KeyDelivery::Send(const std::function<void()>& send, int presses)
{
    const int target = m_keysUp + presses;
    send();
    return RunEventLoopUntil([&] { return m_keysUp >= target; }, deliveryTimeoutMs);
}

int KeyDelivery::FilterEvent(wxEvent& event)
{
    if (event.GetEventType() == wxEVT_KEY_UP &&
        !IsModifierKey(static_cast<wxKeyEvent&>(event).GetKeyCode()))
        ++m_keysUp;
    return Event_Skip;
}
