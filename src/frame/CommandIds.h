// The twelve command identifiers of the main window: one for each menu item
// and one for each toolbar tool. The tool of a command has its own identifier,
// next to its menu item's, and both reach the same handler.
#pragma once

enum CommandId
{
    ID_MENU_QUIT = 5006,
    ID_TOOL_QUIT = 5007,
    ID_MENU_HOME = 5008,
    ID_TOOL_HOME = 5009,
    ID_MENU_BACK = 5010,
    ID_TOOL_BACK = 5011,
    ID_MENU_FORWARD = 5012,
    ID_TOOL_FORWARD = 5013,
    ID_MENU_CONTENTS = 5014,
    ID_TOOL_CONTENTS = 5015,
    // The About pair is the other way round: the tool comes first.
    ID_TOOL_ABOUT = 5016,
    ID_MENU_ABOUT = 5017
};
