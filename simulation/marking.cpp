/*
 * Reads a class's hand-ins, matches them to the rows of its answer key and writes the outcome as a
 * table. ReadHandIns keeps unreadable files too, with their fault, so that Mark can list them with
 * a reason. Mark works in passes: it finds each hand-in's row, settles which one counts for that
 * row, lists those left over, and then judges the last answer of the ones that count. MarkingCsv
 * only formats that result.
 */
#include "simulation/marking.h"

#include "chemistry/formatreal.h"
#include "common/tr.h"
#include "simulation/exercise.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace simulation {

namespace {

// A spreadsheet takes a field that begins with one of these for a formula:
// a name, or a hand-in's file name that a student chose, is kept as text.
QString AsText(const QString &field)
{
    static const QString kFormula = u"=+-@\t\r"_s;
    // Only the first character matters: "=1+1" becomes "'=1+1", while "a=b" stays as it is.
    return !field.isEmpty() && kFormula.contains(field.front()) ? u'\'' + field : field;
}

QString YesNo(bool yes)
{
    return yes ? Tr::tr("yes") : Tr::tr("no");
}

} // namespace

QList<THandInFile> ReadHandIns(const QStringList &paths)
{
    QList<THandInFile> handIns;
    for (const QString &path : paths) {
        // A path that is no folder is kept as it stands, even if nothing is there, so that it
        // still gets an entry in the list.
        QStringList files{path};
        if (QFileInfo(path).isDir()) {
            const QDir folder(path);
            files.clear();
            for (const QString &name :
                 folder.entryList({u"*."_s + QLatin1String(kHandInSuffix)}, QDir::Files | QDir::Hidden, QDir::Name))
                files << folder.filePath(name);
        }
        for (const QString &file : files)
            handIns.append({file, ReadHandInFile(file)});
    }
    return handIns;
}

