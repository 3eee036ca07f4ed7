/*
 * Wraps a QPlainTextEdit as a control whose lines are the text blocks of its document. Text is
 * converted by ToQ on the way in and FromQ on the way out, and edits go to the document through
 * cursors of their own, leaving the user's selection in place. The editor's signals are passed on
 * to the optional hooks OnChange and OnContextPopup. Printing hands the document to a module
 * loaded at the first print.
 */
#include "platform/RichEdit.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "platform/QtBridge.h"

#ifndef ORLENTA_PRINT_MODULE
#error "ORLENTA_PRINT_MODULE: the file of the print module, as the build makes it"
#endif

namespace plat {

namespace {

using Print_Document = bool (*)(QTextDocument*, const QString*);

// The print module's call, opened at the first print: the module beside the program, else the
// one the build made. Null when neither loads (nothing prints then).
Print_Document Print_Call() {
    // The static keeps the first outcome, a failure included: a module that did not load is not
    // tried again in this run.
    static const Print_Document call = [] {
        const QString beside = QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                               QString::fromUtf8(ORLENTA_PRINT_MODULE).section(QLatin1Char('/'), -1);
        void* module = dlopen(beside.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
        if (!module) module = dlopen(ORLENTA_PRINT_MODULE, RTLD_NOW | RTLD_LOCAL);
        // Stays loaded: the call points into it.
        return module ? reinterpret_cast<Print_Document>(dlsym(module, "Orlenta_Print_Document")) : nullptr;
    }();
    return call;
}

std::unique_ptr<Control::Impl> Editor_Widget(Control* parent) {
    auto impl = std::make_unique<Control::Impl>();
    impl->widget = new QPlainTextEdit(WidgetOf(parent));
    impl->clickFromMouse = true;
    return impl;
}

// The unchecked cast holds because Editor_Widget makes the widget.
QPlainTextEdit* Edit_Of(const Control* c) {
    return static_cast<QPlainTextEdit*>(WidgetOf(c));
}

}  // namespace

RichEdit::RichEdit(Control* parent) : Control(parent, Editor_Widget(parent)) {
    auto* e = Edit_Of(this);
    e->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Makes Qt emit the request signal instead of opening the editor's own menu.
    e->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(e, &QPlainTextEdit::customContextMenuRequested,
                     [this](const QPoint& p) { ContextPopup(p.x(), p.y()); });
    // Changes made by code, such as AddLine or SetText, emit this too, so a hook that edits the
    // text calls itself again.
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
    // An empty document already has one block, which takes the first line. Adding "" to it
    // therefore leaves LineCount at 0, and the next line added goes into that same block.
    if (!d->isEmpty()) c.insertBlock();
    c.insertText(ToQ(line));
}

std::vector<std::string> RichEdit::Lines() const {
    std::vector<std::string> lines;
    const int n = LineCount();
    lines.reserve(static_cast<std::size_t>(n));
    const QTextDocument* d = Edit_Of(this)->document();
    // The bound n matters for an empty document: it has one valid block, but n is 0.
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
    // The selection stops before the block's separator, so neighbouring lines stay apart. A line
    // feed inside the new text would still split the line in two.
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
    // Wrapping affects the display only; a wrapped line still counts as one.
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
    const Print_Document print = Print_Call();
    // Named because the module takes the title by pointer.
    const QString name = ToQ(title);
    return print && print(Edit_Of(this)->document(), &name);
}

void RichEdit::ContextPopup(int x, int y) {
    if (OnContextPopup) OnContextPopup(x, y);
}

}  // namespace plat
