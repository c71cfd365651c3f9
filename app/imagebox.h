#pragma once

#include "curve/canvas.h"

#include <QWidget>

// An image control: shows its canvas's bitmap, optionally centred.
class TImage : public QWidget
{
    Q_OBJECT
public:
    explicit TImage(QWidget *parent = nullptr);

    curve::TCanvas &Canvas() { return m_canvas; }
    const curve::TCanvas &Canvas() const { return m_canvas; }
    // The current picture.
    const QImage &Picture() const { return m_canvas.Image(); }
    void SetPicture(const QImage &image);
    // Loads a picture file; false when it cannot be read, with the reason in
    // `error` ("Cannot load the picture <name>", or "<name> is not a regular
    // file" for a FIFO or device, which is not waited on). A "<base>@2x.<ext>"
    // file beside it, twice the size, becomes the display picture.
    bool LoadFromFile(const QString &fileName, QString *error = nullptr);
    // The file the picture was last loaded from.
    const QString &FileName() const { return m_fileName; }
    // The loaded picture at twice the density, device pixel ratio 2; null when
    // none. Read on first use: a plain screen never needs it. One that is not a
    // regular file is not read, and an error box says so.
    const QImage &DisplayPicture() const;
    // What is painted on a screen of this device pixel ratio.
    const QImage &ShownPicture(qreal devicePixelRatio) const;
    void SetCentred(bool centred) { m_centred = centred; }
    // Call after drawing on the canvas.
    void Changed();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    curve::TCanvas m_canvas;
    mutable QImage m_display;
    // The double-density file still to be read, if any.
    mutable QString m_displayFile;
    bool m_centred = false;
    QString m_fileName;
};
