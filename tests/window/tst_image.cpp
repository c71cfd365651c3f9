// An image control shows the "@2x" picture beside a loaded file on a dense
// screen, pixel for pixel, while its canvas keeps the file as loaded. The tests
// run on a screen scaled by two.

#include "coresupport.h"
#include "testsupport.h"

#include "app/image.h"
#include "common/geometry.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal kScreenRatio = 2.0;
const QSize kWidgetSize(40, 30);
const QSize kSingleSize(20, 10);
// Where the centred picture lies on the grabbed widget, in device pixels.
const QPoint kPictureAt(20, 20);

const QRgb kSingleColour = qRgb(200, 40, 40);
const QRgb kOtherColour = qRgb(40, 160, 40);

QImage Solid(const QSize &size, QRgb colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A one-pixel checkerboard: no scaling of a single-density picture gives it.
QImage Checkerboard(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, (x + y) % 2 ? qRgb(20, 20, 200) : qRgb(240, 240, 40));
    return image;
}

bool Save(const QImage &image, const QString &fileName)
{
    return QDir().mkpath(QFileInfo(fileName).path()) && image.save(fileName, "PNG");
}

QImage Shot(TImage &image)
{
    const QPixmap shot = image.grab();
    if (shot.devicePixelRatio() != kScreenRatio)
        return {};
    return shot.toImage().convertToFormat(QImage::Format_RGB32);
}

// Empty when the shot shows `expected` with its top left corner at `at`.
QString Difference(const QImage &shot, const QPoint &at, const QImage &expected)
{
    if (!QRect(QPoint(0, 0), shot.size()).contains(QRect(at, expected.size())))
        return u"the shot is too small"_s;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (shot.pixel(at.x() + x, at.y() + y) != expected.pixel(x, y))
                return u"differs at (%1, %2)"_s.arg(x).arg(y);
    return {};
}

// The single-density picture as the dense screen shows it.
QImage Doubled(const QImage &single)
{
    return single.convertToFormat(QImage::Format_RGB32).scaled(single.size() * 2);
}

// A picture large and busy enough that most of its JPEG file is picture data,
// not header: cut short, the reader still returns a picture, grey below.
const QSize kBusySize(160, 80);

QImage Busy(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (x * 5 + y * 91) % 256));
    return image;
}

enum class TPictureFile { Whole, OnePixelWider, OnePixelShorter, Truncated };

// A JPEG file of the picture: whole, of a size one pixel off, or cut to three quarters.
QByteArray JpegFile(const QSize &size, TPictureFile kind)
{
    QSize drawn = size;
    if (kind == TPictureFile::OnePixelWider)
        drawn.rwidth() += 1;
    if (kind == TPictureFile::OnePixelShorter)
        drawn.rheight() -= 1;
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    Busy(drawn).save(&buffer, "JPG", 95);
    if (kind == TPictureFile::Truncated)
        data.truncate(data.size() * 3 / 4);
    return data;
}

bool Write(const QString &fileName, const QByteArray &data)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

} // namespace

Q_DECLARE_METATYPE(TPictureFile)

class TstImage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void loadsThePairBesideTheFile_data();
    void loadsThePairBesideTheFile();
    void pairFollowsTheCanvasPicture();
    void setUpPicturesShowOneToOne_data();
    void setUpPicturesShowOneToOne();
    void oddFilesAreNotWaitedOn_data();
    void oddFilesAreNotWaitedOn();
    void damagedOrMissizedPicturesAreRefused_data();
    void damagedOrMissizedPicturesAreRefused();
    void damagedOrMissizedTwinsAreNotUsed_data();
    void damagedOrMissizedTwinsAreNotUsed();
    void twinReadAheadOnceShownScaled_data();
    void twinReadAheadOnceShownScaled();
};

void TstImage::initTestCase()
{
    TImage image;
    QCOMPARE(image.devicePixelRatioF(), kScreenRatio);
}

