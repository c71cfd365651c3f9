/*
 * Makes a class set from one lesson, writes it to a folder, and reads its answer key back.
 * MakeClassSet builds everything in memory: each student's set-up gets a seed, DrawnUnknown works
 * out the unknown that belongs to that seed, and the key records the result. WriteClassSet then
 * puts the set-ups and the key on disk. AnswerKeyCsv and ParseAnswerKey are a pair and must agree
 * on the separator, the order of the fields and the bytes under the check. Problems come back as
 * text or a fault in the result.
 */
#include "simulation/classset.h"

#include "chemistry/formatreal.h"
#include "chemistry/neutralise.h"
#include "chemistry/numconv.h"
#include "chemistry/readdata.h"
#include "chemistry/readfile.h"
#include "common/errors.h"
#include "common/texts.h"
#include "common/tr.h"
#include "simulation/classnames.h"
#include "simulation/keyedcheck.h"

#include "common/savefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QSet>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

using namespace Qt::StringLiterals;

namespace simulation {

namespace {

// The key is read back for marking: the shortest text that gives the same double.
QString ShortestText(double value, QChar decimal)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest).replace(u'.', decimal);
}

// Set-up inputs are read with a decimal point, whatever the user's regional settings are.
const chemistry::RegionalFormat kFileNumbers{u'.', u',', false};
// Must equal the number of fields AnswerKeyCsv writes for a student.
constexpr int kKeyFields = 7;

QString LineText(int line)
{
    return chemistry::FormatInText(line);
}

QChar FieldSeparator(QChar decimal)
{
    // The separator follows from the decimal sign so that the two never clash. ParseAnswerKey uses
    // the same rule backwards to find the decimal sign.
    return decimal == u',' ? u';' : u',';
}

} // namespace

TStudents NumberedStudents(int count)
{
    TStudents students;
    if (count < 1 || count > kMaxStudents) {
        students.Error = Tr::tr("A class has from %1 to %2 students, not %3.").arg(1).arg(kMaxStudents).arg(count);
        return students;
    }
    // At least two digits, and as many as the highest number needs: 30 students are "01" to "30",
    // 100 are "001" to "100". Names of equal width sort in number order.
    const int width = std::max(2, static_cast<int>(QString::number(count).size()));
    for (int i = 1; i <= count; ++i)
        students.Names << u"%1"_s.arg(i, width, 10, QChar(u'0'));
    return students;
}

TStudents ReadNames(const QString &text, const QString &source)
{
    TStudents students;
    QStringList lines = text.split(u'\n');
    // The line end after the last name leaves one empty element, which is dropped. A further blank
    // line is refused, and so is an empty text, whose single element stays.
    if (lines.size() > 1 && lines.constLast().isEmpty())
        lines.removeLast();
    QHash<QString, int> given;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int number = static_cast<int>(i + 1);
        QString name = lines[i];
        if (name.endsWith(u'\r'))
            name.chop(1);
        name = name.trimmed();
        QString problem;
        // The limit is tested per line, so the message points at the first line that is too many.
        if (number > kMaxStudents)
            problem = Tr::tr("a class has at most %1 students").arg(kMaxStudents);
        else if (name.isEmpty())
            problem = Tr::tr("the line is empty");
        else
            problem = NameProblem(name);
        if (!problem.isEmpty()) {
            // One bad line refuses the whole list; the names read so far are not handed out.
            students.Names.clear();
            students.Line = number;
            students.Error = Tr::tr("%1, line %2: %3").arg(source, LineText(number), problem);
            return students;
        }
        // The first "Ann" keeps her name and the next becomes "Ann (2)". The count goes by the
        // trimmed name, and case matters.
        const int times = ++given[name];
        students.Names << (times == 1 ? name : u"%1 (%2)"_s.arg(name).arg(times));
    }
    return students;
}

TStudents ReadNamesFile(const QString &fileName)
{
    try {
        return ReadNames(QString::fromUtf8(chemistry::ReadDataFile(fileName, kMaxClassFileSize)), fileName);
    } catch (const EAcidoraError &error) {
        TStudents students;
        students.Error = error.Message();
        return students;
    }
}

