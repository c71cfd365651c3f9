/*
 * Answers the program's dialogs from preset values while recording each request, and drives a real
 * window with simulated keys and clicks. A test first sets the answers in the recording platform,
 * then acts on the window, then reads the recorded lists. The window object ties both together
 * with a temporary data folder, which becomes the working directory of the whole process. Separate
 * helpers watch for a real message box and collect the error output of a started program.
 */
#include "testsupport.h"

#include "app/editfield.h"
#include "app/shapes.h"
#include "app/tftitration.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <chrono>

void TRecordingPlatform::MessageBox(QWidget *, const QString &caption, const QString &text, TMsgIcon icon)
{
    // Recorded before the callback runs, so whileOpen already finds this box as the last entry.
    boxes.append({caption, text, icon});
    if (whileOpen)
        whileOpen();
}

bool TRecordingPlatform::OpenDocument(const QString &fileName, const std::function<void()> &failedLater)
{
    documents.append(fileName);
    // Kept only when the opener "starts", so after a refused document the indexes of openFailures
    // and documents no longer match.
    if (opens)
        openFailures.append(failedLater);
    return opens;
}

TPlatform::TSaveChoice TRecordingPlatform::SaveFileName(QWidget *, const QString &caption, const QString &suggested,
                                                        const QList<TFileType> &types)
{
    saveDialogs.append({caption, suggested, types});
    return {chooseName ? chooseName(saveDialogs.last()) : saveAs, saveType};
}

QString TRecordingPlatform::OpenFileName(QWidget *, const QString &caption, const QString &folder,
                                         const QList<TFileType> &types)
{
    openDialogs.append({caption, folder, types});
    return openName;
}

std::optional<QString> TRecordingPlatform::TextInput(QWidget *, const QString &caption, const QString &label,
                                                     const QString &text)
{
    textInputs.append({caption, label, text});
    // An empty string is still an answer; only a missing value cancels.
    return textAnswer;
}

QStringList TRecordingPlatform::OpenFileNames(QWidget *, const QString &caption, const QString &folder,
                                              const QList<TFileType> &types)
{
    openDialogs.append({caption, folder, types});
    return openNames;
}

QString TRecordingPlatform::FolderName(QWidget *, const QString &caption, const QString &)
{
    folderDialogs.append(caption);
    return folderName;
}

bool TRecordingPlatform::Question(QWidget *, const QString &caption, const QString &text)
{
    questions.append({caption, text, TMsgIcon::Warning});
    return answerYes;
}

int TRecordingPlatform::RunDialog(QDialog &dialog)
{
    dialogs.append(dialog.objectName());
    // Modal, yet show() returns at once, so the code below can work on the dialog without a nested
    // event loop.
    dialog.setModal(true);
    dialog.show();
    // As a modal loop would: keys go to it.
    dialog.activateWindow();
    // A timeout only warns, and the dialog is still handed to inDialog.
    if (!QTest::qWaitFor([&dialog] { return QApplication::activeWindow() == &dialog; }, kPatienceMs))
        qWarning("the dialog %s did not become active", qPrintable(dialog.objectName()));
    if (inDialog)
        inDialog(dialog);
    // Still open: as Escape does.
    if (dialog.isVisible())
        dialog.reject();
    return dialog.result();
}

bool TRecordingPlatform::PrintDialog(QWidget *, QPrinter &printer)
{
    // Counted before the answer, so cancelled print dialogs are included.
    ++printDialogs;
    if (printTo.isEmpty())
        return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printTo);
    return true;
}

void CatchNextBox(TShownBox &box)
{
    // A modal box blocks its caller, so this must be called before the box opens; the timer then
    // fires inside the box's own event loop. The lambda holds a reference, so the caller's
    // TShownBox must live until the box is caught or the deadline has passed.
    auto *poll = new QTimer(qApp);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kPatienceMs);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, deadline, &box] {
        auto *shown = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!shown && std::chrono::steady_clock::now() < deadline)
            return;
        poll->stop();
        // Deleted later, because this code runs inside the timer's own signal.
        poll->deleteLater();
        if (!shown)
            return;
        box.seen = true;
        box.caption = shown->windowTitle();
        // This is the name Qt gives the label inside its message box. If it is not found, text
        // stays empty although seen is true.
        if (const auto *label = shown->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
            box.text = label->text();
            box.format = label->textFormat();
        }
        shown->done(QMessageBox::Ok);
    });
    poll->start(10);
}

QStringList OwnLines(const QString &written)
{
    QStringList own;
    for (const QString &line : written.split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(QStringLiteral("acidora"), Qt::CaseInsensitive))
            own.append(line);
    }
    return own;
}

