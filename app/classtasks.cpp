/*
 * Carries out the command line's class tasks and returns their result as a status and two texts,
 * leaving the printing to the caller. RunTask picks the task; each one reads its input first and
 * leaves through Refused at the first problem, so the output text is filled only after the work is
 * done. The check key is shared by the whole process, so UseSchoolCheckKey has to run before
 * RunTask if the school's key is to count.
 */
#include "app/classtasks.h"

#include "common/tr.h"
#include "simulation/classset.h"
#include "simulation/keyedcheck.h"
#include "simulation/marking.h"
#include "simulation/setupfile.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <random>

using namespace Qt::StringLiterals;

// The command line and the simulation each have their own limit for a class; changing only one of
// them stops the build here.
static_assert(options::kMaxClass == simulation::kMaxStudents);

namespace {

TTaskOutcome Refused(const QString &message)
{
    // The line break is added after OneLine has folded the message, so the refusal is exactly one
    // ended line, and the text for standard output stays empty.
    return {kTaskRefused, {}, options::OneLine(u"acidora: "_s + message) + u'\n'};
}

TTaskOutcome WriteClassSet(const options::TCommandLine &line, QChar decimal)
{
    // A names file takes precedence over a number of students.
    const simulation::TStudents students = line.NamesFile.isEmpty() ? simulation::NumberedStudents(line.Students)
                                                                    : simulation::ReadNamesFile(line.NamesFile);
    if (!students.Error.isEmpty())
        return Refused(students.Error);
    const simulation::TSetupRead read =
        simulation::ReadSetupFile(line.Lesson, SetupFormulas(true), SetupFormulas(false));
    if (!read.Setup)
        return Refused(read.Message);
    // The students' files are named after the lesson's; the messages name its file.
    const QString lessonName = QFileInfo(line.Lesson).completeBaseName();
    std::mt19937 rng(std::random_device{}());
    const simulation::TClassSet set = simulation::MakeClassSet(*read.Setup, lessonName, students.Names, rng);
    if (!set.Error.isEmpty()) {
        // An error may begin with the bare lesson name. For the lesson "lab/acid.txt" that name is
        // "acid", so "acid: ..." becomes "lab/acid.txt: ...", the path as the user typed it.
        QString error = set.Error;
        if (error.startsWith(lessonName + u':'))
            error.replace(0, lessonName.size(), line.Lesson);
        return Refused(error);
    }
    const QDir folder(line.OutFolder);
    // The folder is not created: it must exist already.
    if (!QFileInfo(line.OutFolder).isDir())
        return Refused(options::Tr::tr("%1 is not a folder; nothing was written.").arg(line.OutFolder));
    const QStringList names = simulation::ClassSetFileNames(set);
    for (const QString &name : names) {
        // exists() follows a symbolic link and is false for one whose target is gone; isSymLink()
        // makes such a name count as taken too.
        const QFileInfo there(folder.filePath(name));
        if (there.exists() || there.isSymLink())
            return Refused(
                options::Tr::tr("%1 is there already; from the command line a class set never replaces a file, "
                                "so nothing was written.")
                    .arg(there.filePath()));
    }
    if (const QString failed = simulation::WriteClassSet(set, line.OutFolder, decimal); !failed.isEmpty())
        return Refused(failed);
    // The status is kTaskDone by default, so only the list of files has to be filled in.
    TTaskOutcome outcome;
    for (const QString &name : names)
        outcome.Out += folder.filePath(name) + u'\n';
    return outcome;
}

TTaskOutcome MarkHandIns(const options::TCommandLine &line, QChar decimal)
{
    const simulation::TAnswerKeyRead key = simulation::ReadAnswerKeyFile(line.AnswerKey);
    if (!key.Key)
        return Refused(key.Fault.Message);
    const simulation::TMarking marking = simulation::Mark(*key.Key, simulation::ReadHandIns(line.HandIns));
    TTaskOutcome outcome;
    outcome.Out = simulation::MarkingCsv(marking, decimal);
    // A hand-in that does not count is reported on standard error but leaves the status at
    // kTaskDone; only an unusable key refuses the task.
    for (const simulation::TNotCounted &each : marking.NotCounted) {
        outcome.Err +=
            options::OneLine(options::Tr::tr("acidora: %1 does not count: %2").arg(each.HandInFile, each.Reason)) +
            u'\n';
    }
    return outcome;
}

} // namespace

void UseSchoolCheckKey()
{
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, u"Acidora"_s, u"acidora"_s);
    // A comma makes a list of the value: joined again, every machine makes the same key of the same line.
    simulation::UseCheckKey(settings.value(u"class-set/check-key"_s).toStringList().join(u',').toUtf8());
}

TTaskOutcome RunTask(const options::TCommandLine &line, QChar decimal)
{
    // The parser's refusal is passed on as it stands, without the "acidora: " that Refused would
    // put before it.
    if (!line.Refusal.isEmpty())
        return {kTaskRefused, {}, line.Refusal + u'\n'};
    // Any task other than Mark ends up writing a class set, so callers must pass only these two.
    return line.Task == options::TTask::Mark ? MarkHandIns(line, decimal) : WriteClassSet(line, decimal);
}
