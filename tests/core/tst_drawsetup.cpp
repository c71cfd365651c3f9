// The committed set-up pictures and flask rows must be what the generator
// writes today, and the drawn flask must fit the rows that the program fills.

#include "common/geometry.h"

#include <QFile>
#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace geometry;

namespace {

// Thresholds on the grey level (0 to 255), with room for JPEG ringing.
constexpr int kLight = 200;
constexpr int kDark = 110;
constexpr int kJpegTolerance = 8;
// A double-density picture averaged down differs from the single one by its finer
// anti-aliasing; shifted by half a pixel, its edges differ by half their contrast.
constexpr int kHalvedTolerance = 64;
// How far above the drop's first place the burette tip must end.
constexpr int kTipReach = 6;

struct TRow
{
    int left;
    int width;
};

QString DataFile(const QString &name)
{
    return QStringLiteral(ACIDORA_DATA_DIR "/") + name;
}

QByteArray ReadAll(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QList<TRow> ParseRows(const QByteArray &text)
{
    QList<TRow> rows;
    for (const QByteArray &line : text.split('\n')) {
        if (line.size() >= 7)
            rows.append({line.left(3).trimmed().toInt(), line.mid(4, 3).trimmed().toInt()});
    }
    return rows;
}

// A picture drawn at `scale` image pixels per client pixel.
struct TPicture
{
    QImage image;
    int scale;

    // The image pixels that cover a rectangle of the client area.
    QRect Covering(const QRect &client) const
    {
        return {(client.left() - kPictureLeft) * scale, (client.top() - kPictureTop) * scale, client.width() * scale,
                client.height() * scale};
    }
};

// The darkest and the lightest grey level in a rectangle of image pixels, and where.
struct TGreyRange
{
    int darkest = 255;
    QPoint darkestAt;
    int lightest = 0;
    QPoint lightestAt;
};

TGreyRange GreyRange(const QImage &image, const QRect &pixels)
{
    TGreyRange range;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const int grey = qGray(image.pixel(x, y));
            if (grey < range.darkest) {
                range.darkest = grey;
                range.darkestAt = QPoint(x, y);
            }
            if (grey > range.lightest) {
                range.lightest = grey;
                range.lightestAt = QPoint(x, y);
            }
        }
    return range;
}

QString Where(const QPoint &at)
{
    return u"(%1, %2)"_s.arg(at.x()).arg(at.y());
}

} // namespace

class TstDrawSetup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void rowsAreWhatTheGeneratorWrites();
    void picturesAreWhatTheGeneratorDraws_data();
    void picturesAreWhatTheGeneratorDraws();
    void doubleDensityLinesUpWithSingle_data();
    void doubleDensityLinesUpWithSingle();
    void glassHugsTheRows_data();
    void glassHugsTheRows();
    void dropFallsFreelyFromTheTip_data();
    void dropFallsFreelyFromTheTip();

private:
    QTemporaryDir m_out;
    QList<TRow> m_rows;
};

void TstDrawSetup::initTestCase()
{
    QVERIFY(m_out.isValid());
    QProcess generator;
    generator.start(QStringLiteral(ACIDORA_DRAWSETUP), {m_out.path()});
    // Seconds alone, minutes beside many other programs under the sanitizers:
    // no deadline of its own, the test's time limit ends a generator that hangs.
    QVERIFY(generator.waitForFinished(-1));
    QCOMPARE(generator.exitStatus(), QProcess::NormalExit);
    QCOMPARE(generator.exitCode(), 0);
    m_rows = ParseRows(ReadAll(DataFile(u"volsh.dat"_s)));
}

void TstDrawSetup::rowsAreWhatTheGeneratorWrites()
{
    const QByteArray committed = ReadAll(DataFile(u"volsh.dat"_s));
    QCOMPARE(ReadAll(m_out.filePath(u"volsh.dat"_s)), committed);

    // Fixed columns: Left in 1-3, a blank, Width in 5-7, LF line ends.
    const QList<QByteArray> lines = committed.split('\n');
    QCOMPARE(lines.size(), kFlaskRowCount + 1);
    QVERIFY(lines.last().isEmpty());
    static const QRegularExpression format(u"^[ 0-9]{2}[0-9] [ 0-9]{2}[0-9]$"_s);
    for (qsizetype i = 0; i < kFlaskRowCount; ++i)
        QVERIFY2(format.match(QString::fromLatin1(lines[i])).hasMatch(), lines[i].constData());
    QCOMPARE(m_rows.size(), kFlaskRowCount);
}

void TstDrawSetup::picturesAreWhatTheGeneratorDraws_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("scale");
    QTest::newRow("pH calculation") << u"titration.jpg"_s << 1;
    QTest::newRow("acid by base") << u"titration_ab.jpg"_s << 1;
    QTest::newRow("base by acid") << u"titration_ba.jpg"_s << 1;
    QTest::newRow("pH calculation, double density") << u"titration@2x.jpg"_s << 2;
    QTest::newRow("acid by base, double density") << u"titration_ab@2x.jpg"_s << 2;
    QTest::newRow("base by acid, double density") << u"titration_ba@2x.jpg"_s << 2;
}

