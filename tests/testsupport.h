#pragma once

#include "app/platform.h"
#include "curve/curve.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QProcess;
class TEdit;
class TfTitration;

// Records message boxes and opened documents instead of showing them.
class TRecordingPlatform : public TPlatform
{
public:
    struct TBox
    {
        QString caption;
        QString text;
        TMsgIcon icon;
    };

    TRecordingPlatform() { InstallPlatform(this); }
    ~TRecordingPlatform() override { InstallPlatform(nullptr); }

    void MessageBox(QWidget *parent, const QString &caption, const QString &text, TMsgIcon icon) override;
    // Records the document; the opener "starts" when `opens` is set, and
    // its failure can be played later through `openFailures`.
    bool OpenDocument(const QString &fileName, const std::function<void()> &failedLater) override;
    TSaveChoice SaveFileName(QWidget *parent, const QString &caption, const QString &suggested,
                             const QList<TFileType> &types) override;
    // Records the dialog and answers with openName (empty cancels it).
    QString OpenFileName(QWidget *parent, const QString &caption, const QString &folder,
                         const QList<TFileType> &types) override;
    // Records the question and answers with textAnswer (nothing cancels it).
    std::optional<QString> TextInput(QWidget *parent, const QString &caption, const QString &label,
                                     const QString &text) override;
    // Record the dialog and answer with openNames and folderName.
    QStringList OpenFileNames(QWidget *parent, const QString &caption, const QString &folder,
                              const QList<TFileType> &types) override;
    QString FolderName(QWidget *parent, const QString &caption, const QString &folder) override;
    // Recorded in questions; answered with answerYes.
    bool Question(QWidget *parent, const QString &caption, const QString &text) override;
    // Shows the dialog without a modal loop and hands it to inDialog, which
    // fills it in and presses its buttons; one still open then is cancelled.
    int RunDialog(QDialog &dialog) override;
    void CopyText(const QString &text) override { copiedTexts.append(text); }
    void CopyImage(const QImage &image) override { copiedImages.append(image); }
    // Prints to the PDF file printTo; cancels when it is empty.
    bool PrintDialog(QWidget *parent, QPrinter &printer) override;

    QList<TBox> boxes;
    QStringList documents;
    bool opens = true;
    QList<std::function<void()>> openFailures;
    struct TSaveDialog
    {
        QString caption;
        QString suggested;
        QList<TFileType> types;
    };
    QList<TSaveDialog> saveDialogs;
    // The name that the "user" chooses in a save dialog; empty cancels it.
    QString saveAs;
    // The file type that the "user" chooses, an index into the offered types.
    qsizetype saveType = 0;
    // When set, chooses the name instead, from the dialog as it was opened.
    std::function<QString(const TSaveDialog &)> chooseName;
    struct TOpenDialog
    {
        QString caption;
        QString folder;
        QList<TFileType> types;
    };
    QList<TOpenDialog> openDialogs;
    // The file that the "user" chooses in an open dialog; empty cancels it.
    QString openName;
    struct TTextInput
    {
        QString caption;
        QString label;
        QString text;
    };
    QList<TTextInput> textInputs;
    std::optional<QString> textAnswer;
    QStringList openNames;
    QStringList folderDialogs;
    QString folderName;
    QList<TBox> questions;
    bool answerYes = false;
    QStringList dialogs; // their object names
    std::function<void(QDialog &)> inDialog;
    QStringList copiedTexts;
    QList<QImage> copiedImages;
    int printDialogs = 0;
    QString printTo;
    // Runs while a box is "open", as the events that a modal loop delivers.
    std::function<void()> whileOpen;
};

// How long a test waits for something that a busy machine only delays (a
// window, a box, a started program's lines); it goes on at once when it comes.
inline constexpr int kPatienceMs = 120000;

// What a real message box showed: it is caught when it opens and closed at once.
struct TShownBox
{
    bool seen = false;
    QString caption;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
};

// Watches for the next real (modal) message box for up to kPatienceMs, notes
// what it shows and closes it with OK.
void CatchNextBox(TShownBox &box);

// The lines of a text that the program wrote in its own name.
QStringList OwnLines(const QString &written);

// The lines that a started program writes in its own name on standard error
// (Qt's warnings may stand before, between and after them): read until it has
// written `count` of them or ended, then the program is ended and what is left
// read as well. `running` says whether it was still there when they were in.
struct TOwnLines
{
    QStringList lines;
    bool running = false;
    QString written;
};
TOwnLines ReadOwnLines(QProcess &program, qsizetype count);

// A temporary working directory holding copies of the program's data files;
// the process works in it while the object lives.
class TDataDir
{
public:
    explicit TDataDir(const QStringList &leaveOut = {});
    ~TDataDir();

    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const { return m_dir.filePath(name); }
    void write(const QString &name, const QByteArray &content) const;
    void remove(const QString &name) const;

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// A window in a working directory of its own, its boxes recorded, driven as a
// user would drive it.
class TWindowTest
{
public:
    explicit TWindowTest(const QStringList &leaveOut = {});
    virtual ~TWindowTest();

    // Creates, shows and activates the window; false if it never became active.
    bool open();
    // Types into a field and leaves it with Tab (editing done).
    void type(TEdit *field, const QString &text);
    // Types the four inputs in their tab order.
    void typeAll(const QString &vol1, const QString &conc1, const QString &vol2, const QString &conc2);
    // Types the inputs given (an empty text leaves its field as it is) where
    // the field takes typing.
    void fill(const QString &vol1, const QString &conc1, const QString &vol2, const QString &conc2);
    // Chooses the partners by their plain formulas, as a click on the lists does.
    void choose(const QString &acid, const QString &base) const;
    // A window action by its object name.
    QAction *item(const QString &name) const;
    // The button takes the focus from the field, as a mouse click does.
    void press();
    int visibleRows() const;
    // The rows that this content fills in the current flask.
    int rowsFor(double content) const;
    // Calls the timer step until the run ends: the number of ticks, or -1 if
    // it did not end within the limit.
    int runToEnd(int limit) const;
    // The flask shows exactly the rows for this content, all in this colour.
    bool flaskShows(double content, std::int32_t colour) const;

    TRecordingPlatform platform;
    TDataDir dir;
    std::unique_ptr<TfTitration> w;
};

// The same points, to the last bit.
inline bool SamePoints(const curve::TTitrationValues &a, const curve::TTitrationValues &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const auto &x, const auto &y) { return x.Volume == y.Volume && x.PH == y.PH; });
}