void TstImage::loadsThePairBesideTheFile_data()
{
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<QString>("pair");
    QTest::addColumn<int>("pairScale");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("box"); // the pair is there but cannot be used
    QTest::newRow("pair beside it") << u"pic.png"_s << u"pic@2x.png"_s << 2 << true << false;
    QTest::newRow("no pair") << u"pic.png"_s << QString() << 0 << false << false;
    QTest::newRow("pair of the same size") << u"pic.png"_s << u"pic@2x.png"_s << 1 << false << true;
    QTest::newRow("pair of three times the size") << u"pic.png"_s << u"pic@2x.png"_s << 3 << false << true;
    QTest::newRow("pair with another extension") << u"pic.png"_s << u"pic@2x.jpg"_s << 2 << false << false;
    QTest::newRow("in a folder") << u"sub/pic.png"_s << u"sub/pic@2x.png"_s << 2 << true << false;
    QTest::newRow("dot in the folder, none in the name") << u"v1.0/pic"_s << u"v1.0/pic@2x"_s << 2 << true << false;
}

void TstImage::loadsThePairBesideTheFile()
{
    QFETCH(QString, loaded);
    QFETCH(QString, pair);
    QFETCH(int, pairScale);
    QFETCH(bool, shown);
    QFETCH(bool, box);
    TRecordingPlatform platform;
    const TDataDir dir;
    const QImage single = Solid(kSingleSize, kSingleColour);
    const QImage dense = Checkerboard(kSingleSize * pairScale);
    QVERIFY(Save(single, dir.file(loaded)));
    if (!pair.isEmpty())
        QVERIFY(Save(dense, dir.file(pair)));

    TImage image;
    image.resize(kWidgetSize);
    image.SetCentred(true);
    QVERIFY(image.LoadFromFile(loaded));

    // The canvas holds the named file whatever is shown.
    QCOMPARE(image.FileName(), loaded);
    QCOMPARE(image.Picture().size(), kSingleSize);
    QCOMPARE(image.Picture().pixel(0, 0), kSingleColour);
    QCOMPARE(image.DisplayPicture().isNull(), !shown);
    if (shown) {
        QCOMPARE(image.DisplayPicture().size(), kSingleSize * 2);
        QCOMPARE(image.DisplayPicture().devicePixelRatio(), 2.0);
    }
    // A plain screen always gets the single picture; a denser one the pair when there is one.
    QCOMPARE(&image.ShownPicture(1.0), &image.Picture());
    QCOMPARE(&image.ShownPicture(1.5), shown ? &image.DisplayPicture() : &image.Picture());

    const QImage shot = Shot(image);
    QVERIFY(!shot.isNull());
    const QString difference = Difference(shot, kPictureAt, shown ? dense : Doubled(single));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QCoreApplication::processEvents();
    QCOMPARE(platform.boxes.size(), box ? 1 : 0);
    if (box)
        QCOMPARE(platform.boxes[0].text, u"Cannot load the picture "_s + pair);
}

