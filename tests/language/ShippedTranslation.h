// A shipped translation file put where the program looks for it, for the tests that switch the
// windows to a shipped language.
#pragma once

#include <string>

#include "platform/Files.h"
#include "support/TempDir.h"

namespace testsupport {

inline void Install_Shipped_Translation(const std::string& folder) {
    const std::string dir = ProgramDir() + "Translation/" + folder + "/";
    plat::fs::ForceDirectories(dir);
    const std::string name = "TranslationData_" + folder + ".TXT";
    WriteFileBytes(dir + name, ReadFileBytes(std::string(ORLENTA_TRANSLATION_DIR) + folder + "/" + name));
}

}  // namespace testsupport
