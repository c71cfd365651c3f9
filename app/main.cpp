#include "app/classtasks.h"
#include "app/startup.h"
#include "app/translations.h"
#include "chemistry/numconv.h"
#include "common/commandline.h"
#include "common/language.h"
#include "common/texts.h"

#include <QApplication>
#include <QDir>
#include <QLocale>

#include <cstdio>

#include "version.h"

namespace {

QString ChosenLanguage(const options::TCommandLine &line)
{
    // A language given as an option wins over the system's list.
    return line.Language.Language.isEmpty() ? texts::ChooseLanguage(QLocale::system().uiLanguages())
                                            : line.Language.Language;
}

// "--help" and "--version" need no display: answered before the window's
// application exists, and nothing else is said about the options.
int PrintInformation(int argc, char *argv[], const QStringList &arguments)
{
    const QCoreApplication application(argc, argv);
    const QChar decimal = chemistry::Regional().decimal;
    const options::TCommandLine line = options::ReadCommandLine(arguments, decimal);
    const TTranslations translations(ChosenLanguage(line));
    const QString text =
        line.Help ? options::UsageText(decimal) : texts::kAppName + u' ' + QLatin1String(ACIDORA_VERSION) + u'\n';
    std::fputs(text.toLocal8Bit().constData(), stdout);
    // Buffered output may fail only when flushed, so the exit code is taken from here.
    return std::fflush(stdout) == 0 ? 0 : 1;
}

// A class set or a marking: done before any window's application exists, so
// that a script runs it with no display.
int RunTaskWithoutWindow(int argc, char *argv[], const QStringList &arguments)
{
    const QCoreApplication application(argc, argv);
    // The installed launcher starts the program in its data folder; the
    // files named are where it was called.
    if (const QString calledFrom = qEnvironmentVariable("ACIDORA_CALLED_FROM"); !calledFrom.isEmpty())
        QDir::setCurrent(calledFrom);
    const QChar decimal = chemistry::Regional().decimal;
    const options::TCommandLine line = options::ReadCommandLine(arguments, decimal);
    const TTranslations translations(ChosenLanguage(line));
    if (line.Language.Unknown)
        std::fprintf(stderr, "%s\n", qUtf8Printable(options::OptionMessages(line).first()));
    const TTaskOutcome outcome = RunTask(line, decimal);
    std::fputs(outcome.Out.toLocal8Bit().constData(), stdout);
    std::fputs(outcome.Err.toLocal8Bit().constData(), stderr);
    return std::fflush(stdout) == 0 ? outcome.Status : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    // For the window and the tasks alike.
    UseSchoolCheckKey();
    QStringList raw;
    for (int i = 0; i < argc; ++i)
        raw << QString::fromLocal8Bit(argv[i]);
    if (const options::TCommandLine first = options::ReadCommandLine(raw, u'.'); first.Help || first.Version)
        return PrintInformation(argc, argv, raw);
    else if (first.Task != options::TTask::Window)
        return RunTaskWithoutWindow(argc, argv, raw);

    QApplication application(argc, argv);
    // The language first: the messages about the options are in it too.
    const options::TCommandLine line =
        options::ReadCommandLine(QApplication::arguments(), chemistry::Regional().decimal);
    const TTranslations translations(ChosenLanguage(line));
    for (const QString &message : options::OptionMessages(line))
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
    return RunAcidora(line.Scale.Scale, line.SetupFile);
}