void TstDrawSetup::picturesAreWhatTheGeneratorDraws()
{
    QFETCH(QString, name);
    QFETCH(int, scale);
    const QImage committed(DataFile(name));
    const QImage fresh(m_out.filePath(name));
    QVERIFY(!committed.isNull());
    QVERIFY(!fresh.isNull());
    QCOMPARE(fresh.size(), QSize(kPictureWidth, kPictureHeight) * scale);
    QCOMPARE(committed.size(), fresh.size());

    // A different JPEG library may round a little differently; a changed drawing differs by far more.
    int worst = 0;
    for (int y = 0; y < fresh.height(); ++y)
        for (int x = 0; x < fresh.width(); ++x) {
            const QRgb a = committed.pixel(x, y);
            const QRgb b = fresh.pixel(x, y);
            worst = std::max(
                {worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
        }
    QVERIFY2(worst <= kJpegTolerance, qPrintable(u"largest channel difference %1"_s.arg(worst)));
}

void TstDrawSetup::doubleDensityLinesUpWithSingle_data()
{
    QTest::addColumn<QString>("single");
    QTest::addColumn<QString>("twice");
    QTest::newRow("pH calculation") << u"titration.jpg"_s << u"titration@2x.jpg"_s;
    QTest::newRow("acid by base") << u"titration_ab.jpg"_s << u"titration_ab@2x.jpg"_s;
    QTest::newRow("base by acid") << u"titration_ba.jpg"_s << u"titration_ba@2x.jpg"_s;
}

void TstDrawSetup::doubleDensityLinesUpWithSingle()
{
    QFETCH(QString, single);
    QFETCH(QString, twice);
    const QImage one(DataFile(single));
    const QImage two(DataFile(twice));
    QCOMPARE(two.size(), one.size() * 2);

    int worst = 0;
    QPoint worstAt;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x) {
            const int sum = qGray(two.pixel(2 * x, 2 * y)) + qGray(two.pixel(2 * x + 1, 2 * y)) +
                            qGray(two.pixel(2 * x, 2 * y + 1)) + qGray(two.pixel(2 * x + 1, 2 * y + 1));
            const int difference = std::abs((sum + 2) / 4 - qGray(one.pixel(x, y)));
            if (difference > worst) {
                worst = difference;
                worstAt = QPoint(x, y);
            }
        }
    QVERIFY2(worst <= kHalvedTolerance, qPrintable(u"grey differs by %1 at %2"_s.arg(worst).arg(Where(worstAt))));
}

void TstDrawSetup::glassHugsTheRows_data()
{
    picturesAreWhatTheGeneratorDraws_data();
}

void TstDrawSetup::glassHugsTheRows()
{
    QFETCH(QString, name);
    QFETCH(int, scale);
    const TPicture picture{QImage(DataFile(name)), scale};
    QVERIFY(!picture.image.isNull());
    QCOMPARE(m_rows.size(), kFlaskRowCount);

    for (int i = 0; i < kFlaskRowCount; ++i) {
        const TRow row = m_rows[i];
        // Every row, the neck's included, holds liquid when the flask is full.
        QVERIFY2(row.width > 0, qPrintable(u"empty row %1"_s.arg(i)));
        const QRect client(row.left, FlaskRowTop(i), row.width, 1);
        QVERIFY(client.left() > kPictureLeft);
        QVERIFY(client.right() + 1 < kPictureLeft + kPictureWidth);
        const QRect inside = picture.Covering(client);

        const TGreyRange within = GreyRange(picture.image, inside);
        QVERIFY2(within.darkest >= kLight,
                 qPrintable(u"glass inside row %1 at %2"_s.arg(i).arg(Where(within.darkestAt))));

        // The glass begins right beside the row: no gap that the liquid would leave unfilled.
        const TGreyRange left = GreyRange(picture.image, QRect(inside.left() - 1, inside.top(), 1, inside.height()));
        QVERIFY2(left.lightest <= kDark,
                 qPrintable(u"no glass left of row %1 at %2"_s.arg(i).arg(Where(left.lightestAt))));
        const TGreyRange right = GreyRange(picture.image, QRect(inside.right() + 1, inside.top(), 1, inside.height()));
        QVERIFY2(right.lightest <= kDark,
                 qPrintable(u"no glass right of row %1 at %2"_s.arg(i).arg(Where(right.lightestAt))));
    }
    // The bottom glass lies right below the lowest row.
    const QRect bottom = picture.Covering(QRect(m_rows[0].left, FlaskRowTop(0), m_rows[0].width, 1));
    const TGreyRange below = GreyRange(picture.image, QRect(bottom.left(), bottom.bottom() + 1, bottom.width(), 1));
    QVERIFY2(below.lightest <= kDark, qPrintable(u"no bottom glass at %1"_s.arg(Where(below.lightestAt))));
}

void TstDrawSetup::dropFallsFreelyFromTheTip_data()
{
    picturesAreWhatTheGeneratorDraws_data();
}

void TstDrawSetup::dropFallsFreelyFromTheTip()
{
    QFETCH(QString, name);
    QFETCH(int, scale);
    const TPicture picture{QImage(DataFile(name)), scale};
    QVERIFY(!picture.image.isNull());

    // Nothing drawn lies in the drop's path from its first place down to the flask's bottom row.
    const QRect path(kDropLeft, kDropFirstTop, kDropSize, kFlaskBaseLine - kDropFirstTop + 1);
    const TGreyRange free = GreyRange(picture.image, picture.Covering(path));
    QVERIFY2(free.darkest >= kLight, qPrintable(u"drop path blocked at %1"_s.arg(Where(free.darkestAt))));

    // The burette tip ends just above the drop, on its axis.
    const QRect tip(kDropLeft + kDropSize / 2, kDropFirstTop - kTipReach, 1, kTipReach);
    QVERIFY2(GreyRange(picture.image, picture.Covering(tip)).darkest <= kDark, "no burette tip above the drop");
}

QTEST_GUILESS_MAIN(TstDrawSetup)
#include "tst_drawsetup.moc"
