#include "app/language.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void installLanguage(const QString &language)
{
    const QLocale locale = language.isEmpty() ? QLocale::system() : QLocale(language);
    // Numbers the window composes (texture counts) follow the chosen language too.
    if (!language.isEmpty())
        QLocale::setDefault(locale);
    auto *toolkit = new QTranslator(qApp);
    if (toolkit->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(toolkit);
    auto *own = new QTranslator(qApp);
    if (own->load(locale, QStringLiteral("pellmell-settings"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(own);

    // The toolkit appends " — " and the display name to every title that does
    // not end with it. Each title here is whole and translated already: the
    // window's own name, that name with "(unsaved changes)" after it, or a
    // dialog's name. A display name would name the window a second time, and
    // in English before the catalogue could change it; an empty one is never
    // appended. The desktop entry and the AppStream data carry the name.
    QGuiApplication::setApplicationDisplayName(QStringLiteral(""));
}
