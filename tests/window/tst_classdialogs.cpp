// The class set's dialogs in the window: Save a class set... writes files
// that draw what the key says, and refuses what it cannot use without writing
// anything; Mark hand-ins... shows the marking by the key, sorts it, and
// saves it as CSV in the region's separators.
#include "app/classsetdialog.h"
#include "app/editfield.h"
#include "app/exercise.h"
#include "app/markingwindow.h"
#include "app/tftitration.h"
#include "app/translations.h"
#include "app/windowscaler.h"
#include "chemistry/numconv.h"
#include "common/texts.h"
#include "simulation/classset.h"
#include "simulation/handin.h"
#include "testsupport.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTimeZone>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

// A simulation with a random unknown, one try, as an exercise.
const QByteArray kLesson = "acidora-setup = 1\nmode = simulation\ndirection = acid-by-base\nacid = HNO3\nbase = KOH\n"
                           "flask-volume = 25\nflask-concentration = \ntitrant-volume = \ntitrant-concentration = 0.1\n"
                           "flask = 250\namounts = mol\nsource = random\nseed = per-start\nexercise = yes\n"
                           "tolerance = 2\ntries = 1\n";

// A file that cannot be opened gives an empty array, the same as an empty file, so callers compare
// the bytes with what they expect.
QByteArray Read(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// saveClassSet() leaves its results in the class folder under the test's own directory, and
// written() looks there. A QVERIFY that fails inside saveClassSet() ends just that helper: the
// failure is recorded, but the calling test runs on.
struct TClassWindow : TWindowTest
{
    // Opens the lesson, then Save a class set... with the dialog filled in by
    // `fill`, then saved unless `fill` closed it.
    void saveClassSet(const std::function<void(TClassSetDialog &)> &fill)
    {
        dir.write(u"lesson.acidora"_s, kLesson);
        QVERIFY(w->OpenSetup(dir.file(u"lesson.acidora"_s)));
        // mkpath also succeeds when the folder is already there, so a test may call saveClassSet()
        // twice or make the folder beforehand.
        QDir().mkpath(dir.file(u"class"_s));
        // The handler has to be in place before the action below is triggered, because the dialog
        // is filled in and closed from within it.
        platform.inDialog = [&fill](QDialog &shown) {
            // The cast to a reference throws std::bad_cast if some other dialog is shown, so a
            // wrong dialog cannot be filled in by mistake.
            auto &dialog = dynamic_cast<TClassSetDialog &>(shown);
            // The folder is set before `fill` runs, so `fill` can replace it, as
            // refusalsWriteNothing() does. It is built from the current directory while written()
            // looks under dir, so both must name the same place.
            dialog.edFolder->setText(QDir::toNativeSeparators(QDir::current().filePath(u"class"_s)));
            fill(dialog);
            // A `fill` that pressed Enter or Escape has already closed the dialog. Clicking Save
            // then would write files after a cancel, or save twice.
            if (dialog.isVisible())
                dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Save)->click();
        };
        w->mCalculationClassSet->trigger();
    }
    // Gives bare file names sorted by name, so a test can compare them with a fixed list. A folder
    // with no files gives an empty list.
    QStringList written() const { return QDir(dir.file(u"class"_s)).entryList(QDir::Files); }
};

// Minutes past ten on a fixed day, 0 to 59. UTC keeps the times independent of the time zone of
// the machine that runs the tests.
QDateTime At(int minute)
{
    return QDateTime(QDate(2026, 12, 1), QTime(10, minute), QTimeZone::utc());
}

// Builds the hand-in as the student's own program would report it. The verdict follows from
// `shown` alone and is not worked out from the answers, so a wrong answer can claim to be right,
// as ben's does in markingByTheKey().
simulation::THandIn HandIn(const QString &code, const QString &student, const QString &file, QList<double> answers,
                           bool shown)
{
    simulation::THandIn h;
    h.ClassCode = code;
    h.Student = student;
    h.SetupFile = file;
    // Answers are one minute apart from 10:00 and the hand-in is saved at 10:30, so up to 30
    // answers come before the saving.
    for (int i = 0; i < answers.size(); ++i)
        h.Answers.append({answers[i], At(i)});
    h.Tries = static_cast<int>(answers.size());
    h.Verdict = shown ? simulation::TVerdict::OutOfTries : simulation::TVerdict::Right;
    h.Shown = shown;
    h.Version = u"1.0"_s;
    h.Saved = At(30);
    return h;
}

