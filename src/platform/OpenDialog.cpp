#include "platform/OpenDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QPointer>
#include <QStringList>

#include "platform/QtBridge.h"

namespace plat {

namespace {

// "Description|*.A|Other|*.B;*.C" as the dialog's name filters "Description (*.A)".
QStringList Name_Filters(const std::string& filter) {
    QStringList parts = ToQ(filter).split('|');
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString masks = parts[i + 1];
        masks.replace(';', ' ');
        filters << parts[i] + " (" + masks + ")";
    }
    return filters;
}

}  // namespace

struct OpenDialog::Impl {
    QPointer<QFileDialog> open;
    bool answered = false;
    std::string answer;
};

OpenDialog::OpenDialog() : impl_(std::make_unique<Impl>()) {}

OpenDialog::~OpenDialog() {
    if (impl_->open) impl_->open->reject();
}

bool OpenDialog::Take_Answer() {
    impl_->answered = false;
    if (impl_->answer.empty()) return false;
    FileName = impl_->answer;
    return true;
}

bool OpenDialog::Execute() {
    if (impl_->answered) return Take_Answer();
    QFileDialog dialog(QApplication::activeWindow(), ToQ(Title));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    const QStringList filters = Name_Filters(Filter);
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    if (!InitialDir.empty()) dialog.setDirectory(ToQ(InitialDir));
    impl_->open = &dialog;
    const int result = dialog.exec();
    impl_->open = nullptr;
    if (impl_->answered) return Take_Answer();
    const QStringList chosen = dialog.selectedFiles();
    if (result != QDialog::Accepted || chosen.isEmpty()) return false;
    FileName = FromQ(chosen.first());
    return true;
}

void OpenDialog::Answer(const std::string& fileName) {
    impl_->answered = true;
    impl_->answer = fileName;
    if (impl_->open)
        static_cast<QDialog*>(impl_->open.data())
            ->done(fileName.empty() ? QDialog::Rejected : QDialog::Accepted);
}

}  // namespace plat
