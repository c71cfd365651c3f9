/*
 * Handles two menu commands for class work: one makes a titration lesson file for each student
 * with a printed answer key, the other marks hand-ins against such a key. Making a set runs from
 * the current set-up through the dialog, the generated set, a check for files already there and
 * the writing to the printing; a stage that fails or is declined ends the command before the next.
 * Marking needs the key first, because the marking window is built from it and only then receives
 * the hand-ins.
 */
#include "app/classsetdialog.h"
#include "app/markingwindow.h"
#include "app/platform.h"
#include "app/resultsout.h"
#include "app/tftitration.h"
#include "app/translations.h"
#include "chemistry/formatreal.h"
#include "chemistry/numconv.h"
#include "common/texts.h"
#include "simulation/classset.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>

using namespace Qt::StringLiterals;

void TfTitration::mCalculationClassSetClick()
{
    // A local copy: the dialog's choices are put into it further down, and the window's own
    // options stay as they are.
    simulation::TSetup lesson = CurrentSetup();
    // Both conditions must hold: a calculation other than the simulation has no unknown to draw,
    // and with another source the unknown would not be random.
    if (lesson.Calculation != texts::kStart || lesson.Source != simulation::TSetupSource::Random) {
        Platform().MessageBox(this, texts::kAppName,
                              tr("A class set gives every student an unknown of their own: it is made from a "
                                 "titration simulation with a random concentration, drawn at random for each file."),
                              TMsgIcon::Information);
        return;
    }
    TClassSetDialog dialog(lesson, this);
    if (Platform().RunDialog(dialog) != QDialog::Accepted)
        return;
    const TClassSetChoice &choice = dialog.Choice();
    lesson.ShowAnswer = choice.ShowAnswer;
    lesson.Reveal = choice.Reveal;
    lesson.Locked = choice.Locked;
    // The same name goes to the set and to the heading of the printed key, so the fallback for an
    // empty one is settled here once.
    const QString lessonName = choice.Lesson.isEmpty() ? u"lesson"_s : choice.Lesson;
    // The set is made before the folder is looked at, since the names to look for come from it.
    const simulation::TClassSet set = simulation::MakeClassSet(lesson, lessonName, choice.Students, rng);
    if (!set.Error.isEmpty()) {
        Platform().MessageBox(this, texts::kAppName, set.Error, TMsgIcon::Error);
        return;
    }
    const QDir folder(choice.Folder);
    // Collects every clash before asking, so that one question covers the whole set.
    QStringList existing;
    for (const QString &name : simulation::ClassSetFileNames(set))
        if (QFileInfo::exists(folder.filePath(name)))
            existing << name;
    if (!existing.isEmpty()) {
        constexpr qsizetype kNamed = 5;
        // Names at most five files to keep the question short: with 7 present it lists the first
        // five and adds "and 2 more", while the question itself still counts 7.
        QString names = existing.mid(0, kNamed).join(u", "_s);
        if (existing.size() > kNamed)
            names += tr(" and %n more", nullptr, static_cast<int>(existing.size() - kNamed));
        // tr fills in %n first; the two-argument arg then replaces %1 and %2 in one pass, so a
        // folder name that itself contains "%2" is left as it is.
        if (!Platform().Question(this, texts::kAppName,
                                 tr("The folder %1 already holds %n of the class set's files: %2. Replace them?",
                                    nullptr, static_cast<int>(existing.size()))
                                     .arg(QDir::toNativeSeparators(folder.path()), names)))
            return;
    }
    // An empty string means success; any other text is the message to show, and no key is printed
    // then.
    const QString failure = simulation::WriteClassSet(set, folder.path(), chemistry::Regional().decimal);
    if (!failure.isEmpty()) {
        Platform().MessageBox(this, texts::kAppName, failure, TMsgIcon::Error);
        return;
    }
    // Printing comes last and is optional: cancelling the print dialog leaves the written files in
    // place.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(u"answer-key-"_s + set.ClassCode);
    if (Platform().PrintDialog(this, printer))
        m_resultsOut->PrintPage(printer, AnswerKeyPage(set, lessonName));
}

// Builds the key as a report page: the inputs common to the class, then one result and one
// explanation line per student, in the order of the set's key.
curve::TReportPage TfTitration::AnswerKeyPage(const simulation::TClassSet &set, const QString &lesson) const
{
    const QChar decimal = chemistry::Regional().decimal;
    curve::TReportPage page;
    curve::TReport &report = page.Report;
    report.Heading = tr("Answer key: %1, class %2").arg(lesson, set.ClassCode);
    // The common inputs are read from the first file, as one lesson is the source of all the
    // set-ups. The set must therefore hold at least one file: first() is not allowed on an empty
    // list.
    const simulation::TSetup &first = set.Files.first().Setup;
    report.Inputs = {{tr("Class code:"), set.ClassCode, {}},
                     {tr("Acid:"), first.Acid, {}},
                     {tr("Base:"), first.Base, {}},
                     {tr("Tolerance:"), chemistry::FormatReal(first.Tolerance, -1, decimal), u"%"_s},
                     {tr("Tries:"), QString::number(first.Tries), {}},
                     {tr("Students:"), QString::number(set.Key.size()), {}}};
    report.ResultsHeading = tr("Unknowns");
    for (const simulation::TKeyRow &row : set.Key) {
        // UnknownShown writes a decimal point, which is changed to the region's separator, so
        // 0.1234 prints as 0,1234 where a comma is used.
        report.Results.append(
            {row.Student + u':', simulation::UnknownShown(row.Unknown).replace(u'.', decimal), u"mol/L"_s});
        report.Explanation.append(
            tr("%1 (%2): equivalence volume %3 ml")
                .arg(row.Student, row.File, chemistry::FormatReal(row.EquivalenceVolume, 2, decimal)));
    }
    //: The printed page's date, in QDate::toString's format.
    page.Date = u"Acidora, "_s + LanguageDate(QDate::currentDate(), tr("d MMMM yyyy"));
    return page;
}

void TfTitration::mCalculationMarkClick()
{
    const QString keyFile = Platform().OpenFileName(this, tr("Mark hand-ins: the answer key"), DocumentsFolder(),
                                                    {{tr("Acidora answer key"), u"csv"_s}});
    if (keyFile.isEmpty())
        return;
    const simulation::TAnswerKeyRead read = simulation::ReadAnswerKeyFile(keyFile);
    // Without a readable key there is nothing to mark against, so the command stops before the
    // hand-ins are asked for.
    if (!read.Key) {
        Platform().MessageBox(this, texts::kAppName, read.Fault.Message, TMsgIcon::Error);
        return;
    }
    wMarking = new TMarkingWindow(*read.Key, keyFile, this);
    // Starts in the key's folder. There is no early return after this dialog: the marking window
    // is shown even if no hand-in was chosen.
    const QStringList handIns =
        Platform().OpenFileNames(this, tr("Mark hand-ins: the hand-ins"), QFileInfo(keyFile).path(),
                                 {{tr("Acidora hand-in"), QLatin1String(simulation::kHandInSuffix)}});
    wMarking->AddHandIns(handIns);
    wMarking->show();
}