void TstImage::pairFollowsTheCanvasPicture()
{
    const TDataDir dir;
    const QImage single = Solid(kSingleSize, kSingleColour);
    const QImage dense = Checkerboard(kSingleSize * 2);
    QVERIFY(Save(single, dir.file(u"pic.png"_s)));
    QVERIFY(Save(dense, dir.file(u"pic@2x.png"_s)));
    QVERIFY(Save(Solid(kSingleSize, kOtherColour), dir.file(u"alone.png"_s)));

    TImage image;
    image.resize(kWidgetSize);
    image.SetCentred(true);
    QVERIFY(image.LoadFromFile(u"pic.png"_s));
    QVERIFY(!image.DisplayPicture().isNull());

    // A file that cannot be read changes nothing.
    QVERIFY(!image.LoadFromFile(u"missing.png"_s));
    QCOMPARE(image.FileName(), u"pic.png"_s);
    QVERIFY(Difference(Shot(image), kPictureAt, dense).isEmpty());

    // A picture given directly has no pair.
    const QImage given = Solid(kSingleSize, kOtherColour);
    image.SetPicture(given);
    QVERIFY(image.DisplayPicture().isNull());
    QVERIFY(Difference(Shot(image), kPictureAt, Doubled(given)).isEmpty());

    // Drawing on the canvas shows, so the pair no longer stands in for it.
    QVERIFY(image.LoadFromFile(u"pic.png"_s));
    QVERIFY(!image.DisplayPicture().isNull());
    image.Canvas().SetPixel(0, 0, 0);
    image.Changed();
    QVERIFY(image.DisplayPicture().isNull());
    const QImage shot = Shot(image);
    QVERIFY(!shot.isNull());
    QVERIFY(qGray(shot.pixel(kPictureAt)) < qGray(kSingleColour) / 2);
    QCOMPARE(shot.pixel(kPictureAt + QPoint(kSingleSize.width(), kSingleSize.height())), kSingleColour);

    // A file without a pair drops the pair of the one before.
    QVERIFY(image.LoadFromFile(u"pic.png"_s));
    QVERIFY(image.LoadFromFile(u"alone.png"_s));
    QVERIFY(image.DisplayPicture().isNull());
    QVERIFY(Difference(Shot(image), kPictureAt, Doubled(Solid(kSingleSize, kOtherColour))).isEmpty());
}

void TstImage::setUpPicturesShowOneToOne_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("pH calculation") << u"titration.jpg"_s;
    QTest::newRow("acid by base") << u"titration_ab.jpg"_s;
    QTest::newRow("base by acid") << u"titration_ba.jpg"_s;
}

