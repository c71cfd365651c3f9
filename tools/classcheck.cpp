// Holds a class set written by the program against the core: every set-up
// of its answer key read as a student's program reads it, and its unknown
// drawn from its seed as the run draws it, equal to the key's row. Then
// writes a hand-in for each student, in turn right (the key's unknown), wrong
// (half of it) and shown (the unknown, after asking for it), so that the program's marking can be checked.
//
// Usage: acidora-classcheck CLASSFOLDER HANDINFOLDER
// Prints "checked N set-ups, wrote N hand-ins"; status 1 and a line on
// standard error at the first that does not agree.

#include "app/classtasks.h"
#include "simulation/classset.h"
#include "simulation/handin.h"
#include "simulation/setupfile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>

#include <cstdio>

using namespace Qt::StringLiterals;
using namespace simulation;

namespace {

int Fail(const QString &message)
{
    std::fprintf(stderr, "acidora-classcheck: %s\n", qUtf8Printable(message));
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3)
        return Fail(u"usage: acidora-classcheck CLASSFOLDER HANDINFOLDER"_s);
    const QDir folder(arguments[1]);
    const QDir handIns(arguments[2]);
    const TAnswerKeyRead key = ReadAnswerKeyFile(folder.filePath(QLatin1String(kAnswerKeyName)));
    if (!key.Key)
        return Fail(key.Fault.Message);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    int n = 0;
    for (const TKeyRow &row : key.Key->Rows) {
        const TSetupRead read = ReadSetupFile(folder.filePath(row.File), SetupFormulas(true), SetupFormulas(false));
        if (!read.Setup)
            return Fail(read.Message);
        const TSetup &setup = *read.Setup;
        if (!setup.Seed || setup.ClassCode != key.Key->ClassCode || setup.Student != row.Student)
            return Fail(row.File + u": not the key's student, class code or fixed unknown"_s);
        const TSetupUnknown drawn = DrawnUnknown(setup, *setup.Seed);
        if (!drawn.Error.isEmpty() || drawn.Settled.Concentration != row.Unknown ||
            drawn.Settled.TitrantVolume != row.EquivalenceVolume)
            return Fail(row.File + u": its draw is not the key's unknown"_s);
        THandIn handIn;
        handIn.ClassCode = setup.ClassCode;
        handIn.Student = setup.Student;
        handIn.SetupFile = row.File;
        const int kind = n % 3;
        handIn.Answers = {{kind == 1 ? row.Unknown / 2 : row.Unknown, now}};
        handIn.Tries = 1;
        handIn.TriesAllowed = row.Tries;
        handIn.Verdict = kind == 0 ? TVerdict::Right : kind == 1 ? TVerdict::OutOfTries : TVerdict::NotYet;
        handIn.Shown = kind == 2;
        handIn.Version = u"check"_s;
        handIn.Saved = now;
        QFile file(handIns.filePath(HandInFileName(handIn)));
        if (!file.open(QIODevice::WriteOnly) || file.write(WriteHandIn(handIn)) < 0)
            return Fail(file.fileName() + u": "_s + file.errorString());
        ++n;
    }
    std::printf("checked %d set-ups, wrote %d hand-ins\n", n, n);
    return 0;
}