// What a user who cannot see the screen, or has only a keyboard, needs of a
// window: every control it can tab to has a name, no two mnemonics are the
// same, and it fits a 1366 x 768 screen with room for a title bar.
void CheckByKeyboard(QWidget &window)
{
    QVERIFY2(window.sizeHint().width() <= 1366 && window.sizeHint().height() <= 768 - 60,
             qPrintable(u"%1 x %2"_s.arg(window.sizeHint().width()).arg(window.sizeHint().height())));
    QSet<QChar> mnemonics;
    for (QWidget *child : window.findChildren<QWidget *>()) {
        // Controls hidden within the window can be neither tabbed to nor reached by a mnemonic, so
        // they take no part in either check.
        if (!child->isVisibleTo(&window))
            continue;
        // A spin box's own line is named by the spin box.
        if (child->focusPolicy() & Qt::TabFocus && !qobject_cast<QAbstractSpinBox *>(child->parentWidget())) {
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(child);
            QVERIFY(accessible);
            QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), child->metaObject()->className());
        }
        // Labels count as well as buttons, since a label's mnemonic moves the focus to its buddy.
        // For other widgets the text stays empty and no mnemonic is found.
        QString text;
        if (auto *label = qobject_cast<QLabel *>(child))
            text = label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(child))
            text = button->text();
        const qsizetype at = text.indexOf(u'&');
        // The second condition keeps the next line from reading past the end of a text that ends
        // in an ampersand.
        if (at >= 0 && at + 1 < text.size()) {
            // Case is folded because Alt with a letter does not tell the two cases apart: "&Save"
            // and "Clo&se" both give s and clash.
            const QChar key = text[at + 1].toCaseFolded();
            QVERIFY2(!mnemonics.contains(key), qPrintable(text));
            mnemonics.insert(key);
        }
    }
}

} // namespace

class TestClassDialogs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this after each test function and each of its data rows, also after a failure.
    // markingByTheKey() changes the separators for the whole process, and a comma left behind
    // would change how later tests read and show numbers.
    void cleanup() { chemistry::SetRegional({u'.', u','}); }
    void classSetDrawsWhatTheKeySays();
    void refusalsWriteNothing_data();
    void refusalsWriteNothing();
    void onlyForARandomUnknown();
    void byKeyboardAndScreenReader_data();
    void byKeyboardAndScreenReader();
    void markingRefusesABadKey();
    void markingByTheKey_data();
    void markingByTheKey();
};

