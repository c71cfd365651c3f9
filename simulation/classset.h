#pragma once

#include "simulation/classfile.h"
#include "simulation/randomdraw.h"
#include "simulation/setupfile.h"

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <random>

// A class set: from one lesson's set-up, one set-up per student, each with an
// unknown of its own (a seed of its own, drawn again until no two unknowns of
// the class are equal as the exercise shows them, where the lesson's range
// allows it), and the teacher's answer key beside them.
namespace simulation {

inline constexpr int kMaxStudents = 200;
inline constexpr const char *kAnswerKeyName = "answer-key.csv";
inline constexpr int kAnswerKeyFormat = 1;
inline constexpr const char *kAnswerKeyFormatKey = "acidora-answer-key";
// Fresh seeds tried for one student before an unknown equal to another's is
// taken: when a student gets none of them new, the range is taken as used up.
inline constexpr int kSeedTries = 8192;

// The students of a class: their names (or numbers), or what is wrong.
struct TStudents
{
    QStringList Names;
    int Line = 0; // of a name list; 0 where the fault has no line
    QString Error;
};

// "01" to "<count>", as wide as the largest; 1 to kMaxStudents.
TStudents NumberedStudents(int count);
// One name a line (LF or CR LF; a last line end is no empty line); blanks at
// both ends ignored. An empty line, a name NameProblem refuses, or more than
// kMaxStudents names is refused with its line. A name given again is numbered:
// "Anna", "Anna (2)". `source` names the list in messages.
TStudents ReadNames(const QString &text, const QString &source);
TStudents ReadNamesFile(const QString &fileName);

// The unknown that a set-up's seed draws at the first start of its run, as
// the run settles it: the fields as opening the set-up fills them, read and
// checked, then SettleRun. Error: the check's message when it refuses.
struct TSetupUnknown
{
    TSettled Settled;
    QString Error;
};
TSetupUnknown DrawnUnknown(const TSetup &setup, std::uint32_t seed);

// The hidden concentration as the exercise shows it.
QString UnknownShown(double concentration);

// A row of the answer key.
struct TKeyRow
{
    QString File; // the set-up's file name, without its folder
    QString Student;
    QString ClassCode;
    double Unknown = 0;           // mol/L
    double EquivalenceVolume = 0; // ml
    double Tolerance = 0;         // per cent
    int Tries = 0;
    bool operator==(const TKeyRow &) const = default;
};

struct TClassFile
{
    QString FileName; // without its folder
    TSetup Setup;
};

struct TClassSet
{
    QString ClassCode;
    QList<TClassFile> Files;
    QList<TKeyRow> Key;
    QString Error; // the set the lesson cannot give, naming `lessonName`
};

// The class set of `lesson` for `students` (from NumberedStudents or
// ReadNames): "<lesson>-<number or name>.acidora", the name made safe for
// every file system and numbered "-2", "-3", ... where two come out the same
// in any case. The class code and the seeds come from `rng`. The lesson must
// be a simulation with a random unknown whose inputs the run accepts.
TClassSet MakeClassSet(const TSetup &lesson, const QString &lessonName, const QStringList &students, std::mt19937 &rng);

// The files a class set writes into its folder: a set-up a student, then the answer key.
QStringList ClassSetFileNames(const TClassSet &set);

// Writes the class set into `folder`, the key with the region's `decimal`:
// every file under a temporary name beside its own first, then all of them
// renamed onto their names, so that a folder that cannot be written or fills
// up is left without any of them (and its earlier files as they were). A name
// held by a folder or another special file is never replaced. Returns the
// reason of a failure, naming the file; empty when all are written.
QString WriteClassSet(const TClassSet &set, const QString &folder, QChar decimal);

// The answer key as a CSV file: its format first, a header, a row a student,
// and a keyed check last; the region's decimal separator, and ";" between
// fields where it is ",".
QByteArray AnswerKeyCsv(const QList<TKeyRow> &rows, QChar decimal);

struct TAnswerKey
{
    QString ClassCode;
    QList<TKeyRow> Rows;
};
struct TAnswerKeyRead
{
    std::optional<TAnswerKey> Key;
    TClassFileFault Fault; // Key: the field's number (1-based) where a field is refused
};
// Reads a key as AnswerKeyCsv writes it, in either region's separators: the
// first fault decides, a cut file, then the check.
TAnswerKeyRead ParseAnswerKey(const QByteArray &text, const QString &fileName);
TAnswerKeyRead ReadAnswerKeyFile(const QString &fileName);

} // namespace simulation
