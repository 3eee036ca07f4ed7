// The printing of a text document, in a module of its own that the platform layer opens at the
// first print: linked into the program, the print support library was loaded and relocated at
// every start, for the one print command few runs use.
#include <QPrinter>
#include <QPrinterInfo>
#include <QString>
#include <QTextDocument>

// Prints the document on the default printer, without a dialog; false when there is none.
extern "C" __attribute__((visibility("default"))) bool Orlenta_Print_Document(QTextDocument* document,
                                                                              const QString* title) {
    const QPrinterInfo target = QPrinterInfo::defaultPrinter();
    if (target.isNull()) return false;
    QPrinter printer(target);
    printer.setDocName(*title);
    document->print(&printer);
    return true;
}
