#include "chemistry/equivalences.h"

#include "common/texts.h"

#include <algorithm>
#include <cmath>

namespace chemistry {

namespace {

// pH and pKa are compared as written to two decimals: a pH that lies 0.05
// from the pKa in decimal lies a few ulps either side in binary.
constexpr double kDecimalSlack = 1e-9;

const TPartner &Flask(const TTitrationSetUp &s)
{
    return s.AcidInFlask ? s.Acid : s.Base;
}

const TPartner &Titrant(const TTitrationSetUp &s)
{
    return s.AcidInFlask ? s.Base : s.Acid;
}

// One step per proton where the flask holds a polyprotic partner (the first
// at its first proton, strong or weak); one at its whole valence otherwise.
int FlaskSteps(const TPartner &flask)
{
    return flask.Weak && flask.System.Steps + std::max(0, -flask.System.TopCharge) > 1 ? flask.Valence : 1;
}

int StrongProtons(const TSpeciesSystem &system)
{
    return std::max(0, -system.TopCharge);
}

} // namespace

TTitrationSetUp TitrationSetUp(const QString &titration, const QString &acid, const QString &base, double flaskVolume,
                               double flaskConc, double titrantConc)
{
    TTitrationSetUp s;
    s.AcidInFlask = titration == texts::kAB;
    s.Acid = AcidPartner(acid);
    s.Base = BasePartner(base);
    s.FlaskVolume = flaskVolume;
    s.FlaskConc = flaskConc;
    s.TitrantConc = titrantConc;
    return s;
}

TChargeMixture TitrationMixture(const TTitrationSetUp &s, double titrantVolume)
{
    return s.AcidInFlask ? MixtureOf(s.Acid, s.Base, s.FlaskVolume, titrantVolume, s.FlaskConc, s.TitrantConc)
                         : MixtureOf(s.Acid, s.Base, titrantVolume, s.FlaskVolume, s.TitrantConc, s.FlaskConc);
}

double TitrationPH(const TTitrationSetUp &s, double titrantVolume)
{
    return MixturePH(TitrationMixture(s, titrantVolume));
}

std::vector<double> EquivalenceVolumes(const TTitrationSetUp &s)
{
    std::vector<double> volumes;
    if (!(s.FlaskVolume > 0 && s.FlaskConc > 0 && s.TitrantConc > 0))
        return volumes;
    // The quotient first, then the flask's volume, then the factor, as for
    // the designed equivalence volume.
    const double base = s.FlaskConc / s.TitrantConc * s.FlaskVolume;
    const TPartner &flask = Flask(s);
    const TPartner &titrant = Titrant(s);
    const int flaskSteps = FlaskSteps(flask);
    if (flaskSteps > 1) {
        for (int i = 1; i <= flaskSteps; ++i)
            volumes.push_back(base * i / titrant.Valence);
    } else {
        // A polyprotic titrant meets the flask's partner first with all its
        // H+ or OH-, then with one fewer each step.
        const int titrantSteps = FlaskSteps(titrant);
        for (int k = titrantSteps; k >= 1; --k)
            volumes.push_back(base * flask.Valence / (titrantSteps > 1 ? k : titrant.Valence));
    }
    return volumes;
}

bool PHIsPKa(double pH, double pKa)
{
    return std::fabs(pH - pKa) <= kPHIsPKaTolerance + kDecimalSlack;
}

bool StepShows(double pHBefore, double pHAfter)
{
    return std::fabs(pHAfter - pHBefore) > kVisibleStep;
}

TTitrationMarks TitrationMarks(const TTitrationSetUp &s)
{
    TTitrationMarks marks;
    marks.BaseInFlask = !s.AcidInFlask;
    const std::vector<double> volumes = EquivalenceVolumes(s);
    for (const double v : volumes) {
        TEquivalenceMark mark;
        mark.Volume = v;
        mark.PH = TitrationPH(s, v);
        mark.Shows = StepShows(TitrationPH(s, v * (1 - kStepSpan)), TitrationPH(s, v * (1 + kStepSpan)));
        marks.Equivalence.push_back(mark);
    }
    const TPartner &flask = Flask(s);
    if (!flask.Weak || volumes.empty())
        return marks;
    const TSpeciesSystem &system = flask.System;
    const int strong = flask.Acid ? StrongProtons(system) : 0;
    marks.HasOnePKa = system.Steps + strong == 1;
    // One step of the flask's partner: its only equivalence is the first met.
    const int steps = FlaskSteps(flask) > 1 ? static_cast<int>(volumes.size()) : 1;
    for (int i = strong + 1; i <= steps; ++i) {
        // An acid gives off its protons from the first pKa on; a base takes
        // them up from the last.
        const int j = flask.Acid ? i - strong - 1 : system.Steps - i;
        const double before = i > 1 ? volumes[i - 2] : 0.0;
        THalfEquivalenceMark half;
        half.Volume = (before + volumes[i - 1]) / 2;
        half.PH = TitrationPH(s, half.Volume);
        half.PKa = system.PKa[j];
        half.PKaNumber = system.PKaNumber(j);
        half.PHIsPKa = PHIsPKa(half.PH, half.PKa);
        half.Shows = marks.Equivalence[i - 1].Shows;
        marks.Half.push_back(half);
    }
    return marks;
}

} // namespace chemistry
