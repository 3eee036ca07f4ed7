// The program's general text viewer ("Matrix File"): a caller clears it, appends its lines, sets
// the caption and shows it. Only the view of the file-access error log shows the button that
// deletes that log.
#pragma once

#include <cstddef>
#include <string>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/LazyForm.h"

class TMatrixFile : public plat::Form {
  public:
    TMatrixFile();

    plat::Memo MatrixEditor;
    plat::Button Button1;
    plat::Button DelLogBut;

    void Button1Click() { Close(); }
    void FormShow();
    void DelLogButClick();
    void FormClose();

  private:
    void Place_Controls();
};

extern plat::Lazy_Form<TMatrixFile> MatrixFile;

// Shows a text file (a retrieval text) in the viewer under a caption: the viewer is cleared, and
// when the file is there each of its non-empty lines becomes a line of the view. Lines end at CR,
// LF or the end of the file, a CR LF or LF CR pair (or a doubled end) being one line end; a line
// longer than limit characters is cut there. A file that is not there leaves the viewer empty and
// as it was shown.
void Show_Text_File(const std::string& context, const std::string& path, const std::string& caption,
                    std::size_t limit);
