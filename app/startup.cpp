/*
 * Opens the window and turns an exception that escapes into an error report and exit code 1.
 * RunAcidora builds the window, opens a given setup file, sets the scale and runs the event loop,
 * all inside RunGuarded, whose handlers pass their text to Report.
 */
#include "app/startup.h"

#include "app/platform.h"
#include "app/tftitration.h"
#include "app/windowscaler.h"
#include "common/errors.h"
#include "common/texts.h"

#include <QApplication>

#include <cstdio>
#include <exception>
#include <new>

namespace {

void Report(const QString &message)
{
    // Standard error first: without a display nobody sees the box.
    std::fprintf(stderr, "%s\n", StartupErrorLine(message).toLocal8Bit().constData());
    std::fflush(stderr);
    // Report is called from RunGuarded's handlers, so an exception leaving it would escape them
    // and the exit code would never be returned.
    try {
        Platform().MessageBox(nullptr, texts::kAppName, message, TMsgIcon::Error);
    } catch (...) {
        // Out of memory even for the box: the line above has said it.
    }
}

} // namespace

// Control characters, such as a line break or a tab, become spaces, so the report stays on one
// line.
QString StartupErrorLine(const QString &message)
{
    QString line = texts::kAppName + QStringLiteral(": ") + message;
    for (QChar &c : line) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = u' ';
    }
    return line;
}

int RunGuarded(const std::function<int()> &body)
{
    // std::bad_alloc derives from std::exception, so its handler must stand before the general one
    // to be reached.
    try {
        return body();
    } catch (const EAcidoraError &error) {
        Report(error.Message());
    } catch (const std::bad_alloc &) {
        Report(QCoreApplication::translate("startup", "Not enough memory"));
    } catch (const std::exception &error) {
        Report(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        Report(QCoreApplication::translate("startup", "Unknown error"));
    }
    return 1;
}

int RunAcidora(std::optional<double> scale, const QString &setupFile)
{
    return RunGuarded([scale, &setupFile] {
        TfTitration fTitration;
        if (!setupFile.isEmpty())
            fTitration.Guarded([&] { fTitration.OpenSetup(setupFile); });
        TWindowScaler &scaler = fTitration.Scaler();
        // Connected before the scale is set below, so that a limit met while doing so is reported
        // too.
        QObject::connect(&scaler, &TWindowScaler::ScaleLimited, [](const QString &line) {
            std::fprintf(stderr, "%s\n", qUtf8Printable(line));
            std::fflush(stderr);
        });
        if (scale)
            scaler.OpenAtScale(*scale);
        else
            scaler.FitToScreen();
        fTitration.show();
        return QApplication::exec();
    });
}
