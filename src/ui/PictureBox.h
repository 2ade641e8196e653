#pragma once

#include <QString>
#include <QWidget>

#include <memory>

class QSvgRenderer;

namespace velmora {

// An image box that shows one of the program's vector pictures stretched to its rectangle. The
// picture is read and drawn at paint time, so it stays sharp at any scale and costs nothing until
// the box is shown.
class PictureBox : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString picture READ picture)

public:
    explicit PictureBox(QWidget* parent = nullptr);
    ~PictureBox() override;

    // Shows the picture with this file stem; an empty stem shows nothing. The description names
    // what the picture shows, for screen readers.
    void setPicture(const QString& stem, const QString& description);
    QString picture() const { return m_picture; }

    // The resource that holds the picture of a file stem.
    static QString resourcePath(const QString& stem);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_picture;
    std::unique_ptr<QSvgRenderer> m_renderer;
};

} // namespace velmora
