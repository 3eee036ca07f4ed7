// The "Rename Files / Directories" dialog: a new name for a host file, a radiometer-PC file or
// directory, or the name of a new radiometer-PC subdirectory, handed to the file manager.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/LazyForm.h"

class TRenFile : public plat::Form {
  public:
    TRenFile();

    plat::Edit RenEdit{this};
    plat::Button RenBut{this, "Rename"};
    plat::Button CancelBut{this, "Cancel"};
    // 1 host file, 2 radiometer-PC file, 3 radiometer-PC directory, 4 new radiometer-PC subdirectory.
    std::int32_t RenMode = 1;
    std::string RadFilePath;  // mode 2: the file to rename
};

extern plat::Lazy_Form<TRenFile> RenFile;
