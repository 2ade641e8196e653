#include "widgets/ProgramLook.h"

#include "widgets/Fonts.h"
#include "widgets/ProgramStyle.h"

#include <QApplication>

namespace velmora {

void UseProgramLook() {
    QApplication::setStyle(new ProgramStyle);
    // Each keeps what it would have had: the desktop's font for its kind, or else its general font.
    for (const char* kind : {"QMessageBox", "QFileDialog", "QMenu"})
        QApplication::setFont(QApplication::font(kind), kind);
    // QApplication::setFont would drop the desktop's fonts for kinds of widget; this keeps them.
    QGuiApplication::setFont(Verdana(8.25));
}

} // namespace velmora
