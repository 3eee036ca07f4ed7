// Pictures from files: images of the common formats for picture controls, window icons and
// button glyphs.
#pragma once

#include <string>

#include "platform/Bitmap.h"

namespace plat {

class Button;
class Form;

// Reads a picture file (BMP, JPEG, PNG, ICO, GIF) into a bitmap. False, with the bitmap
// unchanged, when the file is missing, not a picture or unreasonably large.
bool LoadPictureFile(const std::string& path, Bitmap& bitmap);

// Sets a window's icon from an icon or picture file; false (icon unchanged) when the file does
// not hold a picture.
bool SetFormIcon(Form& form, const std::string& path);
bool FormHasIcon(const Form& form);

// The picture a button shows beside its caption.
void SetButtonGlyph(Button& button, const Bitmap& glyph);
bool ButtonHasGlyph(const Button& button);

}  // namespace plat
