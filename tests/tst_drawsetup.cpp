// The committed set-up pictures and flask rows must be what the generator
// writes today, and the drawn flask must fit the rows that the program fills.

#include "common/geometry.h"

#include <QFile>
#include <QImage>
#include <QProcess>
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

int Grey(const QImage &image, int clientX, int clientY)
{
    return qGray(image.pixel(clientX - kPictureLeft, clientY - kPictureTop));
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
    QVERIFY(generator.waitForFinished(120000));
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
    QTest::newRow("pH calculation") << u"titration.jpg"_s;
    QTest::newRow("acid by base") << u"titration_ab.jpg"_s;
    QTest::newRow("base by acid") << u"titration_ba.jpg"_s;
}

void TstDrawSetup::picturesAreWhatTheGeneratorDraws()
{
    QFETCH(QString, name);
    const QImage committed(DataFile(name));
    const QImage fresh(m_out.filePath(name));
    QVERIFY(!committed.isNull());
    QVERIFY(!fresh.isNull());
    QCOMPARE(fresh.size(), QSize(kPictureWidth, kPictureHeight));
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

void TstDrawSetup::glassHugsTheRows_data()
{
    picturesAreWhatTheGeneratorDraws_data();
}

void TstDrawSetup::glassHugsTheRows()
{
    QFETCH(QString, name);
    const QImage picture(DataFile(name));
    QVERIFY(!picture.isNull());
    QCOMPARE(m_rows.size(), kFlaskRowCount);

    for (int i = 0; i < kFlaskRowCount; ++i) {
        const TRow row = m_rows[i];
        const int y = FlaskRowTop(i);
        // Every row, the neck's included, holds liquid when the flask is full.
        QVERIFY2(row.width > 0, qPrintable(u"empty row %1"_s.arg(i)));
        const int right = row.left + row.width - 1;
        QVERIFY(row.left > kPictureLeft);
        QVERIFY(right + 1 < kPictureLeft + kPictureWidth);

        for (int x = row.left; x <= right; ++x)
            QVERIFY2(Grey(picture, x, y) >= kLight, qPrintable(u"glass inside row %1 at x %2"_s.arg(i).arg(x)));

        // The glass begins right beside the row: no gap that the liquid would leave unfilled.
        QVERIFY2(Grey(picture, row.left - 1, y) <= kDark, qPrintable(u"no glass left of row %1"_s.arg(i)));
        QVERIFY2(Grey(picture, right + 1, y) <= kDark, qPrintable(u"no glass right of row %1"_s.arg(i)));
    }
    // The bottom glass lies right below the lowest row.
    for (int x = m_rows[0].left; x < m_rows[0].left + m_rows[0].width; ++x)
        QVERIFY2(Grey(picture, x, FlaskRowTop(0) + 1) <= kDark, qPrintable(u"no bottom glass at x %1"_s.arg(x)));
}

void TstDrawSetup::dropFallsFreelyFromTheTip_data()
{
    picturesAreWhatTheGeneratorDraws_data();
}

void TstDrawSetup::dropFallsFreelyFromTheTip()
{
    QFETCH(QString, name);
    const QImage picture(DataFile(name));
    QVERIFY(!picture.isNull());
    const int left = kDropLeft;
    const int right = kDropLeft + kDropSize - 1;

    // Nothing drawn lies in the drop's path from its first place down to the flask's bottom row.
    for (int y = kDropFirstTop; y <= kFlaskBaseLine; ++y)
        for (int x = left; x <= right; ++x)
            QVERIFY2(Grey(picture, x, y) >= kLight, qPrintable(u"drop path blocked at (%1, %2)"_s.arg(x).arg(y)));

    // The burette tip ends just above the drop, on its axis.
    int darkest = 255;
    for (int y = kDropFirstTop - kTipReach; y < kDropFirstTop; ++y)
        darkest = std::min(darkest, Grey(picture, kDropLeft + kDropSize / 2, y));
    QVERIFY2(darkest <= kDark, "no burette tip above the drop");
}

QTEST_GUILESS_MAIN(TstDrawSetup)
#include "tst_drawsetup.moc"
