// The "Concatenate Data Files" window: joins marked data files of one type into a new file, and
// starts the daily concatenation of a directory, whose jobs read its "Delete hourly files".
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "files/TConcatMultiFiles.h"
#include "platform/Controls.h"
#include "platform/FileControls.h"
#include "platform/Form.h"
#include "platform/LazyForm.h"

class TConcatFil : public plat::Form, public Concat_Run_View {
  public:
    TConcatFil();
    ~TConcatFil() override;

    void FormCreate() override;

    // Appends the records of source to target (full paths). On false the target is unchanged
    // and ConcatErrorText holds the reason. Main thread (the error text is the dialog's).
    bool concat_two_files(const std::string& source, const std::string& target);
    // The file code (first four bytes) of a file; 0 when it does not exist or is shorter.
    std::int32_t return_file_ID(const std::string& fileName);

    // ---- Handlers
    void FormShow();
    void CloseButClick();
    void BitBtn1Click();
    void DelHourFilesClick();
    void Button1Click();
    void Button3Click();
    void TermConcatButClick();

    // ---- Controls
    plat::Label Label1;
    plat::FileListBox FileListBox1;
    plat::DirectoryListBox DirectoryListBox1;
    plat::DriveComboBox DriveComboBox1;
    plat::FilterComboBox FilterComboBox1;
    plat::ProgressBar ProgressBar1;
    plat::Button Button3;
    plat::CheckBox DelHourFiles;
    plat::CheckBox cbConcDirPlusSub;
    plat::Button Button1;
    plat::Panel ActProd;
    plat::Button TermConcatBut;
    plat::Button CloseBut;
    plat::Button BitBtn1;
    plat::SaveDialog SaveDialog1;

    // ---- Members
    std::string ConcatErrorText;
    // The daily concatenation thread last started (kept until the next run or the window goes).
    std::unique_ptr<TConcatMultiFiles> ConcatThread;

    // ---- The daily concatenation's view (main thread)
    std::string Run_Directory() override;
    bool Run_Includes_Sub_Directories() override;
    void Run_Started() override;
    void Show_File_Count(std::int32_t count) override;
    void Show_File_Index(std::int32_t index) override;
    void Show_Product(const std::string& extension) override;
    void Run_Finished() override;

  private:
    void Place_Controls();
    void Set_Texts();
    // The marked files of the file list, full paths, in list order.
    std::vector<std::string> Marked_Files() const;
    bool Types_Match(const std::vector<std::string>& files);
    // Joins the marked files into the result; false when it stopped with a message.
    bool Join_Marked_Files(const std::vector<std::string>& files, const std::string& chosenName);
    bool Start_Result_File(const std::vector<std::string>& files, const std::string& file,
                           const std::string& chosenName, std::string& result);
    void Stop_With(const std::string& message);

    bool shownOnce_ = false;
};

extern plat::Lazy_Form<TConcatFil> ConcatFil;

// The name of the joined file: the chosen name without its extension (the text from the first
// '.' of its last path part), followed by the extension of the first joined file.
std::string Concatenated_File_Name(const std::string& chosenName, const std::string& firstFile);
