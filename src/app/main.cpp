// The program's entry: the toolkit's standard one, creating the one MyApp.

#include "app/MyApp.h"

wxIMPLEMENT_APP(MyApp);
