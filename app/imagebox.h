#pragma once

#include "curve/canvas.h"

#include <QWidget>

// An image control: shows its canvas's bitmap, optionally centred.
class TImage : public QWidget
{
    Q_OBJECT
public:
    explicit TImage(QWidget *parent = nullptr);

    TCanvas &Canvas() { return m_canvas; }
    const TCanvas &Canvas() const { return m_canvas; }
    // The current picture.
    const QImage &Picture() const { return m_canvas.Image(); }
    void SetPicture(const QImage &image);
    // Loads a picture file; false when it cannot be read.
    bool LoadFromFile(const QString &fileName);
    // The file the picture was last loaded from.
    const QString &FileName() const { return m_fileName; }
    void SetCentred(bool centred) { m_centred = centred; }
    // Call after drawing on the canvas.
    void Changed() { update(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TCanvas m_canvas;
    bool m_centred = false;
    QString m_fileName;
};
