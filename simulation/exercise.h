#pragma once

#include "chemistry/numconv.h"

#include <QChar>
#include <QString>

// The exercise's answer check: the student's answer for the hidden
// concentration against the hidden value, within a tolerance in per cent of
// it and a number of tries. No widgets: the window counts the tries, reads
// the answer and shows the verdict.

namespace simulation {

enum class TVerdict {
    Right,
    NotYet,
    OutOfTries,
};

struct TAnswerCheck
{
    TVerdict Verdict = TVerdict::NotYet;
    // (answer - hidden) / hidden in per cent: negative below the hidden value.
    double Deviation = 0;
    int TriesLeft = 0;
};

// `tries` counts this answer with those before it; fewer than one allowed
// counts as one. An answer on the bound is right, also where the decimal
// number typed lies a rounding error beyond it in binary.
TAnswerCheck CheckAnswer(double hidden, double answer, double tolerancePercent, int tries, int triesAllowed);

// What the window says after a check: while tries are left in the
// explanation box, once the answer is revealed in a message box. `hidden` and
// `answer` as the window shows them; the deviation with the separator given.
QString VerdictText(const TAnswerCheck &check, double tolerancePercent, const QString &hidden, const QString &answer,
                    QChar separator);
// What it says after the last try when the set-up keeps the value hidden:
// nothing from which it would follow (no deviation either), nor the answer,
// so that however long it was typed this fits the explanation box.
QString UnrevealedText();
// What it says when the student asks for the answer; `answer` empty before a try.
QString ShownAnswerText(const QString &hidden, const QString &answer);
// The verdict in a word or two, for the copied results and the printed page;
// `shown` when the student asked for the answer.
QString VerdictWord(TVerdict verdict, bool shown);
// "2 of 3".
QString TriesText(int tries, int triesAllowed);
// What the answer field says to a text that is no number: what to type,
// with the region's decimal separator; where the text would be a number with
// the other separator, that this one is wanted.
QString AnswerNumberMessage(const QString &typed, const chemistry::RegionalFormat &format);
// The deviation in per cent with its sign, two decimals.
QString DeviationText(double deviation, QChar separator);

} // namespace simulation