void TestClassDialogs::classSetDrawsWhatTheKeySays()
{
    TClassWindow t;
    QVERIFY(t.open());
    t.platform.printTo = t.dir.file(u"key.pdf"_s);
    t.saveClassSet([](TClassSetDialog &d) {
        QCOMPARE(d.spStudents->minimum(), 1);
        QCOMPARE(d.spStudents->maximum(), simulation::kMaxStudents);
        d.spStudents->setValue(5);
        // The locks the lesson does not have, but Reveal, which would keep the value hidden.
        d.chShowAnswer->setChecked(false);
        d.chLocked->setChecked(true);
    });
    QVERIFY2(t.platform.boxes.isEmpty(), qPrintable(t.platform.boxes.value(0).text));
    QCOMPARE(t.platform.dialogs, QStringList{u"dlgClassSet"_s});
    // Five students' files and answer-key.csv.
    QCOMPARE(t.written().size(), 6);
    QVERIFY(Read(t.platform.printTo).startsWith("%PDF"));
    const simulation::TAnswerKeyRead key = simulation::ReadAnswerKeyFile(t.dir.file(u"class/answer-key.csv"_s));
    // Key is empty when the file could not be read, so this has to pass before the rows are used.
    QVERIFY2(key.Key, qPrintable(key.Fault.Message));
    QCOMPARE(key.Key->Rows.size(), 5);
    QSet<QString> unknowns;
    for (const simulation::TKeyRow &row : key.Key->Rows) {
        // Each file opened, run to the stop and answered wrong once: the value revealed is the key's.
        const QByteArray file = Read(t.dir.file(u"class/"_s + row.File));
        // The line breaks on both sides make each search match a whole line, not the end of a
        // longer key or the start of a longer value.
        QVERIFY(file.contains("\nshow-answer = no\n") && file.contains("\nlocked = yes\n") &&
                file.contains("\nreveal = after-last-try\n"));
        QVERIFY(t.w->OpenSetup(t.dir.file(u"class/"_s + row.File)));
        // The same button first starts the run and, once the run has stopped and the answer is
        // open, hands in the typed answer.
        t.w->btAction->click();
        QVERIFY(t.runToEnd(5000) > 0);
        QVERIFY(t.w->Exercise().AnswerOpen());
        // The lesson allows one try, so a single wrong answer is also the last and brings the
        // reveal, which puts the true value in this same field. This relies on 50 being wrong for
        // each drawn unknown.
        t.type(t.w->edConc1, u"50"_s);
        t.w->btAction->click();
        QCOMPARE(t.w->edConc1->text(), simulation::UnknownShown(row.Unknown));
        unknowns.insert(t.w->edConc1->text());
    }
    // A set drops duplicates, so five entries mean that no two students were given the same value.
    QCOMPARE(unknowns.size(), 5);
}

void TestClassDialogs::refusalsWriteNothing_data()
{
    QTest::addColumn<QString>("names");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("existing");
    QTest::addColumn<QString>("message");
    QStringList many;
    for (int i = 1; i <= simulation::kMaxStudents + 1; ++i)
        many << u"Student %1"_s.arg(i);
    QTest::newRow("no names") << u""_s << u"class"_s << false << u"The list of names, line 1"_s;
    QTest::newRow("201 names") << many.join(u'\n') << u"class"_s << false << u"The list of names, line 201"_s;
    QTest::newRow("200 names and an empty line") << many.mid(0, simulation::kMaxStudents).join(u'\n') + u"\n\nX"_s
                                                 << u"class"_s << false << u"The list of names, line 201"_s;
    // The bad name stands between two good ones, so the message has to name the line at fault and
    // not merely the first or last.
    QTest::newRow("a bad name") << u"Anna\nBen/Cleo\nDan"_s << u"class"_s << false << u"The list of names, line 2"_s;
    // This folder is not created, and the message must name it.
    QTest::newRow("no folder") << u"Anna"_s << u"nowhere"_s << false << u"nowhere"_s;
    QTest::newRow("an existing file declined") << u"Anna"_s << u"class"_s << true << u"answer-key.csv"_s;
}

void TestClassDialogs::refusalsWriteNothing()
{
    QFETCH(QString, names);
    QFETCH(QString, folder);
    QFETCH(bool, existing);
    QFETCH(QString, message);
    TClassWindow t;
    QVERIFY(t.open());
    // The folder is needed here already, because the existing key is written before saveClassSet()
    // would create it.
    QDir().mkpath(t.dir.file(u"class"_s));
    if (existing)
        t.dir.write(u"class/answer-key.csv"_s, "kept");
    t.saveClassSet([&](TClassSetDialog &d) {
        d.edNames->setPlainText(names);
        // Entering names is expected to choose the list of names by itself. The row without names
        // cannot rely on that, so the next line chooses it by hand.
        QVERIFY(d.rbNames->isChecked() || names.isEmpty());
        d.rbNames->setChecked(true);
        d.edFolder->setText(QDir::current().filePath(folder));
    });
    // A file already there is asked about, while the other refusals are told in a message box. The
    // test sets no reply to the question and expects the old file to be kept.
    const QList<TRecordingPlatform::TBox> said = existing ? t.platform.questions : t.platform.boxes;
    QCOMPARE(said.size(), 1);
    QVERIFY2(said[0].text.contains(message), qPrintable(said[0].text));
    // For the row "no folder" this still looks in class, the folder first entered, and so shows
    // that nothing was written there instead.
    QCOMPARE(t.written(), existing ? QStringList{u"answer-key.csv"_s} : QStringList());
    if (existing)
        QCOMPARE(Read(t.dir.file(u"class/answer-key.csv"_s)), QByteArray("kept"));
}

