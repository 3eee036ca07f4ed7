/*
 * Builds export names and ends a conversion by moving or deleting its partial file, which both
 * steps find by deriving its name again from the export name.
 */
#include "export/ExportFile.h"

#include <cctype>

#include "files/Files.h"

namespace export_file {

std::string Export_Name(const std::string& dataFileName, const char* extension) {
    const std::size_t slash = dataFileName.find_last_of("/\\");
    const std::size_t fileStart = slash == std::string::npos ? 0 : slash + 1;
    std::string name = dataFileName;
    // For data/ab12.lwp and ASC, fileStart is 5 and the result data/AB12.LWP.ASC; without a slash
    // it is 0.
    for (std::size_t i = fileStart; i < name.size(); ++i)
        name[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[i])));
    return name + "." + extension;
}

std::string Partial_Name(const std::string& exportName) {
    return exportName + "~";
}

bool Publish(Files& store, const std::string& exportName, const std::string& context) {
    const std::string partial = Partial_Name(exportName);
    if (store.safe_move(partial, exportName, context, 0)) return true;
    Discard(store, exportName, context);
    return false;
}

void Discard(Files& store, const std::string& exportName, const std::string& context) {
    const std::string partial = Partial_Name(exportName);
    // A conversion that failed before creating its partial file leaves nothing to delete.
    if (store.safe_access(partial) == 0) store.safe_delete(context, partial);
}

}  // namespace export_file
