#include "platform/RichEdit.h"

#include <QPalette>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "platform/QtBridge.h"

namespace plat {

namespace {

std::unique_ptr<Control::Impl> Editor_Widget(Control* parent) {
    auto impl = std::make_unique<Control::Impl>();
    impl->widget = new QPlainTextEdit(WidgetOf(parent));
    impl->clickFromMouse = true;
    return impl;
}

QPlainTextEdit* Edit_Of(const Control* c) {
    return static_cast<QPlainTextEdit*>(WidgetOf(c));
}

}  // namespace

RichEdit::RichEdit(Control* parent) : Control(parent, Editor_Widget(parent)) {
    auto* e = Edit_Of(this);
    e->setLineWrapMode(QPlainTextEdit::NoWrap);
    e->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(e, &QPlainTextEdit::customContextMenuRequested,
                     [this](const QPoint& p) { ContextPopup(p.x(), p.y()); });
    QObject::connect(e, &QPlainTextEdit::textChanged, [this] {
        if (OnChange) OnChange();
    });
}

void RichEdit::Clear() {
    Edit_Of(this)->clear();
}

void RichEdit::AddLine(const std::string& line) {
    QTextDocument* d = Edit_Of(this)->document();
    QTextCursor c(d);
    c.movePosition(QTextCursor::End);
    if (!d->isEmpty()) c.insertBlock();
    c.insertText(ToQ(line));
}

std::vector<std::string> RichEdit::Lines() const {
    std::vector<std::string> lines;
    const int n = LineCount();
    lines.reserve(static_cast<std::size_t>(n));
    const QTextDocument* d = Edit_Of(this)->document();
    for (QTextBlock b = d->begin(); b.isValid() && static_cast<int>(lines.size()) < n; b = b.next())
        lines.push_back(FromQ(b.text()));
    return lines;
}

int RichEdit::LineCount() const {
    const QTextDocument* d = Edit_Of(this)->document();
    return d->isEmpty() ? 0 : d->blockCount();
}

std::string RichEdit::Line(int index) const {
    if (index < 0 || index >= LineCount()) return {};
    return FromQ(Edit_Of(this)->document()->findBlockByNumber(index).text());
}

void RichEdit::SetLine(int index, const std::string& text) {
    if (index < 0 || index >= LineCount()) return;
    const QTextBlock b = Edit_Of(this)->document()->findBlockByNumber(index);
    QTextCursor c(b);
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    c.insertText(ToQ(text));
}

void RichEdit::SetText(const std::string& text) {
    Edit_Of(this)->setPlainText(ToQ(text));
}

std::string RichEdit::Text() const {
    return FromQ(Edit_Of(this)->toPlainText());
}

void RichEdit::SetReadOnly(bool on) {
    Edit_Of(this)->setReadOnly(on);
}

void RichEdit::SetWordWrap(bool on) {
    Edit_Of(this)->setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void RichEdit::SetColors(Color text, Color background) {
    auto* e = Edit_Of(this);
    QPalette pal = e->palette();
    pal.setColor(QPalette::Text, ToQColor(text));
    pal.setColor(QPalette::Base, ToQColor(background));
    e->setPalette(pal);
}

bool RichEdit::Print(const std::string& title) {
    const QPrinterInfo target = QPrinterInfo::defaultPrinter();
    if (target.isNull()) return false;
    QPrinter printer(target);
    printer.setDocName(ToQ(title));
    Edit_Of(this)->document()->print(&printer);
    return true;
}

void RichEdit::ContextPopup(int x, int y) {
    if (OnContextPopup) OnContextPopup(x, y);
}

}  // namespace plat
