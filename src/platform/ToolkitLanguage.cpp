/*
 * Keeps at most one translator of its own installed: Use_Toolkit_Language takes the previous one
 * out before it tries the next, so a failed load leaves none behind.
 */
#include "platform/ToolkitLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>
#include <memory>

namespace plat {

namespace {

std::unique_ptr<QTranslator>& Installed() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

void Remove_Installed() {
    std::unique_ptr<QTranslator>& installed = Installed();
    if (!installed) return;
    // Taken out first, because Qt holds a plain pointer to the object that is destroyed next.
    QCoreApplication::removeTranslator(installed.get());
    installed.reset();
}

}  // namespace

bool Use_Toolkit_Language(const std::string& locale) {
    Remove_Installed();
    if (locale.empty()) return true;
    auto translator = std::make_unique<QTranslator>();
    const QString name = QStringLiteral("qtbase_") + QString::fromStdString(locale);
    if (!translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) return false;
    if (!QCoreApplication::installTranslator(translator.get())) return false;
    // installTranslator takes no ownership, so the static pointer must keep the translator alive.
    Installed() = std::move(translator);
    return true;
}

std::string Toolkit_Text(const char* context, const char* source) {
    return QCoreApplication::translate(context, source).toStdString();
}

}  // namespace plat
