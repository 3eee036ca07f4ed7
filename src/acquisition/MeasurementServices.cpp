#include "acquisition/MeasurementServices.h"

#include "files/Files.h"
#include "shell/TForm1.h"

namespace acquisition {

void Store_Temporary_Files() {
    if (!Form1) return;
    for (std::size_t type = 0; type < Form1->ProductActive.size(); ++type)
        if (Form1->ProductActive[type]) FileStore.Rename_TMP_Files(static_cast<int>(type));
}

}  // namespace acquisition
