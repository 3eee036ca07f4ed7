/*
 * Shows a modal dialog for choosing an existing file, or takes an answer given beforehand in its
 * place. The filter text is split into Qt name filters, each description passing through the one
 * function set for the whole program. Execute() and Answer() meet in the FileDialogAnswer behind
 * impl_.
 */
#include "platform/OpenDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QStringList>

#include "platform/FileDialogAnswer.h"
#include "platform/QtBridge.h"

namespace plat {

namespace {
Filter_Words& Current_Filter_Words() {
    static Filter_Words words = nullptr;
    return words;
}
}  // namespace

void Set_Filter_Words(Filter_Words words) {
    Current_Filter_Words() = words;
}

std::string Filter_Description(const std::string& description) {
    const Filter_Words words = Current_Filter_Words();
    return words ? words(description) : description;
}

QStringList Name_Filters(const std::string& filter) {
    QStringList parts = ToQ(filter).split('|');
    QStringList filters;
    // Steps by pairs: "Data|*.RET;*.TXT" gives "Data (*.RET *.TXT)", as Qt separates masks by
    // spaces. A last description without a mask is dropped, and an empty filter gives no entries.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString masks = parts[i + 1];
        masks.replace(';', ' ');
        filters << ToQ(Filter_Description(FromQ(parts[i]))) + " (" + masks + ")";
    }
    return filters;
}

std::vector<std::string> Shown_Filters(const std::string& filter) {
    std::vector<std::string> shown;
    for (const QString& f : Name_Filters(filter)) shown.push_back(FromQ(f));
    return shown;
}

struct OpenDialog::Impl : FileDialogAnswer {};

OpenDialog::OpenDialog() : impl_(std::make_unique<Impl>()) {}

OpenDialog::~OpenDialog() = default;

bool OpenDialog::Execute() {
    // An answer already waiting is used up before any widget is made, so scripted runs open no
    // window.
    if (impl_->Waiting()) return impl_->Take(FileName);
    QFileDialog dialog(QApplication::activeWindow(), ToQ(Title));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    const QStringList filters = Name_Filters(Filter);
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    if (!InitialDir.empty()) dialog.setDirectory(ToQ(InitialDir));
    return impl_->Run(dialog, FileName);
}

void OpenDialog::Answer(const std::string& fileName) {
    impl_->Answer(fileName);
}

}  // namespace plat