void TestClassDialogs::onlyForARandomUnknown()
{
    TClassWindow t;
    QVERIFY(t.open());
    // Switches away from the lesson's kind of calculation, so there is no random unknown to draw
    // from. The action must then explain itself in a box and not open its dialog.
    t.w->mCalculationPH->trigger();
    t.w->mCalculationClassSet->trigger();
    QVERIFY(t.platform.dialogs.isEmpty());
    QCOMPARE(t.platform.boxes.size(), 1);
    QVERIFY(t.platform.boxes[0].text.contains(u"drawn at random"_s));
}

void TestClassDialogs::byKeyboardAndScreenReader_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<double>("scale");
    for (const char *language : {"en", "de", "fr", "es"})
        QTest::newRow(language) << QString::fromLatin1(language) << 1.0;
    QTest::newRow("en, scale 3") << u"en"_s << 3.0;
}

void TestClassDialogs::byKeyboardAndScreenReader()
{
    QFETCH(QString, language);
    QFETCH(double, scale);
    // Declared before the window, so the language is set up before the window is built and is
    // released after the window is gone.
    const TTranslations translations(language);
    TClassWindow t;
    QVERIFY(t.open());
    t.w->Scaler().SetScale(scale);
    // Escape cancels; a mnemonic reaches its check box; Enter saves.
    for (const bool save : {false, true}) {
        // The cancelled pass comes first, so the folder is still empty when its files are counted.
        // Both passes close the dialog themselves, and saveClassSet() then leaves Save alone.
        t.saveClassSet([save](TClassSetDialog &d) {
            CheckByKeyboard(d);
            QVERIFY(d.spStudents->hasFocus());
            // With the old number selected, the typed 3 replaces it and is not added to its
            // digits.
            d.spStudents->selectAll();
            QTest::keyClicks(d.spStudents, u"3"_s);
            // Takes the letter after the ampersand from the translated text, so the test follows
            // each language. In a text like "Ne&ver" the ampersand is at 2 and the key is the v at
            // 3. toLatin1() requires a mnemonic within Latin-1.
            QTest::keyClick(&d, d.chNeverReveal->text().at(d.chNeverReveal->text().indexOf(u'&') + 1).toLatin1(),
                            Qt::AltModifier);
            // A mnemonic clicks as the mouse does, released a moment later.
            QTRY_VERIFY(d.chNeverReveal->isChecked());
            // The key goes to whichever control has the focus after the mnemonic, as it would for
            // a user, and not straight to the dialog.
            QTest::keyClick(QApplication::focusWidget(), save ? Qt::Key_Return : Qt::Key_Escape);
            QVERIFY(!d.isVisible());
        });
        QVERIFY2(t.platform.boxes.isEmpty(), qPrintable(t.platform.boxes.value(0).text));
        // Three students' files and the key after saving, nothing after the cancel.
        QCOMPARE(t.written().size(), save ? 4 : 0);
    }
    const simulation::TAnswerKeyRead key = simulation::ReadAnswerKeyFile(t.dir.file(u"class/answer-key.csv"_s));
    QVERIFY(key.Key);
    // Escape closes the marking window, which goes with it.
    QPointer<TMarkingWindow> marking = new TMarkingWindow(*key.Key, t.dir.file(u"class/answer-key.csv"_s), t.w.get());
    marking->show();
    marking->activateWindow();
    // Activation comes from the window system some time after the call, so the test waits for it
    // before it sends keys.
    QTRY_COMPARE(QApplication::activeWindow(), marking.get());
    CheckByKeyboard(*marking);
    // The frame's real width is known once the window is shown. CheckByKeyboard() goes by the size
    // hint alone.
    QVERIFY(marking->frameGeometry().width() <= 1366);
    QTest::keyClick(marking->tvMarks, Qt::Key_Escape);
    // The deletion may wait for the event loop, which QTRY_VERIFY keeps running while it checks.
    QTRY_VERIFY(marking.isNull());
}

