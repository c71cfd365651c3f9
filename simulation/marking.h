#pragma once

#include "simulation/classset.h"
#include "simulation/handin.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Marking a class's hand-ins against its answer key: a row per student of
// the key, right or not by the key's unknown and tolerance (never by the
// verdict the hand-in carries), and every hand-in that does not count, with
// the reason.
namespace simulation {

// A hand-in as read from its file.
struct THandInFile
{
    QString FileName;
    THandInRead Read;
};

// The hand-ins at `paths`, each a file or a folder (every "*.acidora-answer"
// in it, by name), read in that order.
QList<THandInFile> ReadHandIns(const QStringList &paths);

struct TMarkRow
{
    QString Student; // as the key has it
    QString SetupFile;
    double Unknown = 0;
    double Tolerance = 0;
    QString HandInFile; // empty: nothing handed in
    QString HandedInAs; // the student's name in the hand-in
    std::optional<double> FirstAnswer;
    std::optional<double> LastAnswer;
    std::optional<double> Deviation; // of the last answer, per cent
    int Tries = 0;
    int TriesAllowed = 0; // the key's
    bool Right = false;   // the last answer within the key's tolerance
    bool Shown = false;
};

struct TNotCounted
{
    QString HandInFile;
    QString Reason;
};

struct TMarking
{
    QList<TMarkRow> Rows; // in the key's order
    QList<TNotCounted> NotCounted;
};

// A hand-in belongs to the key's row of its set-up file, else of its
// student's name (in any case), if its class code is the key's; of two for one
// row, the one saved later counts (the later in the list when both were saved
// at once) and the other is not counted.
TMarking Mark(const TAnswerKey &key, const QList<THandInFile> &handIns);

// The table for a gradebook: a header, a row a student; numbers with the
// region's decimal separator and no grouping, ";" between fields where it is
// ","; the hand-in by its file name; a text that a spreadsheet would take for
// a formula ("=", "+", "-", "@" first) after an apostrophe.
QString MarkingCsv(const TMarking &marking, QChar decimal);

} // namespace simulation