TSetupUnknown DrawnUnknown(const TSetup &setup, std::uint32_t seed)
{
    // As the window's fields hold the set-up once it is open.
    const bool uConc = setup.Source == TSetupSource::Concentration;
    const bool uVol = setup.Source == TSetupSource::Volume;
    // The flask's concentration is taken from the set-up only when that is its source; otherwise
    // the placeholder text stands in the field.
    const chemistry::TInputTexts texts{setup.Inputs[kFlaskVolume],
                                       uConc ? setup.Inputs[kFlaskConcentration] : texts::kUnknown,
                                       setup.Inputs[kTitrantVolume], setup.Inputs[kTitrantConcentration], uVol};
    TSetupUnknown unknown;
    TMixture m;
    try {
        chemistry::ReadInputValues(texts, setup.Titration, m.VolAcid, m.ConcAcid, m.VolBase, m.ConcBase, kFileNumbers);
    } catch (const EConvertError &error) {
        unknown.Error = error.Message();
        return unknown;
    }
    // Reading and checking the inputs both come before any draw, so a faulty lesson gives its
    // error without a random number being used.
    const chemistry::TInputCheck check = chemistry::CheckInputValues({texts::kStart, setup.Titration, uVol, uConc},
                                                                     m.VolAcid, m.ConcAcid, m.VolBase, m.ConcBase);
    if (!check.Error.isEmpty()) {
        unknown.Error = check.Error;
        return unknown;
    }
    // A fresh generator for each call makes the unknown depend on the lesson and the seed alone,
    // not on the draws made for other students.
    std::mt19937 rng(seed);
    const TRunSetUp run =
        SettleRun(setup.Titration, setup.Acid, setup.Base, m, setup.Source, setup.Exercise, setup.FlaskVolume, rng);
    // Settled is filled in even when the run reports an error, so callers must look at Error
    // first.
    unknown.Settled = run.Settled;
    unknown.Error = run.Check.Error;
    return unknown;
}

QString UnknownShown(double concentration)
{
    // MakeClassSet compares unknowns by this text: two concentrations that are written alike count
    // as the same.
    return chemistry::FormatReal(concentration, -1, u'.');
}

