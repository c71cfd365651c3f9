#pragma once

#include "simulation/classfile.h"
#include "simulation/exercise.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// What a student hands in after an exercise's verdict: a small file of
// "key = value" lines like the set-up file, "acidora-answer = 1" first and a
// keyed check last, so that an answer edited by hand is noticed.
namespace simulation {

inline constexpr int kHandInFormat = 1;
inline constexpr const char *kHandInSuffix = "acidora-answer";
inline constexpr const char *kHandInFormatKey = "acidora-answer";
inline constexpr int kMaxAnswers = 99;

struct THandInAnswer
{
    double Value = 0; // mol/L
    QDateTime Time;   // to the second, in UTC
    bool operator==(const THandInAnswer &) const = default;
};

struct THandIn
{
    QString ClassCode; // empty for a set-up of no class set
    QString Student;
    QString SetupFile; // the set-up's file name, without its folder; empty when none
    QList<THandInAnswer> Answers;
    int Tries = 0;
    int TriesAllowed = 3;
    TVerdict Verdict = TVerdict::NotYet;
    bool Shown = false; // the student asked for the answer
    QString Version;    // of the program
    QDateTime Saved;
    bool operator==(const THandIn &) const = default;
};

struct THandInRead
{
    std::optional<THandIn> HandIn;
    TClassFileFault Fault;
};

// A time as a hand-in keeps it: in UTC, to the second.
inline QDateTime HandInTime(const QDateTime &time)
{
    const QDateTime utc = time.toUTC();
    return utc.addMSecs(-utc.time().msec());
}

// "<code>-<student>.acidora-answer", the student made safe for every file
// system ("<student>.acidora-answer" without a class code; "hand-in" for a
// name of which nothing is left).
QString HandInFileName(const THandIn &handIn);

// The file's text; times (Saved and every answer's, all valid) are written to
// the second, in UTC.
QByteArray WriteHandIn(const THandIn &handIn);
// Reads a hand-in, checking every value; the first fault in the file decides,
// then one that is truncated, then the first missing key, then the check.
THandInRead ParseHandIn(const QByteArray &text, const QString &fileName);
// Reads the file (a regular file of at most kMaxClassFileSize bytes), then parses it.
THandInRead ReadHandInFile(const QString &fileName);

} // namespace simulation
