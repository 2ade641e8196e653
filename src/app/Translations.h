#pragma once

#include <QLocale>

#include <memory>

class QTranslator;

namespace velmora {

// The program's texts in the user's language, and Qt's own (the buttons of message boxes, the file
// dialogs), installed while this object lives. The program is written in English: for a locale whose
// languages put English first, or that the program has no translation for, nothing is loaded at all.
class Translations {
public:
    explicit Translations(const QLocale& locale = QLocale());
    ~Translations();

    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // True when the program's own translation is installed.
    bool installed() const { return m_program != nullptr; }

private:
    std::unique_ptr<QTranslator> m_program;
    std::unique_ptr<QTranslator> m_qt;
};

} // namespace velmora