TClassSet MakeClassSet(const TSetup &lesson, const QString &lessonName, const QStringList &students, std::mt19937 &rng)
{
    TClassSet set;
    // Only a random unknown can differ from student to student through the seed.
    if (lesson.Calculation != texts::kStart || lesson.Source != TSetupSource::Random) {
        set.Error = Tr::tr("%1: a class set needs a titration simulation with a random unknown.").arg(lessonName);
        return set;
    }
    if (students.isEmpty() || students.size() > kMaxStudents) {
        set.Error = Tr::tr("A class has from %1 to %2 students, not %3.").arg(1).arg(kMaxStudents).arg(students.size());
        return set;
    }
    // One code for the whole set. It is drawn before the seeds, and since both come from `rng`,
    // moving this line would change the sets made from a given generator state.
    set.ClassCode = DrawClassCode(rng);
    QString base = SafeFileNamePart(lessonName);
    if (base.isEmpty())
        base = u"lesson"_s;
    // The unknowns already given out, as text.
    QSet<QString> shown;
    // The names already used, case-folded and without their suffix.
    QSet<QString> fileNames;
    bool rangeUsedUp = false;
    const int width = std::max(2, static_cast<int>(QString::number(students.size()).size()));
    for (qsizetype i = 0; i < students.size(); ++i) {
        TSetup setup = lesson;
        setup.ClassCode = set.ClassCode;
        setup.Student = students[i];
        TSetupUnknown unknown;
        // Looks for an unknown that no earlier student has, with at most kSeedTries draws.
        for (int attempt = 0; attempt < kSeedTries; ++attempt) {
            const auto seed = static_cast<std::uint32_t>(rng());
            const TSetupUnknown trial = DrawnUnknown(lesson, seed);
            // An error for one seed gives up the whole set, and the files and key rows made so far
            // are removed.
            if (!trial.Error.isEmpty()) {
                set.Error = Tr::tr("%1: %2.").arg(lessonName, trial.Error);
                set.Files.clear();
                set.Key.clear();
                return set;
            }
            // The first draw is kept as a fallback even if its unknown is already taken. A later
            // draw replaces it only when its unknown is new.
            if (attempt == 0 || !shown.contains(UnknownShown(trial.Settled.Concentration))) {
                setup.Seed = seed;
                unknown = trial;
            }
            // A new unknown ends the search. Once the range is used up, the first draw ends it
            // too, and repeats are accepted.
            if (rangeUsedUp || !shown.contains(UnknownShown(trial.Settled.Concentration)))
                break;
            // All tries of this student failed, so later students get a single draw each instead
            // of a long search that would most likely fail as well.
            if (attempt + 1 == kSeedTries)
                rangeUsedUp = true;
        }
        shown.insert(UnknownShown(unknown.Settled.Concentration));

        QString part = SafeFileNamePart(students[i]);
        // A name such as "..." leaves nothing after trimming, so the student's place in the list
        // is used: "03" for the third.
        if (part.isEmpty())
            part = u"%1"_s.arg(i + 1, width, 10, QChar(u'0'));
        QString fileName = base + u'-' + part;
        // Names that differ only in case would be one file on systems that ignore case, so the
        // folded form is compared. "Ann" and "ann" give "lesson-Ann" and "lesson-ann-2", and the
        // number rises until the name is free.
        for (int n = 2; fileNames.contains(fileName.toCaseFolded()); ++n)
            fileName = base + u'-' + part + u'-' + QString::number(n);
        fileNames.insert(fileName.toCaseFolded());
        fileName += u'.' + QLatin1String(kSetupSuffix);

        // Files and Key grow together, so the same index means the same student in both, and the
        // key holds the exact file name.
        set.Files.append({fileName, setup});
        set.Key.append({fileName, students[i], set.ClassCode, unknown.Settled.Concentration,
                        unknown.Settled.TitrantVolume, lesson.Tolerance, lesson.Tries});
    }
    return set;
}

// WriteClassSet matches these names to the contents by index, so the order must stay: the set-ups
// first, the answer key last.
QStringList ClassSetFileNames(const TClassSet &set)
{
    QStringList names;
    for (const TClassFile &file : set.Files)
        names << file.FileName;
    names << QLatin1String(kAnswerKeyName);
    return names;
}

// Works in two passes: all contents go to ".part" files beside their targets, and only when that
// has succeeded are they renamed. A failed write in the first pass therefore leaves the files
// already in the folder as they were. Returns an empty text on success.
QString WriteClassSet(const TClassSet &set, const QString &folder, QChar decimal)
{
    const QDir dir(folder);
    QList<QByteArray> contents;
    for (const TClassFile &file : set.Files)
        contents << WriteSetup(file.Setup);
    contents << AnswerKeyCsv(set.Key, decimal);
    const QStringList names = ClassSetFileNames(set);
    // All targets are checked before the first byte is written, so a folder with the name of a
    // set-up stops the job while nothing has changed.
    for (const QString &name : names) {
        const QFileInfo target(dir.filePath(name));
        if (target.exists() && !target.isFile())
            return Tr::tr("Cannot write %1: it is not a regular file, which is never replaced. None of the class "
                          "set's files was written.")
                .arg(target.filePath());
    }
    QStringList parts;
    auto removeParts = [&parts] {
        for (const QString &part : parts)
            QFile::remove(part);
    };
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString part = dir.filePath(u'.' + names[i] + u".part"_s);
        if (QString reason = savefile::Write(part, contents[i]); !reason.isEmpty()) {
            removeParts();
            // The reason is put inside a sentence that goes on, so its own full stop is taken off.
            if (reason.endsWith(u'.'))
                reason.chop(1);
            return Tr::tr("Cannot write %1: %2. None of the class set's files was written.")
                .arg(dir.filePath(names[i]), reason);
        }
        parts << part;
    }
    // A failure here can come after some files are already in place, so its message does not claim
    // that none was written. The answer key is renamed last, after all set-ups.
    for (qsizetype i = 0; i < names.size(); ++i) {
        // Within one folder a rename replaces the name at once and cannot run out of room.
        if (std::rename(QFile::encodeName(parts[i]).constData(),
                        QFile::encodeName(dir.filePath(names[i])).constData()) != 0) {
            // errno is read before removeParts, whose file calls could overwrite it.
            const QString reason = QString::fromLocal8Bit(std::strerror(errno));
            // Parts that were already renamed no longer exist under these names, so the new files
            // stay.
            removeParts();
            return Tr::tr("Cannot write %1: %2").arg(dir.filePath(names[i]), reason);
        }
    }
    return {};
}