TOwnLines ReadOwnLines(QProcess &program, qsizetype count)
{
    TOwnLines result;
    QElapsedTimer waited;
    // With "acidora: a\nacido" only the first line counts. Without any newline lastIndexOf gives
    // -1, so left(0) leaves nothing to count.
    waited.start();
    // Only complete lines count: a line is in once its newline is.
    auto complete = [&result] { return OwnLines(result.written.left(result.written.lastIndexOf(u'\n') + 1)); };
    while (complete().size() < count && program.state() == QProcess::Running && waited.elapsed() < kPatienceMs) {
        // The wait is short so that the line count, the process state and the time limit are
        // checked again soon, even if nothing arrives.
        program.waitForReadyRead(100);
        result.written += QString::fromLocal8Bit(program.readAllStandardError());
    }
    // Must be noted before kill(), after which the program would count as ended in any case.
    result.running = program.state() == QProcess::Running;
    program.kill();
    program.waitForFinished();
    result.written += QString::fromLocal8Bit(program.readAllStandardError());
    // Taken from the whole text, so it can hold more than `count` lines, and also a last one
    // without its newline.
    result.lines = OwnLines(result.written);
    return result;
}

TDataDir::TDataDir(const QStringList &leaveOut) : m_previous(QDir::currentPath())
{
    const QDir source(QStringLiteral(ACIDORA_DATA_DIR));
    // Copied before the working directory changes, so a relative source path still resolves.
    for (const QString &name : source.entryList(QDir::Files)) {
        if (!leaveOut.contains(name))
            QFile::copy(source.filePath(name), m_dir.filePath(name));
    }
    QDir::setCurrent(m_dir.path());
}

TDataDir::~TDataDir()
{
    // Runs before the members are destroyed, so the process has left the temporary folder when
    // QTemporaryDir deletes it.
    QDir::setCurrent(m_previous);
}

void TDataDir::write(const QString &name, const QByteArray &content) const
{
    QFile file(m_dir.filePath(name));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content);
}

void TDataDir::remove(const QString &name) const
{
    QFile::remove(m_dir.filePath(name));
}

// Creates no window yet, so a test can still change the data files before open(). The window is
// the last member and is therefore destroyed first, while its folder and the platform still exist.
TWindowTest::TWindowTest(const QStringList &leaveOut) : dir(leaveOut) {}

TWindowTest::~TWindowTest() = default;

bool TWindowTest::open()
{
    w = std::make_unique<TfTitration>();
    w->show();
    QApplication::setActiveWindow(w.get());
    return QTest::qWaitForWindowActive(w.get(), kPatienceMs);
}

void TWindowTest::type(TEdit *field, const QString &text)
{
    field->setFocus(Qt::MouseFocusReason);
    // Selected so that the typed keys replace the old content. An empty text sends no keys and so
    // does not clear the field.
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Tab);
}

void TWindowTest::typeAll(const QString &vol1, const QString &conc1, const QString &vol2, const QString &conc2)
{
    type(w->edVol1, vol1);
    type(w->edConc1, conc1);
    type(w->edVol2, vol2);
    type(w->edConc2, conc2);
}

void TWindowTest::fill(const QString &vol1, const QString &conc1, const QString &vol2, const QString &conc2)
{
    const std::pair<TEdit *, QString> inputs[] = {
        {w->edVol1, vol1}, {w->edConc1, conc1}, {w->edVol2, vol2}, {w->edConc2, conc2}};
    // Each field is checked just before its turn, so it counts if typing into an earlier one has
    // locked or freed it.
    for (const auto &[field, text] : inputs) {
        if (!text.isEmpty() && field->isEnabled() && !field->isReadOnly())
            type(field, text);
    }
}

void TWindowTest::choose(const QString &acid, const QString &base) const
{
    // Relies on the list and the box having the same order. An unknown formula gives -1, which
    // deselects the box.
    w->cobAcids->setCurrentIndex(static_cast<int>(w->aAcids.indexOf(acid)));
    w->cobBases->setCurrentIndex(static_cast<int>(w->aBases.indexOf(base)));
}

QAction *TWindowTest::item(const QString &name) const
{
    return w->findChild<QAction *>(name);
}

void TWindowTest::press()
{
    // click() alone does not move the focus, so the field being edited would not lose it.
    w->btAction->setFocus(Qt::MouseFocusReason);
    w->btAction->click();
}

int TWindowTest::visibleRows() const
{
    int shown = 0;
    for (const TShape *row : w->shLevels)
        shown += row->Visible() ? 1 : 0;
    return shown;
}

int TWindowTest::rowsFor(double content) const
{
    // The rows' own area, not the window's, so a window that sums them wrongly is seen.
    const std::int32_t area = simulation::FlaskArea(w->aFlaskRows);
    return simulation::FlaskRowsShown(w->aFlaskRows, simulation::FlaskLevel(area, content, w->rFlaskVol));
}

int TWindowTest::runToEnd(int limit) const
{
    for (int ticks = 1; ticks <= limit; ++ticks) {
        // Calls the step directly instead of waiting for the timer. The step that stops the run is
        // counted: a run ending in its third step returns 3.
        w->tiTitrationTimer();
        if (!w->tiTitration->isActive())
            return ticks;
    }
    return -1;
}

bool TWindowTest::flaskShows(double content, std::int32_t colour) const
{
    const int expected = rowsFor(content);
    if (visibleRows() != expected)
        return false;
    // When no rows are expected, the loop checks nothing, so an empty flask matches whatever
    // colour is given.
    for (int i = 0; i < expected; ++i) {
        if (w->shLevels[static_cast<std::size_t>(i)]->BrushColour() != colour)
            return false;
    }
    return true;
}