void TestClassDialogs::markingRefusesABadKey()
{
    TWindowTest t;
    QVERIFY(t.open());
    // A header cut short after two columns, with no rows, cannot be used as a key.
    t.dir.write(u"answer-key.csv"_s, "File,Student\r\n");
    t.platform.openName = t.dir.file(u"answer-key.csv"_s);
    // The hand-ins' dialog would get a file too, so if marking went on past the bad key, the
    // second dialog would show up in the count below.
    t.platform.openNames = {t.dir.file(u"answer-key.csv"_s)};
    t.w->mCalculationMark->trigger();
    QCOMPARE(t.platform.boxes.size(), 1);
    QVERIFY2(t.platform.boxes[0].text.startsWith(t.platform.openName), qPrintable(t.platform.boxes[0].text));
    QVERIFY(!t.w->wMarking);
    // Nothing asked after the key.
    QCOMPARE(t.platform.openDialogs.size(), 1);
}

void TestClassDialogs::markingByTheKey_data()
{
    QTest::addColumn<QChar>("decimal");
    QTest::newRow("point") << QChar(u'.');
    QTest::newRow("comma") << QChar(u',');
}

void TestClassDialogs::markingByTheKey()
{
    QFETCH(QChar, decimal);
    chemistry::SetRegional({decimal, decimal == u'.' ? u',' : u'.'});
    TWindowTest t;
    QVERIFY(t.open());
    // One name is in lower case so that the sort by name can show whether case matters.
    const QStringList students{u"Anna"_s, u"ben"_s, u"Cleo"_s, u"Dan"_s, u"Eve"_s};
    // Deliberately out of order, and with 10 and 2 together, since as text 10 would come before 2.
    const QList<double> unknowns{0.3, 0.1, 10, 0.2, 2};
    QList<simulation::TKeyRow> rows;
    for (int i = 0; i < 5; ++i)
        rows.append({u"lesson-%1.acidora"_s.arg(students[i]), students[i], u"K7RD"_s, unknowns[i], 10, 2, 3});
    t.dir.write(u"answer-key.csv"_s, simulation::AnswerKeyCsv(rows, decimal));
    QDir().mkpath(t.dir.file(u"in"_s));
    // With `edit`, the finished text is altered after it was written, as by hand in an editor. The
    // replacement finds something only in a hand-in with a single try, which Dan's is.
    auto handIn = [&](const simulation::THandIn &h, const QString &name, bool edit = false) {
        QByteArray text = simulation::WriteHandIn(h);
        if (edit)
            text.replace("tries = 1", "tries = 2");
        t.dir.write(u"in/"_s + name, text);
    };
    // Anna's first answer is wrong and her last is right. The last decides the mark, and the table
    // shows both as 0.5/0.3.
    handIn(HandIn(u"K7RD"_s, u"Anna"_s, rows[0].File, {0.5, 0.3}, false), u"right.acidora-answer"_s);
    // ben's answer is twice the key's 0.1, yet his file claims it was right.
    handIn(HandIn(u"K7RD"_s, u"ben"_s, rows[1].File, {0.2}, false), u"wrong.acidora-answer"_s);
    handIn(HandIn(u"K7RD"_s, u"Cleo"_s, rows[2].File, {10}, true), u"shown.acidora-answer"_s);
    handIn(HandIn(u"K7RD"_s, u"Dan"_s, rows[3].File, {0.2}, false), u"changed.acidora-answer"_s, true);
    // The code differs from the key's K7RD, so the hand-in belongs to another class set and must
    // not be counted, although the file name and the answer fit Eve's row.
    handIn(HandIn(u"QQ22"_s, u"Eve"_s, rows[4].File, {2}, false), u"foreign.acidora-answer"_s);

    t.platform.openName = t.dir.file(u"answer-key.csv"_s);
    // The files' dialog cancelled, the folder added in the marking window.
    t.w->mCalculationMark->trigger();
    QVERIFY2(t.platform.boxes.isEmpty(), qPrintable(t.platform.boxes.value(0).text));
    TMarkingWindow *marking = t.w->wMarking;
    QVERIFY(marking && marking->isVisible());
    const QAbstractItemModel *table = marking->tvMarks->model();
    // Reads through the view's model, so after a sort the row numbers follow the new order.
    auto cell = [table](int row, int column) { return table->index(row, column).data().toString(); };
    // The rows come from the key, so the five students are listed before any hand-in is read, with
    // their answers still empty.
    QCOMPARE(table->rowCount(), 5);
    QCOMPARE(cell(0, 3), QString());
    t.platform.folderName = t.dir.file(u"in"_s);
    marking->findChild<QPushButton *>(u"btAddFolder"_s)->click();
    // Student, right by the key, shown: a wrong answer the student's own program took as right counts wrong.
    QStringList marks;
    // A student without a counted hand-in has four empty cells here, which leaves the name, three
    // spaces and a slash, as for Dan and Eve.
    for (int r = 0; r < 5; ++r)
        marks << cell(r, 0) + u' ' + cell(r, 7) + u' ' + cell(r, 8) + u' ' + cell(r, 3) + u'/' + cell(r, 4);
    const QString a = u"0"_s + decimal;
    QCOMPARE(marks, (QStringList{u"Anna yes no "_s + a + u"5/"_s + a + u'3', u"ben no no "_s + a + u"2/"_s + a + u'2',
                                 u"Cleo yes yes 10/10"_s, u"Dan   /"_s, u"Eve   /"_s}));
    QCOMPARE(marking->twNotCounted->topLevelItemCount(), 2);
    QStringList notCounted;
    for (int i = 0; i < 2; ++i)
        notCounted << marking->twNotCounted->topLevelItem(i)->text(0);
    // Sorted so that the comparison does not depend on the order in which the folder's files were
    // read.
    notCounted.sort();
    QCOMPARE(notCounted, (QStringList{u"changed.acidora-answer"_s, u"foreign.acidora-answer"_s}));

    // By the unknown as a number (10 after 2), then by name in any case.
    marking->tvMarks->sortByColumn(2, Qt::AscendingOrder);
    QStringList order;
    for (int r = 0; r < 5; ++r)
        order << cell(r, 0);
    QCOMPARE(order, (QStringList{u"ben"_s, u"Dan"_s, u"Anna"_s, u"Eve"_s, u"Cleo"_s}));
    // If case mattered, ben would come first, because lower-case letters sort after capitals.
    // Ignoring case puts him between Cleo and Anna.
    marking->tvMarks->sortByColumn(0, Qt::DescendingOrder);
    order.clear();
    for (int r = 0; r < 5; ++r)
        order << cell(r, 0);
    QCOMPARE(order, (QStringList{u"Eve"_s, u"Dan"_s, u"Cleo"_s, u"ben"_s, u"Anna"_s}));

    t.platform.saveAs = t.dir.file(u"marks.csv"_s);
    marking->findChild<QPushButton *>(u"btSaveCsv"_s)->click();
    const QString csv = QString::fromUtf8(Read(t.platform.saveAs));
    QCOMPARE(csv, simulation::MarkingCsv(marking->Marking(), decimal));
    // With a decimal comma the columns need another separator, or 0,3 would fall into two cells.
    // The file then holds "0,3;" where the other row has "0.3,".
    const QChar separator = decimal == u',' ? u';' : u',';
    QVERIFY2(csv.contains(u"Anna"_s + separator) && csv.contains(a + u'3' + separator), qPrintable(csv));
    marking->close();
}

QTEST_MAIN(TestClassDialogs)
#include "tst_classdialogs.moc"
