/*
 * Qt's own file dialog with its accept step intercepted. The chosen path goes through the
 * FileChoice refusal rule for the dialog's mode. A refusal or a replace question is asked in a box
 * over the dialog, and only a choice that passes reaches QFileDialog::accept.
 */
#include "platform/CheckedFileDialog.h"

#include "platform/FileChoice.h"

#include <QFileInfo>

namespace velmora {

CheckedFileDialog::CheckedFileDialog(QWidget* parent, const FileDialogRequest& request, AcceptMode mode)
    : QFileDialog(parent, request.title) {
    setObjectName(QStringLiteral("CD"));
    // Qt's own dialog everywhere: a native one cannot be kept open after its OK.
    setOptions(DontUseNativeDialog | DontConfirmOverwrite);
    setAcceptMode(mode);
    setFileMode(mode == AcceptSave ? AnyFile : ExistingFile);
    setNameFilter(request.filter);
    setDefaultSuffix(request.defaultSuffix);
}

void CheckedFileDialog::accept() {
    const QStringList chosen = selectedFiles();
    const QFileInfo file(chosen.isEmpty() ? QString() : chosen.constFirst());
    // Nothing chosen yet, or a folder to open: the dialog's own handling.
    if (chosen.isEmpty() || file.isDir()) {
        QFileDialog::accept();
        return;
    }
    // Save checks the folder, the kind of entry and write access; open refuses only an existing
    // file this user may not write.
    const QString refusal =
        acceptMode() == AcceptSave ? SaveChoiceRefusal(file.filePath()) : OpenChoiceRefusal(file.filePath());
    if (!refusal.isEmpty()) {
        // Returning without accepting keeps the dialog open on the same selection.
        say(QMessageBox::Warning, AsSentence(refusal), QMessageBox::Ok);
        return;
    }
    // The question comes from here because DontConfirmOverwrite switched off Qt's own; any answer
    // but Yes keeps the dialog open.
    if (acceptMode() == AcceptSave && file.exists() &&
        say(QMessageBox::Warning, tr("%1 already exists.\nDo you want to replace it?").arg(file.fileName()),
            QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    QFileDialog::accept();
}

QMessageBox::StandardButton CheckedFileDialog::say(QMessageBox::Icon icon, const QString& text,
                                                   QMessageBox::StandardButtons buttons) {
    // The box has the dialog as parent and shares its title, so it comes up over the dialog.
    QMessageBox box(icon, windowTitle(), text, buttons, this);
    box.setTextFormat(Qt::PlainText);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace velmora