void TstImage::setUpPicturesShowOneToOne()
{
    QFETCH(QString, name);
    const TDataDir dir;
    TImage image;
    image.resize(geometry::kPictureWidth, geometry::kPictureHeight);
    image.SetCentred(true);
    QVERIFY(image.LoadFromFile(name));
    QCOMPARE(image.Picture().size(), QSize(geometry::kPictureWidth, geometry::kPictureHeight));
    QCOMPARE(image.DisplayPicture().size(), image.Picture().size() * 2);

    // Every screen pixel is a pixel of the dense picture, not a blend of scaled ones.
    const QString difference =
        Difference(Shot(image), QPoint(0, 0), image.DisplayPicture().convertToFormat(QImage::Format_RGB32));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TstImage::oddFilesAreNotWaitedOn_data()
{
    QTest::addColumn<TOddKind>("kind");
    QTest::addColumn<bool>("twin");
    QTest::newRow("FIFO picture") << TOddKind::Fifo << false;
    QTest::newRow("FIFO twin") << TOddKind::Fifo << true;
    QTest::newRow("folder picture") << TOddKind::Folder << false;
    QTest::newRow("folder twin") << TOddKind::Folder << true;
    QTest::newRow("/dev/zero picture") << TOddKind::DeviceLink << false;
    QTest::newRow("/dev/zero twin") << TOddKind::DeviceLink << true;
}

void TstImage::oddFilesAreNotWaitedOn()
{
    QFETCH(TOddKind, kind);
    QFETCH(bool, twin);
    TRecordingPlatform platform;
    const TDataDir dir;
    const QImage single = Solid(kSingleSize, kSingleColour);
    QVERIFY(Save(single, dir.file(u"pic.png"_s)));
    const QString odd = twin ? u"pic@2x.png"_s : u"alone.png"_s;
    const TOddFile file(dir.file(odd), kind);
    QVERIFY(file.Made());

    TImage image;
    image.resize(kWidgetSize);
    image.SetCentred(true);
    QString error;
    QCOMPARE(image.LoadFromFile(twin ? u"pic.png"_s : odd, &error), twin);
    // The dense screen asks for the twin while painting.
    const QImage shot = Shot(image);
    QCoreApplication::processEvents();
    QVERIFY2(!file.ReaderWasBlocked(), "the picture waited on the FIFO");
    const QString message = odd + u" is not a regular file"_s;
    if (twin) {
        QVERIFY(image.DisplayPicture().isNull());
        QVERIFY(Difference(shot, kPictureAt, Doubled(single)).isEmpty());
        QCOMPARE(platform.boxes.size(), 1);
        QCOMPARE(platform.boxes[0].text, message);
        QCOMPARE(platform.boxes[0].caption, u"Acidora"_s);
        QCOMPARE(platform.boxes[0].icon, TMsgIcon::Error);
        // Once: the next paint does not ask again.
        Shot(image);
        QCoreApplication::processEvents();
        QCOMPARE(platform.boxes.size(), 1);
    } else {
        QCOMPARE(error, message);
        QVERIFY(platform.boxes.isEmpty());
    }
}

void TstImage::damagedOrMissizedPicturesAreRefused_data()
{
    QTest::addColumn<TPictureFile>("kind");
    QTest::addColumn<bool>("loaded");
    QTest::newRow("the designed size") << TPictureFile::Whole << true;
    QTest::newRow("one pixel wider") << TPictureFile::OnePixelWider << false;
    QTest::newRow("one pixel shorter") << TPictureFile::OnePixelShorter << false;
    QTest::newRow("cut short") << TPictureFile::Truncated << false;
}

void TstImage::damagedOrMissizedPicturesAreRefused()
{
    QFETCH(TPictureFile, kind);
    QFETCH(bool, loaded);
    TRecordingPlatform platform;
    const TDataDir dir;
    QVERIFY(Write(dir.file(u"pic.jpg"_s), JpegFile(kBusySize, kind)));
    // Qt itself gives a picture for every one of them.
    QVERIFY(!QImage(dir.file(u"pic.jpg"_s)).isNull());

    TImage image;
    image.resize(kBusySize);
    image.SetPictureSize(kBusySize);
    QString error;
    QCOMPARE(image.LoadFromFile(u"pic.jpg"_s, &error), loaded);
    QCOMPARE(error, loaded ? QString() : u"Cannot load the picture pic.jpg"_s);
    QCOMPARE(image.Picture().isNull(), !loaded);
    QVERIFY(platform.boxes.isEmpty());
}

void TstImage::damagedOrMissizedTwinsAreNotUsed_data()
{
    QTest::addColumn<TPictureFile>("kind");
    QTest::addColumn<bool>("used");
    QTest::newRow("twice the size") << TPictureFile::Whole << true;
    QTest::newRow("one pixel wider") << TPictureFile::OnePixelWider << false;
    QTest::newRow("one pixel shorter") << TPictureFile::OnePixelShorter << false;
    QTest::newRow("cut short") << TPictureFile::Truncated << false;
}

void TstImage::damagedOrMissizedTwinsAreNotUsed()
{
    QFETCH(TPictureFile, kind);
    QFETCH(bool, used);
    TRecordingPlatform platform;
    const TDataDir dir;
    QVERIFY(Write(dir.file(u"pic.jpg"_s), JpegFile(kBusySize, TPictureFile::Whole)));
    QVERIFY(Write(dir.file(u"pic@2x.jpg"_s), JpegFile(kBusySize * 2, kind)));
    QVERIFY(!QImage(dir.file(u"pic@2x.jpg"_s)).isNull());

    TImage image;
    image.resize(kBusySize);
    image.SetPictureSize(kBusySize);
    QVERIFY(image.LoadFromFile(u"pic.jpg"_s));
    // The dense screen asks for the twin while painting.
    const QImage shot = Shot(image);
    QCoreApplication::processEvents();
    QCOMPARE(image.DisplayPicture().isNull(), !used);
    QCOMPARE(&image.ShownPicture(kScreenRatio), used ? &image.DisplayPicture() : &image.Picture());
    if (used) {
        QVERIFY(Difference(shot, QPoint(0, 0), image.DisplayPicture().convertToFormat(QImage::Format_RGB32)).isEmpty());
        QVERIFY(platform.boxes.isEmpty());
        return;
    }
    QCOMPARE(platform.boxes.size(), 1);
    QCOMPARE(platform.boxes[0].caption, u"Acidora"_s);
    QCOMPARE(platform.boxes[0].text, u"Cannot load the picture pic@2x.jpg"_s);
    QCOMPARE(platform.boxes[0].icon, TMsgIcon::Error);
    // Once: the next paint does not ask again.
    Shot(image);
    QCoreApplication::processEvents();
    QCOMPARE(platform.boxes.size(), 1);
}

void TstImage::twinReadAheadOnceShownScaled_data()
{
    QTest::addColumn<double>("shownAt");
    QTest::addColumn<TPictureFile>("kind");
    QTest::addColumn<bool>("readAhead");
    QTest::newRow("shown reduced") << 0.8 << TPictureFile::Whole << true;
    QTest::newRow("shown at 1: not read") << 1.0 << TPictureFile::Whole << false;
    QTest::newRow("shown reduced, the twin cut short") << 0.8 << TPictureFile::Truncated << true;
}

void TstImage::twinReadAheadOnceShownScaled()
{
    // Shown scaled, the picture's twin is read in idle time, not in the first
    // paint above scale 1; what is wrong with it is still said only there.
    QFETCH(double, shownAt);
    QFETCH(TPictureFile, kind);
    QFETCH(bool, readAhead);
    TRecordingPlatform platform;
    const TDataDir dir;
    QVERIFY(Write(dir.file(u"pic.jpg"_s), JpegFile(kBusySize, TPictureFile::Whole)));
    QVERIFY(Write(dir.file(u"pic@2x.jpg"_s), JpegFile(kBusySize * 2, kind)));
    TImage image;
    image.resize(kBusySize);
    image.SetPictureSize(kBusySize);
    QVERIFY(image.LoadFromFile(u"pic.jpg"_s));
    QImage target(kBusySize, QImage::Format_RGB32);
    {
        QPainter painter(&target);
        painter.scale(shownAt, shownAt);
        image.Paint(painter);
    }
    QCoreApplication::processEvents();
    QVERIFY(platform.boxes.isEmpty());
    QCOMPARE(image.KeepsDenseCopies(), readAhead);
    // Gone from the disk, the twin shows only if it was read before.
    QVERIFY(QFile::remove(dir.file(u"pic@2x.jpg"_s)));
    const QImage shot = Shot(image);
    QCoreApplication::processEvents();
    const bool used = readAhead && kind == TPictureFile::Whole;
    QCOMPARE(image.DisplayPicture().isNull(), !used);
    if (used) {
        QVERIFY(Difference(shot, QPoint(0, 0), image.DisplayPicture().convertToFormat(QImage::Format_RGB32)).isEmpty());
    } else {
        // As one with no twin shows.
        QVERIFY(Write(dir.file(u"alone.jpg"_s), JpegFile(kBusySize, TPictureFile::Whole)));
        TImage alone;
        alone.resize(kBusySize);
        alone.SetPictureSize(kBusySize);
        QVERIFY(alone.LoadFromFile(u"alone.jpg"_s));
        QCOMPARE(shot, Shot(alone));
    }
    const bool box = readAhead && !used;
    QCOMPARE(platform.boxes.size(), box ? 1 : 0);
    if (box)
        QCOMPARE(platform.boxes[0].text, u"Cannot load the picture pic@2x.jpg"_s);
}

int main(int argc, char *argv[])
{
    qputenv("QT_SCALE_FACTOR", QByteArray::number(kScreenRatio));
    QApplication app(argc, argv);
    TstImage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_image.moc"
