// What the open and save dialogs share: the dialog shown by Execute, and an answer given as the
// user would give it, either while the dialog is open (it ends the dialog) or ahead of it (the
// next Execute takes it and shows nothing).
#pragma once

#include <QDialog>
#include <QFileDialog>
#include <QPointer>
#include <QStringList>
#include <string>

#include "platform/QtBridge.h"

namespace plat {

// "Description|*.A|Other|*.B;*.C" as the dialog's name filters "Description (*.A)".
QStringList Name_Filters(const std::string& filter);

class FileDialogAnswer {
  public:
    FileDialogAnswer() = default;
    FileDialogAnswer(const FileDialogAnswer&) = delete;
    FileDialogAnswer& operator=(const FileDialogAnswer&) = delete;
    ~FileDialogAnswer() {
        if (open_) open_->reject();
    }

    // An answer given ahead of the dialog waits to be taken.
    bool Waiting() const { return answered_; }
    // Takes the given answer: true with a name (then in fileName), false for cancel.
    bool Take(std::string& fileName) {
        answered_ = false;
        if (answer_.empty()) return false;
        fileName = answer_;
        return true;
    }
    // Shows the prepared dialog and waits; an answer given meanwhile decides.
    bool Run(QFileDialog& dialog, std::string& fileName) {
        open_ = &dialog;
        const int result = dialog.exec();
        open_ = nullptr;
        if (answered_) return Take(fileName);
        const QStringList chosen = dialog.selectedFiles();
        if (result != QDialog::Accepted || chosen.isEmpty()) return false;
        fileName = FromQ(chosen.first());
        return true;
    }
    // A chosen name, or empty for cancel.
    void Answer(const std::string& fileName) {
        answered_ = true;
        answer_ = fileName;
        if (open_)
            static_cast<QDialog*>(open_.data())
                ->done(fileName.empty() ? QDialog::Rejected : QDialog::Accepted);
    }

  private:
    QPointer<QFileDialog> open_;
    bool answered_ = false;
    std::string answer_;
};

}  // namespace plat
