#pragma once

#include <QDialog>

namespace velmora {

class Platform;

// frmAbout: the program's name, a short description and two links. Its OK button is both the
// default and the cancel button, so Enter and Esc close it; the links leave it open.
class AboutWindow : public QDialog {
    Q_OBJECT

public:
    explicit AboutWindow(Platform& platform, QWidget* parent = nullptr);

private:
    Platform& m_platform;
};

} // namespace velmora