QByteArray AnswerKeyCsv(const QList<TKeyRow> &rows, QChar decimal)
{
    const QChar field = FieldSeparator(decimal);
    // The first row is not translated. ParseAnswerKey knows the file by it and takes the separator
    // from the character after the key.
    QString text = CsvRow({QLatin1String(kAnswerKeyFormatKey), QString::number(kAnswerKeyFormat)}, field);
    // These headings are in the user's language, which is why the parser passes over the row
    // without comparing it.
    text += CsvRow({Tr::tr("File"), Tr::tr("Student"), Tr::tr("Class code"), Tr::tr("Unknown concentration [mol/L]"),
                    Tr::tr("Equivalence volume [ml]"), Tr::tr("Tolerance [%]"), Tr::tr("Tries")},
                   field);
    for (const TKeyRow &row : rows)
        text += CsvRow({row.File, row.Student, row.ClassCode, ShortestText(row.Unknown, decimal),
                        ShortestText(row.EquivalenceVolume, decimal), ShortestText(row.Tolerance, decimal),
                        QString::number(row.Tries)},
                       field);
    // The check is worked out before its own row is added, and covers the UTF-8 bytes of all rows
    // above it with their CR LF.
    text += CsvRow({u"check"_s, KeyedCheck(text.toUtf8())}, field);
    return text.toUtf8();
}

