/*
 * Table-driven Qt tests for judging a student's typed concentration against the hidden one. Rows
 * of numbers go through CheckAnswer, whose result holds the verdict, the tries left and the signed
 * deviation in percent. That result, or just its deviation, is then passed to the text functions,
 * so wording and arithmetic are tested together. The last table covers input that is not a number
 * in the user's regional format, which gets a message instead of a verdict.
 */
#include "simulation/exercise.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace simulation;

// Lets TVerdict serve as a column type of the test table. The macro specialises a Qt template, so
// it has to stand outside any namespace and name the type in full.
Q_DECLARE_METATYPE(simulation::TVerdict)

class TestExercise : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test finds the table of a test slot by its name plus "_data", so the two must be renamed
    // together.
    void check_data();
    void check();
    void deviationIsSigned_data();
    void deviationIsSigned();
    void texts();
    void answerNumberMessage_data();
    void answerNumberMessage();
};

void TestExercise::check_data()
{
    QTest::addColumn<double>("hidden");
    QTest::addColumn<double>("answer");
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<int>("tries");
    QTest::addColumn<int>("allowed");
    QTest::addColumn<TVerdict>("verdict");
    QTest::addColumn<int>("left");
    // 0.51 - 0.5 is a little more than 0.01 in binary: the bound must still hold it.
    QTest::newRow("exactly 2 % above") << 0.5 << 0.51 << 2.0 << 1 << 3 << TVerdict::Right << 2;
    QTest::newRow("exactly 2 % below") << 0.5 << 0.49 << 2.0 << 1 << 3 << TVerdict::Right << 2;
    // 2 % of 0.572 is 0.01144, which puts the upper bound at 0.58344; the row with 0.58345 below
    // is just past it.
    QTest::newRow("on the bound of 0.572") << 0.572 << 0.58344 << 2.0 << 2 << 3 << TVerdict::Right << 1;
    QTest::newRow("just outside above") << 0.5 << 0.5101 << 2.0 << 1 << 3 << TVerdict::NotYet << 2;
    QTest::newRow("just outside below") << 0.5 << 0.4899 << 2.0 << 1 << 3 << TVerdict::NotYet << 2;
    QTest::newRow("just outside of 0.572") << 0.572 << 0.58345 << 2.0 << 1 << 3 << TVerdict::NotYet << 2;
    QTest::newRow("second of three wrong") << 0.5 << 0.6 << 2.0 << 2 << 3 << TVerdict::NotYet << 1;
    // The try count includes the answer being judged: 3 of 3 leaves 0, while 2 of 3 still leaves
    // 1.
    QTest::newRow("last try wrong") << 0.5 << 0.6 << 2.0 << 3 << 3 << TVerdict::OutOfTries << 0;
    // A right answer wins over running out, even with no tries left.
    QTest::newRow("last try right") << 0.5 << 0.505 << 2.0 << 3 << 3 << TVerdict::Right << 0;
    QTest::newRow("exact answer, no tolerance") << 0.572 << 0.572 << 0.0 << 1 << 3 << TVerdict::Right << 2;
    // Off by about 0.017 %, so any slack for binary rounding must stay well below that.
    QTest::newRow("no tolerance, a little off") << 0.572 << 0.5721 << 0.0 << 1 << 3 << TVerdict::NotYet << 2;
    QTest::newRow("a wider tolerance") << 0.5 << 0.55 << 10.0 << 1 << 3 << TVerdict::Right << 2;
    QTest::newRow("one try allowed") << 0.5 << 0.6 << 2.0 << 1 << 1 << TVerdict::OutOfTries << 0;
    // Treated as one allowed try, so the count left stops at 0 and does not become -1.
    QTest::newRow("none allowed counts as one") << 0.5 << 0.6 << 2.0 << 1 << 0 << TVerdict::OutOfTries << 0;
    QTest::newRow("far too large") << 0.05 << 5.0 << 2.0 << 1 << 3 << TVerdict::NotYet << 2;
}

void TestExercise::check()
{
    QFETCH(double, hidden);
    QFETCH(double, answer);
    QFETCH(double, tolerance);
    QFETCH(int, tries);
    QFETCH(int, allowed);
    QFETCH(TVerdict, verdict);
    QFETCH(int, left);
    const TAnswerCheck result = CheckAnswer(hidden, answer, tolerance, tries, allowed);
    QCOMPARE(result.Verdict, verdict);
    QCOMPARE(result.TriesLeft, left);
    // The deviation is relative to the hidden value, not to the answer: 0.6 for 0.5 gives +20.
    QCOMPARE(result.Deviation, (answer - hidden) / hidden * 100);
}

void TestExercise::deviationIsSigned_data()
{
    QTest::addColumn<double>("answer");
    QTest::addColumn<QString>("shown");
    // 0.003 / 0.572 is 0.524 %, and the next row's -0.002 / 0.572 is -0.350 %.
    QTest::newRow("above") << 0.575 << u"+0.52"_s;
    QTest::newRow("below") << 0.57 << u"-0.35"_s;
    QTest::newRow("exact") << 0.572 << u"0"_s;
    // Rounds to nothing: no sign.
    QTest::newRow("a hair above") << 0.57200001 << u"0"_s;
}

