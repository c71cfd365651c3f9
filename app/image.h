#pragma once

#include "curve/canvas.h"

#include <QWidget>

class QGraphicsItem;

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
    // file" for a FIFO or device, which is not waited on). A picture that the
    // reader reports as damaged, or that is not of the size set below, is not
    // loaded either. A "<base>@2x.<ext>" file beside it, twice the size,
    // becomes the display picture.
    bool LoadFromFile(const QString &fileName, QString *error = nullptr);
    // The one size a loaded picture may have; an invalid size allows any.
    void SetPictureSize(const QSize &size) { m_pictureSize = size; }
    // The file the picture was last loaded from.
    const QString &FileName() const { return m_fileName; }
    // The loaded picture at twice the density, device pixel ratio 2; null when
    // none. Read on first use, or in idle time once the picture has been shown
    // scaled: a plain screen never needs it. One that is not a regular file is
    // not read, and one that is damaged or not of twice the size is not used:
    // an error box says so, once, when it is first used.
    const QImage &DisplayPicture() const;
    // What is painted on a screen of this device pixel ratio.
    const QImage &ShownPicture(qreal devicePixelRatio) const;
    void SetCentred(bool centred) { m_centred = centred; }
    // Call after drawing on the canvas; the area, if given, is all that changed.
    void Changed();
    void Changed(const QRect &area);
    // Shown by an item of a scaled view instead of by the control itself, so
    // that its repaints are the view's own and not merged with the rest of
    // the window's; nullptr shows it in the control again.
    void ShowThrough(QGraphicsItem *item);
    // Paints the picture at the painter's density, wherever it is shown.
    void Paint(QPainter &painter);
    // Whether the copies at twice the density are made ready ahead, as they
    // are once the picture has been shown scaled.
    bool KeepsDenseCopies() const { return m_keepDense; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Reads the double-density file, if still to be read, and keeps what is
    // wrong with it to be said when it is first used.
    void ReadDisplayFile() const;
    // In idle time: nothing the first step above scale 1 needs is left to make
    // then (a growing curve replayed, a picture file read).
    void QueueDenseCopies();
    void MakeDenseCopies();

    curve::TCanvas m_canvas;
    mutable QImage m_display;
    // The double-density file still to be read, if any.
    mutable QString m_displayFile;
    mutable QString m_displayFault;
    bool m_keepDense = false;
    bool m_denseQueued = false;
    bool m_centred = false;
    QSize m_pictureSize;
    QString m_fileName;
    QGraphicsItem *m_shownThrough = nullptr;
};