TMarking Mark(const TAnswerKey &key, const QList<THandInFile> &handIns)
{
    TMarking marking;
    // One row for each of the key's, in the same order: the row indices below are used for both
    // key.Rows and marking.Rows.
    for (const TKeyRow &row : key.Rows) {
        TMarkRow mark;
        mark.Student = row.Student;
        mark.SetupFile = row.File;
        mark.Unknown = row.Unknown;
        mark.Tolerance = row.Tolerance;
        mark.TriesAllowed = row.Tries;
        marking.Rows.append(mark);
    }
    // The hand-ins of each row, by their index in `handIns`, and the one that counts.
    QHash<qsizetype, qsizetype> rowOf;
    // From a row to its hand-in, the opposite direction of rowOf.
    QHash<qsizetype, qsizetype> counted;
    for (qsizetype i = 0; i < handIns.size(); ++i) {
        const THandInFile &file = handIns[i];
        if (!file.Read.HandIn) {
            marking.NotCounted.append({file.FileName, file.Read.Fault.Message});
            continue;
        }
        const THandIn &h = *file.Read.HandIn;
        if (h.ClassCode != key.ClassCode) {
            marking.NotCounted.append(
                {file.FileName,
                 h.ClassCode.isEmpty()
                     ? Tr::tr("It belongs to no class set (the key is of class %1).").arg(key.ClassCode)
                     : Tr::tr("It is of class %1, the key of class %2.").arg(h.ClassCode, key.ClassCode)});
            continue;
        }
        qsizetype row = -1;
        // The set-up file is tried first, so a student who typed another name still reaches the
        // right row; the loop over names runs only if no file matched. The first match wins in
        // both.
        for (qsizetype r = 0; r < key.Rows.size() && row < 0; ++r)
            if (!h.SetupFile.isEmpty() && key.Rows[r].File == h.SetupFile)
                row = r;
        for (qsizetype r = 0; r < key.Rows.size() && row < 0; ++r)
            if (key.Rows[r].Student.compare(h.Student, Qt::CaseInsensitive) == 0)
                row = r;
        if (row < 0) {
            marking.NotCounted.append(
                {file.FileName, Tr::tr("Neither its student (%1) nor its set-up (%2) is in the answer key.")
                                    .arg(h.Student, h.SetupFile)});
            continue;
        }
        rowOf.insert(i, row);
        // With three hand-ins for one row saved at 10:00, 10:20 and 10:10, the index goes to 0,
        // then to 1, and stays at 1. The ">=" gives a tie to the later in the list.
        if (!counted.contains(row) || h.Saved >= handIns[counted.value(row)].Read.HandIn->Saved)
            counted.insert(row, i);
    }
    // A pass of its own, since which hand-in counts is known only once all have been seen.
    for (qsizetype i = 0; i < handIns.size(); ++i) {
        if (!rowOf.contains(i) || counted.value(rowOf.value(i)) == i)
            continue;
        const qsizetype row = rowOf.value(i);
        marking.NotCounted.append(
            {handIns[i].FileName, Tr::tr("An earlier hand-in of %1; the later one, %2, counts.")
                                      .arg(key.Rows[row].Student, handIns[counted.value(row)].FileName)});
    }
    // The hash has no fixed order, but each row is reached by its index, so the table keeps the
    // key's order. Only hand-ins that were read get into `counted`, so HandIn has a value here.
    for (auto it = counted.constBegin(); it != counted.constEnd(); ++it) {
        const THandIn &h = *handIns[it.value()].Read.HandIn;
        TMarkRow &mark = marking.Rows[it.key()];
        mark.HandInFile = handIns[it.value()].FileName;
        mark.HandedInAs = h.Student;
        mark.Tries = h.Tries;
        mark.Shown = h.Shown;
        // Without an answer the three optional values stay empty and Right stays false.
        if (!h.Answers.isEmpty()) {
            mark.FirstAnswer = h.Answers.constFirst().Value;
            mark.LastAnswer = h.Answers.constLast().Value;
            const TAnswerCheck check = CheckAnswer(mark.Unknown, *mark.LastAnswer, mark.Tolerance, 1, 1);
            mark.Deviation = check.Deviation;
            mark.Right = check.Verdict == TVerdict::Right;
        }
    }
    return marking;
}

QString MarkingCsv(const TMarking &marking, QChar decimal)
{
    // A decimal comma would otherwise split a number such as 0,52 into two fields.
    const QChar field = decimal == u',' ? u';' : u',';
    // A missing value becomes an empty field, not a 0; negative `decimals` selects CsvNumber.
    auto optional = [decimal](const std::optional<double> &value, int decimals) {
        if (!value)
            return QString();
        return decimals < 0 ? CsvNumber(*value, decimal) : chemistry::FormatReal(*value, decimals, decimal);
    };
    QString text = CsvRow({Tr::tr("Student"), Tr::tr("Set-up"), Tr::tr("Unknown [mol/L]"),
                           Tr::tr("First answer [mol/L]"), Tr::tr("Last answer [mol/L]"), Tr::tr("Deviation [%]"),
                           Tr::tr("Tries"), Tr::tr("Right"), Tr::tr("Answer shown"), Tr::tr("Hand-in")},
                          field);
    for (const TMarkRow &row : marking.Rows) {
        // Rows with nothing handed in leave these fields blank, so they cannot be mistaken for 0
        // tries or a wrong answer.
        const bool handedIn = !row.HandInFile.isEmpty();
        text += CsvRow({AsText(row.Student), AsText(row.SetupFile), CsvNumber(row.Unknown, decimal),
                        optional(row.FirstAnswer, -1), optional(row.LastAnswer, -1), optional(row.Deviation, 2),
                        handedIn ? QString::number(row.Tries) : QString(), handedIn ? YesNo(row.Right) : QString(),
                        handedIn ? YesNo(row.Shown) : QString(), AsText(QFileInfo(row.HandInFile).fileName())},
                       field);
    }
    return text;
}

} // namespace simulation
