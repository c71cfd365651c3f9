#include "simulation/exercise.h"

#include "chemistry/formatreal.h"
#include "common/errors.h"
#include "common/tr.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace simulation {

namespace {

constexpr double kPercent = 100.0;
// Room for the binary rounding of a decimal answer typed on the bound.
constexpr double kBoundSlack = 1e-9;
constexpr int kDeviationDecimals = 2;

} // namespace

TAnswerCheck CheckAnswer(double hidden, double answer, double tolerancePercent, int tries, int triesAllowed)
{
    TAnswerCheck check;
    check.Deviation = (answer - hidden) / hidden * kPercent;
    const double bound = std::max(tolerancePercent, 0.0);
    const int allowed = std::max(triesAllowed, 1);
    // The fixed part of the slack matters at a bound of 0, where the factor alone would allow
    // none. A right answer is tested first, so it wins even on the last try: with 3 tries allowed,
    // a right third answer is Right and a wrong one OutOfTries.
    if (std::fabs(check.Deviation) <= bound * (1 + kBoundSlack) + kBoundSlack)
        check.Verdict = TVerdict::Right;
    else if (tries >= allowed)
        check.Verdict = TVerdict::OutOfTries;
    else
        check.Verdict = TVerdict::NotYet;
    check.TriesLeft = std::max(allowed - tries, 0);
    return check;
}

QString AnswerNumberMessage(const QString &typed, const chemistry::RegionalFormat &format)
{
    const QString text = typed.trimmed();
    const QChar other = format.decimal == u',' ? u'.' : u',';
    if (text.contains(other) && !text.contains(format.decimal)) {
        const QString mended = QString(text).replace(other, format.decimal);
        try {
            chemistry::StrToFloat(mended, format);
            //: %1 the answer as it should be typed, %2 as it was.
            if (format.decimal == u',')
                return Tr::tr("Write the concentration with a decimal comma: %1 instead of %2").arg(mended, text);
            //: %1 the answer as it should be typed, %2 as it was.
            return Tr::tr("Write the concentration with a decimal point: %1 instead of %2").arg(mended, text);
        } catch (const EConvertError &) {
            // Not a number either way: what to type.
        }
    }
    //: %1 the text typed, %2 an example written with the region's decimal separator.
    return Tr::tr("\"%1\" is not a number. Type the concentration in mol/L, for example %2")
        .arg(text, chemistry::FormatReal(0.25, 2, format.decimal));
}

QString DeviationText(double deviation, QChar separator)
{
    const QString digits = chemistry::FormatReal(deviation, kDeviationDecimals, separator);
    // The text is tested as well as the number, so a small positive deviation that is rounded to
    // "0" gets no plus.
    return deviation > 0 && digits != u"0"_s ? u'+' + digits : digits;
}

QString VerdictText(const TAnswerCheck &check, double tolerancePercent, const QString &hidden, const QString &answer,
                    QChar separator)
{
    const QString deviation = DeviationText(check.Deviation, separator);
    switch (check.Verdict) {
    case TVerdict::Right:
        //: %1 the hidden concentration, %2 the student's answer, %3 the deviation in per cent.
        return Tr::tr("Right! The concentration is %1 M; your answer %2 M is %3% off.").arg(hidden, answer, deviation);
    case TVerdict::NotYet:
        // Not the answer itself: it stands in its field, and however long it is typed, this fits the box.
        //: %1 the tolerance in per cent, %2 the tries left.
        return Tr::tr("Not yet: more than %1% off. Tries left: %2.")
            .arg(chemistry::FormatReal(tolerancePercent, kDeviationDecimals, separator))
            .arg(check.TriesLeft);
    case TVerdict::OutOfTries:
        break;
    }
    //: %1 the hidden concentration, %2 the student's last answer, %3 its deviation in per cent.
    return Tr::tr("No tries left. The concentration is %1 M; your last answer: %2 M (%3%).")
        .arg(hidden, answer, deviation);
}

QString UnrevealedText()
{
    //: The set-up keeps the hidden concentration hidden after the last try; two lines of the explanation box.
    return Tr::tr("No tries left.\nThe concentration stays hidden: hand in what you have.");
}

QString ShownAnswerText(const QString &hidden, const QString &answer)
{
    if (answer.isEmpty())
        return Tr::tr("The concentration is %1 M; you gave no answer.").arg(hidden);
    return Tr::tr("The concentration is %1 M; your last answer: %2 M.").arg(hidden, answer);
}

QString VerdictWord(TVerdict verdict, bool shown)
{
    // A requested answer overrides the verdict, whatever the last check found.
    if (shown)
        return Tr::tr("answer shown");
    switch (verdict) {
    case TVerdict::Right:
        return Tr::tr("right");
    case TVerdict::NotYet:
        return Tr::tr("not yet");
    case TVerdict::OutOfTries:
        break;
    }
    return Tr::tr("no tries left");
}

QString TriesText(int tries, int triesAllowed)
{
    return Tr::tr("%1 of %2").arg(tries).arg(std::max(triesAllowed, 1));
}

} // namespace simulation
