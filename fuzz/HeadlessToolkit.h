// Starting the toolkit for the fuzz targets, which run where there is no
// display: the toolkit's base and its picture, font and HTML code work
// without one, but its GTK port asks the display for the theme's colours and
// fonts and for stock icons.
#pragma once

// Starts the toolkit without a display, once per process.
void StartHeadlessToolkit(int* argc, char*** argv);
