// The application object: prepares the toolkit, shows the splash picture and
// builds the main window with its toolbar.
#pragma once

#include <wx/app.h>

class MyApp : public wxApp
{
public:
    MyApp();

    bool OnInit() override;
};

wxDECLARE_APP(MyApp);
