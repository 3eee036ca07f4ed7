// The modal dialog that asks for an existing file to be read.
#pragma once

#include <memory>
#include <string>

namespace plat {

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
