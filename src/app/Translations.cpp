#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace velmora {

Translations::Translations(const QLocale& locale) {
    // The user's languages in the order of preference, each with its country: "zh-CN", then "zh".
    for (const QString& language : locale.uiLanguages()) {
        const QLocale candidate(language);
        if (candidate.language() == QLocale::English || candidate.language() == QLocale::C)
            return;
        auto program = std::make_unique<QTranslator>();
        if (!program->load(QLatin1String(":/i18n/velmora_") + candidate.name()))
            continue;
        QCoreApplication::installTranslator(program.get());
        m_program = std::move(program);
        // Qt's own, where the system has them (Debian: qt6-translations-l10n).
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(QLatin1String("qtbase_") + candidate.name(), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt.get());
            m_qt = std::move(qt);
        }
        return;
    }
}

// A translator takes itself out of the application when it goes.
Translations::~Translations() = default;

} // namespace velmora
