#pragma once

#include "platform/Platform.h"

#include <QFileDialog>
#include <QMessageBox>

namespace velmora {

// A file dialog that checks the chosen path before it takes it (the rules of FileChoice): a refusal
// is said in a message over the dialog, which stays open for another choice. Replacing a file is
// confirmed in the same plain way, since a file name is never markup.
class CheckedFileDialog : public QFileDialog {
    Q_OBJECT

public:
    CheckedFileDialog(QWidget* parent, const FileDialogRequest& request, AcceptMode mode);

    void accept() override;

private:
    QMessageBox::StandardButton say(QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons);
};

} // namespace velmora
