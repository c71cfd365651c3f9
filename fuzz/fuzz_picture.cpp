// Holds the loading of the set-up pictures (TImage::LoadFromFile and its
// @2x twin) against a plain rule: the bytes are written as titration.jpg and,
// when the first byte says so, as titration@2x.jpg too, then decoded a second
// time by QImageReader, its warnings caught.
// - A picture shown is the decoded one: of its size, and pixel for pixel
//   where it decodes cleanly; a refused one gets "Cannot load the picture <name>".
// - One that decodes cleanly (no error, no warning) at the designed size is shown.
// - A twin is used only when it decodes at exactly twice the picture's size,
//   and then it is the decoded twin; a clean one of that size is used.
#include "app/image.h"
#include "common/geometry.h"

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

[[noreturn]] void Mismatch(const std::string &what)
{
    std::fprintf(stderr, "loading a picture differs from the rule: %s\n", what.c_str());
    std::abort();
}

int warnings = 0;

void CountWarnings(QtMsgType type, const QMessageLogContext &, const QString &)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        ++warnings;
}

struct TDecoded
{
    QImage image;
    bool clean = false;
};

// The rule's own decoding. From a file, as the program reads: Qt's JPEG
// reader meets some damage only when reading a file, not from memory.
TDecoded Decode(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        Mismatch("the fuzzer cannot read its file");
    QImageReader reader(&file, "jpg");
    warnings = 0;
    TDecoded decoded;
    decoded.image = reader.read();
    decoded.clean = !decoded.image.isNull() && reader.error() == QImageReader::UnknownError && warnings == 0;
    return decoded;
}

bool SamePixels(const QImage &shown, const QImage &decoded)
{
    return shown.size() == decoded.size() &&
           shown.convertToFormat(QImage::Format_ARGB32) == decoded.convertToFormat(QImage::Format_ARGB32);
}

void Write(const QString &name, const QByteArray &bytes)
{
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        Mismatch("the fuzzer cannot write its file");
}

const QSize kDesigned(geometry::kPictureWidth, geometry::kPictureHeight);

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(*argc, *argv);
    qInstallMessageHandler(CountWarnings);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    constexpr std::size_t kHeader = 4;
    if (size < kHeader)
        return 0;
    // The first byte: a twin or not; the next three: the picture's length, the twin's bytes follow it.
    const bool twin = (data[0] & 1) != 0;
    const std::size_t rest = size - kHeader;
    const std::size_t split =
        std::min<std::size_t>(rest, std::size_t{data[1]} << 16 | std::size_t{data[2]} << 8 | data[3]);
    const char *bytes = reinterpret_cast<const char *>(data + kHeader);
    const QByteArray picture(bytes, static_cast<qsizetype>(twin ? split : rest));
    const QByteArray twinBytes = twin ? QByteArray(bytes + split, static_cast<qsizetype>(rest - split)) : QByteArray();

    static QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("titration.jpg"));
    const QString twinName = folder.filePath(QStringLiteral("titration@2x.jpg"));
    Write(name, picture);
    if (twin)
        Write(twinName, twinBytes);
    else
        QFile::remove(twinName);

    const TDecoded expected = Decode(name);
    TImage image;
    QString error;
    warnings = 0;
    const bool loaded = image.LoadFromFile(name, &error);
    if (!loaded) {
        if (error != QStringLiteral("Cannot load the picture %1").arg(name))
            Mismatch("refused with \"" + error.toStdString() + "\"");
        if (expected.clean && expected.image.size() == kDesigned)
            Mismatch("a clean picture of the designed size is refused");
        return 0;
    }
    // A damaged picture's missing part is whatever the decoder leaves there:
    // only a clean one is held to its pixels.
    if (expected.image.isNull() || image.Picture().size() != expected.image.size() ||
        (expected.clean && !SamePixels(image.Picture(), expected.image)))
        Mismatch("the picture shown is not the one the file holds");

    const QImage &display = image.DisplayPicture();
    const TDecoded expectedTwin = twin ? Decode(twinName) : TDecoded();
    const bool fits = !expectedTwin.image.isNull() && expectedTwin.image.size() == image.Picture().size() * 2;
    if (!display.isNull()) {
        if (!fits || display.size() != expectedTwin.image.size() ||
            (expectedTwin.clean && !SamePixels(display, expectedTwin.image)))
            Mismatch("the twin shown is not twice the picture, or not the one its file holds");
        if (display.devicePixelRatio() != 2.0)
            Mismatch("the twin is not shown at twice the density");
    } else if (fits && expectedTwin.clean) {
        Mismatch("a clean twin of twice the size is not used");
    }
    return 0;
}
