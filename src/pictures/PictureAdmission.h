// What a picture's bytes must pass before the view may decode them: the
// bound on pixels that its headers declare, and for GIF a decoding by giflib,
// whose own writing of the picture the view then gets in place of the
// author's bytes.
#pragma once

#include <wx/string.h>

#include <string>

class PictureAdmission
{
public:
    // Whether bytes may be handed to the view as a picture, after putting
    // them in the form the view decodes; when not, logs why, naming location.
    static bool Admit(std::string& bytes, const wxString& location);
};
