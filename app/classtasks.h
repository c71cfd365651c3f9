#pragma once

#include "common/commandline.h"

#include <QChar>
#include <QString>
#include <QStringList>

// The command line's tasks that need no window: a class set written from a
// lesson, and hand-ins marked against an answer key.

// The formulas of a set-up's acids (or bases), as the window's lists hold them.
QStringList SetupFormulas(bool acids);

// A school's own key for the checks of class sets, hand-ins and answer keys:
// "check-key" in the section "class-set" of the settings (the user's, else
// the system's, such as /etc/xdg/Acidora/acidora.conf), used from now on.
// Without it the program's own key holds. Every machine of a class needs the same.
void UseSchoolCheckKey();

// Exit statuses of a task.
inline constexpr int kTaskDone = 0;
inline constexpr int kTaskRefused = 2;

struct TTaskOutcome
{
    int Status = kTaskDone;
    QString Out; // for standard output
    QString Err; // for standard error: lines, each ended by a line break
};

// Does the task of `line` (ClassSet or Mark) with the region's decimal
// separator: a refusal of the command line or of a file is one line on
// standard error and kTaskRefused, with nothing written. A class set never
// replaces a file: where one of its names is taken in the folder, it is
// refused. It prints one line a file written; the marking prints its table
// as CSV, and a line on standard error for each hand-in that does not count.
TTaskOutcome RunTask(const options::TCommandLine &line, QChar decimal);