// Goes through the file row by row and stops at the first fault. The order is fixed: the format
// row, the headings, the students, the check.
TAnswerKeyRead ParseAnswerKey(const QByteArray &text, const QString &fileName)
{
    TAnswerKeyRead read;
    auto fault = [&read](TClassFault kind, int line, const QString &key, const QString &message) {
        read.Fault = {kind, line, key, message};
        return read;
    };
    const QString format = QLatin1String(kAnswerKeyFormatKey);
    const QList<QByteArray> lines = text.split('\n');
    const QString first = QString::fromUtf8(lines.constFirst());
    // The size test keeps the index within the text. If nothing follows the key, the null
    // character fails the comparison below and the file is NotOurs.
    const QChar field = first.startsWith(format) && first.size() > format.size() ? first[format.size()] : QChar();
    if (field != u',' && field != u';')
        return fault(TClassFault::NotOurs, 1, {},
                     Tr::tr("%1, line %2: not an Acidora answer key; it begins with \"%3\"")
                         .arg(fileName, LineText(1), format + u',' + QString::number(kAnswerKeyFormat)));
    // The file tells its own number style: semicolons between fields mean decimal commas, so a key
    // can be read under other regional settings than it was written with.
    const QChar decimal = field == u';' ? u',' : u'.';
    const chemistry::RegionalFormat numbers{decimal, decimal == u',' ? u'.' : u',', false};
    // Text that is no number and values that are infinite or NaN both give nothing, so the caller
    // can refuse the field by its column.
    auto number = [&numbers](const QString &cell) -> std::optional<double> {
        try {
            const double value = chemistry::StrToFloat(cell, numbers);
            if (std::isfinite(value))
                return value;
        } catch (const EConvertError &) {
        }
        return std::nullopt;
    };

    TAnswerKey key;
    QHash<QString, int> files;
    // Counts the bytes of the file as they stand, so the check is later compared with the original
    // bytes and not with text encoded again.
    qsizetype checkedBytes = 0;
    QString check;
    int checkLine = 0;
    const bool cut = !lines.constLast().isEmpty();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int n = static_cast<int>(i + 1);
        // The element after the last line end is no row. It must be empty: three complete lines
        // split into four elements.
        if (i + 1 == lines.size()) {
            if (cut)
                return fault(TClassFault::Truncated, n, {},
                             Tr::tr("%1, line %2: the file ends in the middle of a line; it was cut short")
                                 .arg(fileName, LineText(n)));
            break;
        }
        QString line = QString::fromUtf8(lines[i]);
        if (line.endsWith(u'\r'))
            line.chop(1);
        // Blank lines may follow the check, but nothing else.
        if (checkLine) {
            if (line.trimmed().isEmpty())
                continue;
            return fault(TClassFault::NotKeyValue, n, {},
                         Tr::tr("%1, line %2: a line after the check, which is the last").arg(fileName, LineText(n)));
        }
        const std::optional<QStringList> cells = CsvFields(line, field);
        // Lines are split before quotes are undone, so a field with a line break inside its quotes
        // also ends up here.
        if (!cells)
            return fault(TClassFault::NotKeyValue, n, {},
                         Tr::tr("%1, line %2: a quote that is not closed").arg(fileName, LineText(n)));
        // `column` counts from 1, as in the message. value() gives an empty text for a field the
        // row does not have, so a short row can be refused too.
        auto refuse = [&](int column, const QString &allowed) {
            const QString shown = cells->value(column - 1).left(40);
            return fault(TClassFault::OutOfRange, n, QString::number(column),
                         Tr::tr("%1, line %2, field %3: \"%4\" is not allowed; it must be %5")
                             .arg(fileName, LineText(n), QString::number(column), shown, allowed));
        };
        if (i == 0) {
            const QString value = cells->value(1);
            // The last condition refuses values made up of zeros alone, such as "0" or "00".
            if (cells->size() != 2 || value.isEmpty() ||
                !std::all_of(value.begin(), value.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }) ||
                value.count(u'0') == value.size())
                return refuse(2, Tr::tr("a whole number from %1 to %2").arg(1).arg(kAnswerKeyFormat));
            QString digits = value;
            while (digits.size() > 1 && digits.front() == u'0')
                digits.remove(0, 1);
            const QString current = QString::number(kAnswerKeyFormat);
            // Compared as text, first by length and then digit by digit, so a number too long for
            // an int is still found to be newer.
            if (digits.size() > current.size() || (digits.size() == current.size() && digits > current))
                return fault(TClassFault::NewerFormat, n, u"2"_s,
                             Tr::tr("%1, line %2: answer-key format %3 is newer than this Acidora reads (format %4)")
                                 .arg(fileName, LineText(n), value.left(40), current));
        } else if (cells->value(0) == u"check"_s && cells->size() == 2) {
            // The check row is recognised before the rows of students. The continue skips the byte
            // count at the end of the loop, as the check does not cover itself.
            check = cells->value(1);
            checkLine = n;
            continue;
        } else if (i == 1) {
            // The header, in the language it was written in.
        } else {
            if (cells->size() != kKeyFields)
                return fault(TClassFault::NotKeyValue, n, {},
                             Tr::tr("%1, line %2: %3 fields, not %4")
                                 .arg(fileName, LineText(n))
                                 .arg(kKeyFields)
                                 .arg(cells->size()));
            TKeyRow row;
            row.File = cells->at(0);
            if (!row.File.endsWith(u'.' + QLatin1String(kSetupSuffix)) || !IsPlainFileName(row.File))
                return refuse(1, Tr::tr("a set-up's file name without its folder"));
            // `files` maps a file name to the line it first stood on, which the message needs.
            if (const auto earlier = files.constFind(row.File); earlier != files.constEnd())
                return fault(TClassFault::Twice, n, u"1"_s,
                             Tr::tr("%1, line %2: the file \"%3\" is given twice (first on line %4)")
                                 .arg(fileName, LineText(n), row.File.left(40), LineText(*earlier)));
            files.insert(row.File, n);
            row.Student = cells->at(1);
            if (!NameProblem(row.Student).isEmpty())
                return refuse(
                    2, Tr::tr("a name of at most %1 characters without \"/\", \"\\\", \":\" or a control character")
                           .arg(kMaxNameLength));
            // ClassCodeOf returns capitals, so "ab2c" and "AB2C" count as the same code.
            row.ClassCode = ClassCodeOf(cells->at(2));
            // The first student's code holds for the whole key; a later row with another code is
            // refused, and the message shows the one expected.
            if (row.ClassCode.isEmpty() || (!key.ClassCode.isEmpty() && row.ClassCode != key.ClassCode))
                return refuse(3, key.ClassCode.isEmpty() ? Tr::tr("a class code") : key.ClassCode);
            key.ClassCode = row.ClassCode;
            const std::optional<double> unknown = number(cells->at(3));
            const std::optional<double> volume = number(cells->at(4));
            const std::optional<double> tolerance = number(cells->at(5));
            if (!unknown || !(*unknown > 0))
                return refuse(4, Tr::tr("a number above %1").arg(0));
            // An equivalence volume may be 0, while the unknown above must be greater than 0.
            if (!volume || !(*volume >= 0))
                return refuse(5, Tr::tr("a number of at least %1").arg(0));
            // The limits a set-up's tolerance has.
            if (!tolerance || !(*tolerance >= kMinTolerance && *tolerance <= kMaxTolerance))
                return refuse(
                    6, Tr::tr("a number from %1 to %2")
                           .arg(chemistry::FormatInText(kMinTolerance, 1), chemistry::FormatInText(kMaxTolerance, 1)));
            const QString tries = cells->at(6);
            // With at most two digits toInt cannot overflow. "07" is read as 7, and "00" is
            // refused.
            if (tries.isEmpty() || tries.size() > 2 ||
                !std::all_of(tries.begin(), tries.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }) ||
                tries.toInt() < 1)
                return refuse(7, Tr::tr("a whole number from %1 to %2").arg(1).arg(99));
            row.Unknown = *unknown;
            row.EquivalenceVolume = *volume;
            row.Tolerance = *tolerance;
            row.Tries = tries.toInt();
            // Tested before the row is added, so exactly kMaxStudents rows fit and the next one is
            // a fault.
            if (key.Rows.size() == kMaxStudents)
                return fault(TClassFault::OutOfRange, n, {},
                             Tr::tr("%1, line %2: a class has at most %3 students")
                                 .arg(fileName, LineText(n))
                                 .arg(kMaxStudents));
            key.Rows.append(row);
        }
        // The 1 is the line feed that split took away; a CR is still part of the line. "ab" with
        // CR LF counts as 3 + 1 = 4 bytes.
        checkedBytes += lines[i].size() + 1;
    }
    if (!checkLine)
        return fault(TClassFault::Truncated, 0, u"check"_s,
                     Tr::tr("%1: the file ends before its check; it was cut short").arg(fileName));
    // The counted rows lie without a gap from the start of the file up to the check, so the first
    // `checkedBytes` bytes are the ones it covers.
    if (check != KeyedCheck(text.left(checkedBytes)))
        return fault(TClassFault::Changed, 0, u"check"_s,
                     Tr::tr("%1: This answer key was changed after it was saved.").arg(fileName));
    // Comes after the comparison, so a changed file is reported as changed even when it has no
    // students left.
    if (key.Rows.isEmpty())
        return fault(TClassFault::MissingKey, 0, {}, Tr::tr("%1: the answer key has no student").arg(fileName));
    // The key is handed over only here; with a fault, `read` carries no rows.
    read.Key = key;
    return read;
}

TAnswerKeyRead ReadAnswerKeyFile(const QString &fileName)
{
    return ReadClassFile<TAnswerKeyRead>(fileName, ParseAnswerKey);
}

} // namespace simulation
