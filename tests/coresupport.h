#pragma once

#include <QString>
#include <QTest>

// Shared by the computation and the window tests; needs nothing of the window.

// QCOMPARE is fuzzy for doubles; these values must match to the last bit.
#define QCOMPARE_EXACT(actual, expected)                                                                               \
    QVERIFY2((actual) == (expected),                                                                                   \
             qPrintable(QStringLiteral("%1 is not %2").arg(actual, 0, 'g', 17).arg(expected, 0, 'g', 17)))
