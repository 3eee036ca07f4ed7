/*
 * Asks for a font through Qt's modal dialog, or takes a scripted answer in its place. Answer
 * leaves a font or a cancel in the shared Impl, and Execute uses it up, either before showing
 * anything or once exec returns.
 */
#include "platform/FontDialog.h"

#include <QApplication>
#include <QFontDialog>
#include <QPointer>
#include <optional>

#include "platform/QtBridge.h"

namespace plat {

struct FontDialog::Impl {
    QPointer<QFontDialog> open;
    bool answered = false;
    std::optional<plat::Font> answer;
};

FontDialog::FontDialog() : impl_(std::make_unique<Impl>()) {}

FontDialog::~FontDialog() {
    if (impl_->open) impl_->open->reject();
}

bool FontDialog::Execute() {
    auto take = [this] {
        // Cleared for a cancel too, so one answer serves one Execute.
        impl_->answered = false;
        if (!impl_->answer) return false;
        Font = *impl_->answer;
        return true;
    };
    if (impl_->answered) return take();
    QFontDialog dialog(ToQFont(Font), QApplication::activeWindow());
    // A desktop's own dialog would need that desktop's event loop, which the program does not run.
    dialog.setOption(QFontDialog::DontUseNativeDialog, true);
    impl_->open = &dialog;
    const int result = dialog.exec();
    impl_->open = nullptr;
    // Comes before the result check: a scripted font replaces Font whole, not field by field.
    if (impl_->answered) return take();
    if (result != QDialog::Accepted) return false;
    const QFont q = dialog.selectedFont();
    Font.Name = FromQ(q.family());
    // QFont gives -1 for a size set in points; Height then stays. 16 pixels become -16.
    if (q.pixelSize() > 0) Font.Height = -q.pixelSize();
    Font.Weight = q.bold() ? 700 : 400;
    Font.Italic = q.italic();
    Font.Underline = q.underline();
    Font.StrikeOut = q.strikeOut();
    return true;
}

void FontDialog::Answer(const plat::Font* chosen) {
    impl_->answered = true;
    impl_->answer = chosen ? std::optional<plat::Font>(*chosen) : std::nullopt;
    // QFontDialog makes done protected; QDialog's is public.
    if (impl_->open)
        static_cast<QDialog*>(impl_->open.data())->done(chosen ? QDialog::Accepted : QDialog::Rejected);
}

}  // namespace plat
