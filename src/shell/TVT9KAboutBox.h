// The about box, also shown as the splash window while the program starts.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Controls.h"
#include "platform/Form.h"

class TVT9KAboutBox : public plat::Form {
  public:
    TVT9KAboutBox();

    // Adapts pictures and texts to the edition found in the current directory.
    void Apply_Edition();
    // The next line of the edition file being read.
    std::string get_new_line();
    void FormClose(plat::CloseAction& action);

    plat::Panel Panel1;
    plat::Label ProductName;
    plat::Label Version;
    plat::Label Footer;
    plat::Label Comments;
    plat::Label QWV;
    // Label1 .. Label17 (index 0 unused).
    std::array<std::unique_ptr<plat::Label>, 18> Label;
    plat::Label Label18;
    plat::Label Label19;
    plat::Image Image4;
    plat::Image Pic1, Pic2, Pic3, Pic4;
    plat::Image FullPic;

    // The edition whose marker file was found (0 none).
    std::int32_t EditionFound = 0;

  private:
    int editionHandle_ = -1;
};

extern TVT9KAboutBox* VT9KAboutBox;
