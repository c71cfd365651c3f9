#pragma once

#include <QString>
#include <QStringList>

// Captions and texts that more than one place of the program compares or shows.
namespace texts {

inline const QString kPH = QStringLiteral("pH");
inline const QString kCurve = QStringLiteral("Curve");
inline const QString kStart = QStringLiteral("Start");
inline const QString kPause = QStringLiteral("Pause");
inline const QString kResume = QStringLiteral("Resume");
// The exercise's answer is checked.
inline const QString kCheck = QStringLiteral("Check");
inline const QString kAB = QStringLiteral("ab");
inline const QString kBA = QStringLiteral("ba");
inline const QString kAppName = QStringLiteral("Acidora");
inline const QString kUnknown = QStringLiteral("?");

// Arial-like metrics first: the window's label widths were laid out for such a face.
inline const QStringList kFontFamilies = {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                                          QStringLiteral("Sans Serif")};
// The character height of every text in the window, and of the graph's title
// where a saved or printed picture repeats it.
inline constexpr int kFontPixelSize = 17;

} // namespace texts