void TestExercise::deviationIsSigned()
{
    QFETCH(double, answer);
    QFETCH(QString, shown);
    QCOMPARE(DeviationText(CheckAnswer(0.572, answer, 2, 1, 3).Deviation, u'.'), shown);
    // Only the decimal sign may change with the region; the digits and the plus or minus stay.
    QCOMPARE(DeviationText(CheckAnswer(0.572, answer, 2, 1, 3).Deviation, u','), QString(shown).replace(u'.', u','));
}

void TestExercise::texts()
{
    // Right: the hidden value and the deviation; not yet: the tolerance and the tries left, neither the hidden
    // value nor the answer, which may be typed as long as the student likes.
    const QString right = VerdictText(CheckAnswer(0.572, 0.575, 2, 1, 3), 2, u"0.572"_s, u"0.575"_s, u'.');
    QVERIFY2(right.contains(u"0.572 M"_s) && right.contains(u"+0.52%"_s), qPrintable(right));
    // The tolerance goes in twice, to the check and to the text, and both must get the same value.
    // Comparing the whole sentence also proves that neither 0.572 nor 0.6 slips into it.
    const QString notYet = VerdictText(CheckAnswer(0.572, 0.6, 2.5, 1, 3), 2.5, u"0.572"_s, u"0.6"_s, u'.');
    QCOMPARE(notYet, u"Not yet: more than 2.5% off. Tries left: 2."_s);
    const QString out = VerdictText(CheckAnswer(0.572, 0.6, 2, 3, 3), 2, u"0.572"_s, u"0.6"_s, u'.');
    QVERIFY2(out.contains(u"0.572 M"_s) && out.contains(u"0.6 M"_s) && out.contains(u"+4.9%"_s), qPrintable(out));
    QCOMPARE(ShownAnswerText(u"0.572"_s, u"0.6"_s), u"The concentration is 0.572 M; your last answer: 0.6 M."_s);
    // With no last answer, that clause is left out.
    QVERIFY(!ShownAnswerText(u"0.572"_s, {}).contains(u"last answer"_s));
    QCOMPARE(TriesText(2, 3), u"2 of 3"_s);
    QCOMPARE(VerdictWord(TVerdict::Right, false), u"right"_s);
    // The flag outranks the verdict: once it is set, even Right reads as "answer shown".
    QCOMPARE(VerdictWord(TVerdict::Right, true), u"answer shown"_s);
    QCOMPARE(VerdictWord(TVerdict::OutOfTries, false), u"no tries left"_s);
}

void TestExercise::answerNumberMessage_data()
{
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    // Here %1 is the corrected spelling and %2 the typed one; in the text for non-numbers, %1 is
    // the typed text and %2 an example.
    const QString point = u"Write the concentration with a decimal point: %1 instead of %2"_s;
    const QString comma = u"Write the concentration with a decimal comma: %1 instead of %2"_s;
    const QString what = u"\"%1\" is not a number. Type the concentration in mol/L, for example %2"_s;
    QTest::newRow("a point where the comma is the separator")
        << QChar(u',') << u"0.1"_s << comma.arg(u"0,1"_s, u"0.1"_s);
    QTest::newRow("a comma where the point is the separator")
        << QChar(u'.') << u"0,1"_s << point.arg(u"0.1"_s, u"0,1"_s);
    // The blanks around the number are dropped from both spellings, and the exponent is kept.
    QTest::newRow("with an exponent and blanks") << QChar(u',') << u" 1.5e-2 "_s << comma.arg(u"1,5e-2"_s, u"1.5e-2"_s);
    // The example number follows the region too: 0,25 here, 0.25 in the next row.
    QTest::newRow("letters, comma region") << QChar(u',') << u"abc"_s << what.arg(u"abc"_s, u"0,25"_s);
    QTest::newRow("letters, point region") << QChar(u'.') << u"abc"_s << what.arg(u"abc"_s, u"0.25"_s);
    // Not a number with either separator: what to type.
    QTest::newRow("two points") << QChar(u',') << u"0.1.2"_s << what.arg(u"0.1.2"_s, u"0,25"_s);
    QTest::newRow("both separators") << QChar(u',') << u"1.000,5"_s << what.arg(u"1.000,5"_s, u"0,25"_s);
    // Swapping the separator would give 0,1x, still no number, so the separator hint would not
    // help.
    QTest::newRow("a point and a letter") << QChar(u',') << u"0.1x"_s << what.arg(u"0.1x"_s, u"0,25"_s);
}

void TestExercise::answerNumberMessage()
{
    QFETCH(QChar, decimal);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    // The second separator is whichever sign the decimal one leaves free, so the two never
    // coincide.
    const chemistry::RegionalFormat format{decimal, decimal == u'.' ? u',' : u'.'};
    QCOMPARE(simulation::AnswerNumberMessage(typed, format), message);
}

// Runs without a GUI application, so the test needs no display.
QTEST_GUILESS_MAIN(TestExercise)
#include "tst_exercise.moc"
