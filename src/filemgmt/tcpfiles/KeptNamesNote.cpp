/*
 * Builds the end message's sentence on files stored under other names: an empty list gives an
 * empty string, one file gives both names, three give just the number 3.
 */
#include "filemgmt/tcpfiles/KeptNamesNote.h"

#include "base/MessageTexts.h"
#include "base/TextFormat.h"
#include "base/TextTable.h"
#include "shell/MessageText.h"

namespace transfer_paths {

std::string Kept_Names_Note(const std::vector<Kept_Name>& kept) {
    if (kept.empty()) return "";
    if (kept.size() == 1)
        return Sprintf(Program_Text(message_text::Kept_Name_One).c_str(), Shown_Name(kept[0].first).c_str(),
                       Shown_Name(kept[0].second).c_str());
    return Sprintf(Program_Text(message_text::Kept_Name_Many).c_str(), static_cast<int>(kept.size()));
}

}  // namespace transfer_paths
