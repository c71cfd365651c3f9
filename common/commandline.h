#pragma once

// The program's command line: its options, what each takes, and the lines it
// writes about them.

#include "common/language.h"
#include "common/viewscale.h"

#include <QString>
#include <QStringList>

namespace options {

enum class TTask { Window, ClassSet, Mark };

// The largest class that --students takes.
inline constexpr int kMaxClass = 200;

struct TCommandLine
{
    // "--help" (or "-h") and "--version": print and end, without the window.
    bool Help = false;
    bool Version = false;
    texts::TLanguageOption Language;
    viewscale::TScaleOption Scale;
    // The first argument that is no option and names a set-up, "FILE.acidora":
    // opened at start-up. After "--" no word is an option, so a name may begin
    // with "-" there.
    QString SetupFile;
    // Every further set-up named, in the order given: one set-up at a time.
    QStringList IgnoredSetupFiles;
    // Every argument that is none of the program's, in the order given.
    QStringList Unknown;

    // A task done without the window (unless "--help" or "--version" is
    // given): a class set written from a lesson ("--class-set", "--students"
    // or "--names", "--out"), or hand-ins marked against an answer key
    // ("--mark" and every word that is no option). With a task, SetupFile,
    // IgnoredSetupFiles and Unknown are empty and the scale is not used.
    TTask Task = TTask::Window;
    QString Lesson;
    int Students = 0; // 1 to kMaxClass; 0 with --names
    QString NamesFile;
    QString OutFolder;
    QString AnswerKey;
    QStringList HandIns;
    // Why the task cannot be done, one line; empty when it can.
    QString Refusal;
};

// Reads the arguments (the program name first); a scale may be written with
// the region's decimal separator.
TCommandLine ReadCommandLine(const QStringList &arguments, QChar decimal);

// What to write on standard error about the options, one line each: the
// language, the scale, each unknown argument, then each set-up ignored.
QStringList OptionMessages(const TCommandLine &line);

// An argument or a file's name may hold a line break or any other control
// character: written as a space, so that each message stays one line.
QString OneLine(QString message);

// Whether a word names a set-up file: no option, "<name>.acidora" in any case.
bool IsSetupFileName(const QString &word);

// The one line for an argument that is none of the program's.
QString UnknownOptionMessage(const QString &argument);

// The one line for an option that a task does not take: the task is refused.
QString UnknownTaskOptionMessage(const QString &argument);

// The one line for a set-up named after the first.
QString IgnoredSetupMessage(const QString &file);

// The usage that "--help" prints: every option with its values, the range of
// the scale in the region's form; it ends with a line break.
QString UsageText(QChar decimal);

} // namespace options
