// The modal dialog that asks for an existing file to be read.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace plat {

// The words a file dialog's filter list shows: each description of a filter ("Retrieval File
// (*.RET)") passes through the function the program sets, which gives it in the language in
// force; without one, or where it gives the text back, the description shows as written. The
// masks stay as they are.
using Filter_Words = std::string (*)(const std::string& description);
void Set_Filter_Words(Filter_Words words);
// A filter's description in the words in force (as written when no function is set).
std::string Filter_Description(const std::string& description);
// The filters of a "|"-separated filter as an open or save dialog lists them now.
std::vector<std::string> Shown_Filters(const std::string& filter);

class OpenDialog {
  public:
    OpenDialog();
    ~OpenDialog();
    OpenDialog(const OpenDialog&) = delete;
    OpenDialog& operator=(const OpenDialog&) = delete;

    std::string Title;
    std::string InitialDir;
    // Pairs of description and mask, "|"-separated: "Retrieval File (*.RET)|*.RET".
    std::string Filter;
    std::string FileName;  // the last name chosen; kept when the dialog is cancelled
    // Shows the dialog and waits; true when a file was chosen (then in FileName).
    bool Execute();
    // Answers as the user does: a chosen name, or empty for cancel. It ends an Execute in
    // progress; given while no dialog is open it is taken by the next Execute, which then shows
    // nothing (scripted use).
    void Answer(const std::string& fileName);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace plat
