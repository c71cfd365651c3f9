// Holds the choice of the help page (Help > Help) against a plain rule. The
// first byte says whether the window speaks German (its translation names the
// page help_de.html) and the next two what lies at help.html and at
// help_de.html: nothing, a page (the rest of the input), an empty file, a
// folder, a FIFO, a device, a dangling link or a link to a page.
// - The page of the window's language is the one chosen when anything lies at
//   its name; otherwise the English page, when anything lies at its name.
// - The chosen page is opened when it is a regular file (or a link to one);
//   anything else there gets a box, and nothing is opened. Where nothing lies
//   at either name, nothing happens.
// - Nothing but a regular file is ever handed to the browser, and at most one
//   document per click.
#include "app/platform.h"
#include "app/tftitration.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTranslator>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace {

[[noreturn]] void Mismatch(const std::string &what)
{
    std::fprintf(stderr, "the choice of the help page differs from the rule: %s\n", what.c_str());
    std::abort();
}

class TRecorder final : public TPlatform
{
public:
    void MessageBox(QWidget *, const QString &, const QString &text, TMsgIcon) override { boxes.append(text); }
    bool OpenDocument(const QString &fileName, const std::function<void()> &) override
    {
        documents.append(fileName);
        return true;
    }
    QStringList boxes;
    QStringList documents;
};

// Names the German page as the German translation does; nothing else is translated.
class TGerman final : public QTranslator
{
public:
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return qstrcmp(source, "help.html") == 0 ? QStringLiteral("help_de.html") : QString();
    }
    bool isEmpty() const override { return false; }
};

enum class TKind : std::uint8_t { Missing, Page, Empty, Folder, Fifo, Device, Dangling, Link, Count };

// What QFileInfo::exists sees: a dangling link is nothing.
bool Exists(TKind kind)
{
    return kind != TKind::Missing && kind != TKind::Dangling;
}

bool IsPage(TKind kind)
{
    return kind == TKind::Page || kind == TKind::Empty || kind == TKind::Link;
}

void Make(TKind kind, const QString &name, const QByteArray &page)
{
    const QByteArray path = QFile::encodeName(name);
    if (::unlink(path.constData()) != 0)
        ::rmdir(path.constData());
    auto write = [](const QString &to, const QByteArray &bytes) {
        QFile file(to);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            Mismatch("the fuzzer cannot write its file");
    };
    switch (kind) {
    case TKind::Page:
        write(name, page);
        break;
    case TKind::Empty:
        write(name, {});
        break;
    case TKind::Folder:
        ::mkdir(path.constData(), 0700);
        break;
    case TKind::Fifo:
        ::mkfifo(path.constData(), 0600);
        break;
    case TKind::Device:
        ::symlink("/dev/zero", path.constData());
        break;
    case TKind::Dangling:
        ::symlink("nowhere.html", path.constData());
        break;
    case TKind::Link:
        write(name + QStringLiteral(".page"), page);
        ::symlink(QFile::encodeName(QFileInfo(name).fileName() + QStringLiteral(".page")).constData(),
                  path.constData());
        break;
    case TKind::Missing:
    case TKind::Count:
        break;
    }
}

// The window works in a folder of its own, holding copies of its data
// files; libFuzzer's own paths stay those of the folder it was started in.
QTemporaryDir &Folder()
{
    static QTemporaryDir folder;
    return folder;
}

class TInFolder
{
public:
    TInFolder() : m_previous(QDir::currentPath()) { QDir::setCurrent(Folder().path()); }
    ~TInFolder() { QDir::setCurrent(m_previous); }
    TInFolder(const TInFolder &) = delete;
    TInFolder &operator=(const TInFolder &) = delete;

private:
    QString m_previous;
};

TfTitration &Window()
{
    static std::unique_ptr<TfTitration> window;
    if (!window) {
        const QDir data(QStringLiteral(ACIDORA_DATA_DIR));
        for (const QString &name : data.entryList(QDir::Files)) {
            if (!name.startsWith(QStringLiteral("help")))
                QFile::copy(data.filePath(name), Folder().filePath(name));
        }
        const TInFolder inFolder;
        window = std::make_unique<TfTitration>();
    }
    return *window;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(*argc, *argv);
    Window();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 3)
        return 0;
    const bool german = (data[0] & 1) != 0;
    const auto count = static_cast<std::uint8_t>(TKind::Count);
    const auto english = static_cast<TKind>(data[1] % count);
    const auto translated = static_cast<TKind>(data[2] % count);
    const QByteArray page(reinterpret_cast<const char *>(data + 3), static_cast<qsizetype>(size - 3));
    TfTitration &w = Window();
    std::optional<TInFolder> inFolder(std::in_place);
    Make(english, QStringLiteral("help.html"), page);
    Make(translated, QStringLiteral("help_de.html"), page);

    TGerman translation;
    if (german)
        QCoreApplication::installTranslator(&translation);
    TRecorder recorder;
    InstallPlatform(&recorder);
    w.mHelpHelpClick();
    InstallPlatform(nullptr);
    if (german) {
        QCoreApplication::removeTranslator(&translation);
        // No event loop delivers the language changes: they would pile up.
        QCoreApplication::removePostedEvents(nullptr, QEvent::LanguageChange);
    }
    // What was opened is judged there, the rest where libFuzzer writes.
    const bool openedIsFile = recorder.documents.isEmpty() || QFileInfo(recorder.documents.first()).isFile();
    inFolder.reset();

    const std::string input = "(German " + std::to_string(german) + ", help.html kind " +
                              std::to_string(static_cast<int>(english)) + ", help_de.html kind " +
                              std::to_string(static_cast<int>(translated)) + ") ";
    if (recorder.documents.size() > 1)
        Mismatch(input + "more than one document opened");
    const bool translatedChosen = german && Exists(translated);
    const TKind chosen = translatedChosen ? translated : english;
    QString expected;
    if (IsPage(chosen))
        expected = translatedChosen ? QStringLiteral("help_de.html") : QStringLiteral("help.html");
    const bool boxExpected = Exists(chosen) && !IsPage(chosen);
    const QString opened = recorder.documents.value(0);
    if (!openedIsFile)
        Mismatch(input + "handed " + opened.toStdString() + ", which is no regular file, to the browser");
    if (!expected.isEmpty() && QFileInfo(opened).fileName() != expected)
        Mismatch(input + "opened \"" + opened.toStdString() + "\" where the rule opens " + expected.toStdString());
    if (expected.isEmpty() && !opened.isEmpty())
        Mismatch(input + "opened " + opened.toStdString() + " where no page can be opened");
    if (!recorder.boxes.isEmpty() && !boxExpected)
        Mismatch(input + "a box where the rule has none: " + recorder.boxes.first().toStdString());
    if (recorder.boxes.size() != (boxExpected ? 1 : 0))
        Mismatch(input + "no box for a page that is no regular file");
    return 0;
}
