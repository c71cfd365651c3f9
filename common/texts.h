#pragma once

#include <QString>

// Captions and texts that more than one place of the program compares or shows.
namespace texts {

inline const QString kPH = QStringLiteral("pH");
inline const QString kCurve = QStringLiteral("Curve");
inline const QString kStart = QStringLiteral("Start");
inline const QString kPause = QStringLiteral("Pause");
inline const QString kResume = QStringLiteral("Resume");
inline const QString kAB = QStringLiteral("ab");
inline const QString kBA = QStringLiteral("ba");
inline const QString kAppName = QStringLiteral("Acidora");
inline const QString kUnknown = QStringLiteral("?");

} // namespace texts
