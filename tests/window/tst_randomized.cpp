// Random sequences of user actions, each on a fresh window and from its own
// seed, so that a failing seed replays alone:
//
//   ACIDORA_RANDOM_FIRST_SEED=<seed> ACIDORA_RANDOM_SEQUENCES=1 tst_randomized
//
// (defaults 1000 and 100). The seed also sets what the window starts with:
// its language, the region's decimal separator, a --scale, and whether time
// passes while a box is open (as in a real modal box). Whatever the order,
// nothing crashes, no field shows a non-number, the option marks stay one per
// group and the button shows one of its captions; after every pH command,
// curve and completed simulation the window shows what the core computes for
// the same inputs, and what is copied, saved and printed holds what it shows.
//
// Each action is a row of Actions(): a feature adds its own actions there.

#include "app/classsetdialog.h"
#include "app/editfield.h"
#include "app/exercise.h"
#include "app/image.h"
#include "app/keptcurves.h"
#include "app/markingwindow.h"
#include "app/measureddata.h"
#include "app/measuredwindow.h"
#include "app/plotview.h"
#include "app/shapes.h"
#include "app/speciesitem.h"
#include "app/tftitration.h"
#include "app/translations.h"
#include "app/windowscaler.h"
#include "chemistry/formatreal.h"
#include "chemistry/indicators.h"
#include "chemistry/neutralise.h"
#include "chemistry/numconv.h"
#include "chemistry/ph.h"
#include "chemistry/polyprotic.h"
#include "chemistry/readdata.h"
#include "common/errors.h"
#include "common/language.h"
#include "common/texts.h"
#include "common/viewscale.h"
#include "curve/canvas.h"
#include "curve/comparison.h"
#include "curve/curvecalc.h"
#include "curve/export.h"
#include "curve/measuredplot.h"
#include "curve/plot.h"
#include "curve/polycurve.h"
#include "curve/report.h"
#include "curve/species.h"
#include "measured/report.h"
#include "simulation/classnames.h"
#include "simulation/classset.h"
#include "simulation/exercise.h"
#include "simulation/handin.h"
#include "simulation/marking.h"
#include "simulation/randomdraw.h"
#include "simulation/runstop.h"
#include "simulation/setupfile.h"
#include "simulation/speed.h"
#include "testsupport.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <array>
#include <cmath>
#include <optional>
#include <random>

using namespace Qt::StringLiterals;
using namespace chemistry;

namespace {

int FromEnvironment(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

const char *const kSequencesVariable = "ACIDORA_RANDOM_SEQUENCES";
const char *const kFirstSeedVariable = "ACIDORA_RANDOM_FIRST_SEED";
constexpr int kDefaultSequences = 100;
constexpr int kActionsPerSequence = 200;
// A run is driven by direct ticks; this many at most per "let it run" action.
constexpr int kTicksPerAction = 400;
// A whole run of a plausible titration, to its end.
constexpr int kTicksPerExercise = 5000;
// Qt Test's limit covers a whole test function: this much per sequence (a
// sanitizer build on a busy machine takes a tenth of it) and never below Qt's own 5 minutes.
constexpr qint64 kSecondsPerSequence = 10;
constexpr qint64 kLeastSeconds = 300;

const QStringList kTexts = {u""_s,    u"25"_s,  u"0.1"_s,  u"10"_s,    u"100"_s,   u"0"_s,      u"-0"_s,
                            u"-5"_s,  u"2"_s,   u"0.05"_s, u"1e-3"_s,  u"1e308"_s, u"1e-300"_s, u"abc"_s,
                            u"?"_s,   u"   "_s, u"12,5"_s, u" 25 "_s,  u"1e15"_s,  u"1e16"_s,   u"750"_s,
                            u"0.5"_s, u"20"_s,  u"1e-7"_s, u"99999"_s, u"nan"_s,   u"inf"_s,    u"3.3"_s};
// A titration a student would set up: each field from its own short list.
const QList<QStringList> kPlausible = {{u"25"_s, u"10"_s, u"50"_s, u"12.5"_s},
                                       {u"0.1"_s, u"0.2"_s, u"0.0875"_s, u"0.05"_s},
                                       {u"20"_s, u"30"_s, u"15"_s, u"40"_s, u"17.5"_s},
                                       {u"0.1"_s, u"0.125"_s, u"0.5"_s, u"0.15"_s}};
const QStringList kStates = {texts::kPH, texts::kCurve, texts::kStart, texts::kPause, texts::kResume, texts::kCheck};
// The lists' formulas in their order, as the user picks them: the designed
// ones, a separator (no formula), the weak ones, a separator, the polyprotic ones.
const QStringList kAcids = {u"HCl"_s,
                            u"HBr"_s,
                            u"HI"_s,
                            u"H2SO4"_s,
                            u"HNO3"_s,
                            u"HClO4"_s,
                            u"H2SeO4"_s,
                            QString(),
                            u"CH3COOH"_s,
                            u"HCOOH"_s,
                            u"C6H5COOH"_s,
                            u"HF"_s,
                            u"HClO"_s,
                            QString(),
                            u"H3PO4"_s,
                            u"H2CO3"_s,
                            u"H2C2O4"_s,
                            u"C6H8O7"_s,
                            u"H2SO4 (2nd proton weak)"_s};
const QStringList kBases = {u"NaOH"_s,    u"KOH"_s,     u"LiOH"_s,    u"CsOH"_s,    u"RbOH"_s,
                            u"Ca(OH)2"_s, u"Mg(OH)2"_s, u"Ba(OH)2"_s, u"Sr(OH)2"_s, QString(),
                            u"NH3"_s,     u"CH3NH2"_s,  u"C5H5N"_s,   QString(),    u"Na2CO3"_s};

// The polyprotic partners' pKa values (ascending) and, for an acid, how many
// of its protons are strong; Na2CO3 takes up to two H+ (carbonic acid's
// values). Written apart from the program's table.
struct TReferencePoly
{
    QList<double> pKa;
    int strong = 0;
};
const QHash<QString, TReferencePoly> kPolyAcids = {{u"H3PO4"_s, {{2.15, 7.20, 12.35}}},
                                                   {u"H2CO3"_s, {{6.35, 10.33}}},
                                                   {u"H2C2O4"_s, {{1.25, 4.27}}},
                                                   {u"C6H8O7"_s, {{3.13, 4.76, 6.40}}},
                                                   {u"H2SO4 (2nd proton weak)"_s, {{1.99}, 1}}};
const QHash<QString, TReferencePoly> kPolyBases = {{u"Na2CO3"_s, {{6.35, 10.33}}}};

bool PolyPartner(const QString &acid, const QString &base)
{
    return kPolyAcids.contains(acid) || kPolyBases.contains(base);
}

// H+ the acid gives off, or the base takes up, per unit in all.
int PolyValence(const TReferencePoly &p)
{
    return static_cast<int>(p.pKa.size()) + p.strong;
}

// The mean number of protons given off by the weak steps at this [H+]:
// species j (j protons off) in proportion to h^(n-j) Ka1 ... Kaj.
double ProtonsOff(const TReferencePoly &p, double h)
{
    const qsizetype n = p.pKa.size();
    double sum = 0;
    double weighted = 0;
    for (qsizetype j = 0; j <= n; ++j) {
        double term = std::pow(h, static_cast<double>(n - j));
        for (qsizetype i = 0; i < j; ++i)
            term *= std::pow(10.0, -p.pKa[i]);
        sum += term;
        weighted += static_cast<double>(j) * term;
    }
    return weighted / sum;
}

// The weak partners' pKa and pKb at 25 °C, and a reference for their pH
// written apart from the program's: the charge balance as a function of the
// pH itself, solved by Brent's method (inverse quadratic interpolation, with
// the secant and bisection as fallbacks) where the program bisects on ln [H+].
const QHash<QString, double> kWeakAcidPK = {
    {u"CH3COOH"_s, 4.76}, {u"HCOOH"_s, 3.75}, {u"C6H5COOH"_s, 4.20}, {u"HF"_s, 3.17}, {u"HClO"_s, 7.53}};
const QHash<QString, double> kWeakBasePK = {{u"NH3"_s, 4.75}, {u"CH3NH2"_s, 3.36}, {u"C5H5N"_s, 8.77}};

bool WeakPartner(const QString &acid, const QString &base)
{
    return kWeakAcidPK.contains(acid) || kWeakBasePK.contains(base);
}

// H+ per acid unit and OH- per base unit at the titration's last equivalence
// point: a polyprotic partner in the flask counts them all; a polyprotic
// titrant meets a flask's partner of one step last with one.
std::pair<int, int> LastEquivalenceCounts(const QString &titration, const QString &acid, const QString &base)
{
    auto valence = [](const QString &formula, bool isAcid) {
        if (isAcid && kPolyAcids.contains(formula))
            return PolyValence(kPolyAcids[formula]);
        if (!isAcid && kPolyBases.contains(formula))
            return PolyValence(kPolyBases[formula]);
        if (kWeakAcidPK.contains(formula) || kWeakBasePK.contains(formula))
            return 1;
        return isAcid ? (formula.startsWith(u"H2"_s) ? 2 : 1) : (formula.endsWith(u"(OH)2"_s) ? 2 : 1);
    };
    const bool ab = titration == texts::kAB;
    const bool flaskPoly = ab ? kPolyAcids.contains(acid) : kPolyBases.contains(base);
    const bool titrantPoly = ab ? kPolyBases.contains(base) : kPolyAcids.contains(acid);
    int acidCount = valence(acid, true);
    int baseCount = valence(base, false);
    if (!flaskPoly && titrantPoly)
        (ab ? baseCount : acidCount) = 1;
    return {acidCount, baseCount};
}

// Positive minus negative charges at this pH; it falls as the pH rises.
struct TReferenceBalance
{
    double acid = 0; // mol/L of H+ that the acid can give: all of it when strong
    double base = 0; // mol/L of OH- that the base can take up
    std::optional<double> ka;
    std::optional<double> kb;
    // A polyprotic acid or base, mol/L of its units; acid and base above are 0 for it.
    std::optional<TReferencePoly> polyAcid;
    std::optional<TReferencePoly> polyBase;
    double polyAcidConc = 0;
    double polyBaseConc = 0;
    double operator()(double pH) const
    {
        const double h = std::pow(10.0, -pH);
        const double oh = 1e-14 / h;
        double cations = kb ? base / (1 + 1e-14 / (*kb * h)) : base;
        double anions = ka ? acid / (1 + h / *ka) : acid;
        if (polyAcid)
            anions += polyAcidConc * (polyAcid->strong + ProtonsOff(*polyAcid, h));
        // The salt's cations, against the carbonate's charge as it stands.
        if (polyBase) {
            cations += polyBaseConc * PolyValence(*polyBase);
            anions += polyBaseConc * ProtonsOff(*polyBase, h);
        }
        return h + cations - oh - anions;
    }
};

double Brent(const TReferenceBalance &f, double a, double b)
{
    double fa = f(a);
    double fb = f(b);
    double c = a;
    double fc = fa;
    double d = b - a;
    double e = d;
    for (int i = 0; i < 200; ++i) {
        if ((fb > 0) == (fc > 0)) {
            c = a;
            fc = fa;
            d = e = b - a;
        }
        if (std::fabs(fc) < std::fabs(fb)) {
            a = b;
            b = c;
            c = a;
            fa = fb;
            fb = fc;
            fc = fa;
        }
        const double tolerance = 1e-15 * std::fabs(b) + 1e-14;
        const double half = 0.5 * (c - b);
        if (std::fabs(half) <= tolerance || fb == 0)
            return b;
        if (std::fabs(e) >= tolerance && std::fabs(fa) > std::fabs(fb)) {
            const double s = fb / fa;
            double p = 0;
            double q = 0;
            if (a == c) {
                p = 2 * half * s;
                q = 1 - s;
            } else {
                const double r = fb / fc;
                const double t = fa / fc;
                p = s * (2 * half * t * (t - r) - (b - a) * (r - 1));
                q = (t - 1) * (r - 1) * (s - 1);
            }
            if (p > 0)
                q = -q;
            p = std::fabs(p);
            if (2 * p < std::min(3 * half * q - std::fabs(tolerance * q), std::fabs(e * q))) {
                e = d;
                d = p / q;
            } else {
                d = half;
                e = d;
            }
        } else {
            d = half;
            e = d;
        }
        a = b;
        fa = fb;
        b += std::fabs(d) > tolerance ? d : (half > 0 ? tolerance : -tolerance);
        fb = f(b);
    }
    return b;
}

double ReferencePH(const QString &acid, const QString &base, double volAcid, double volBase, double concAcid,
                   double concBase)
{
    const double total = volAcid + volBase;
    TReferenceBalance f;
    if (kWeakAcidPK.contains(acid))
        f.ka = std::pow(10.0, -kWeakAcidPK[acid]);
    if (kWeakBasePK.contains(base))
        f.kb = std::pow(10.0, -kWeakBasePK[base]);
    if (total > 0) {
        f.acid = volAcid / 1000 * concAcid * (acid.startsWith(u"H2"_s) ? 2 : 1) * 1000 / total;
        f.base = volBase / 1000 * concBase * (base.endsWith(u"(OH)2"_s) ? 2 : 1) * 1000 / total;
        if (kPolyAcids.contains(acid)) {
            f.polyAcid = kPolyAcids[acid];
            f.polyAcidConc = volAcid * concAcid / total;
            f.acid = 0;
        }
        if (kPolyBases.contains(base)) {
            f.polyBase = kPolyBases[base];
            f.polyBaseConc = volBase * concBase / total;
            f.base = 0;
        }
    }
    // Widened until the balance changes sign.
    double low = -1;
    double high = 15;
    for (int i = 0; i < 100 && f(low) < 0; ++i)
        low -= 5;
    for (int i = 0; i < 100 && f(high) > 0; ++i)
        high += 5;
    return Brent(f, low, high);
}
// Scales that --scale may give, 1 among them as often as all the others.
const QList<double> kScales = {1.0, 1.0, 1.0, 1.0, viewscale::kMinScale, 0.8, 1.25, 2.0};

// In the window's language.
QString FlaskFull()
{
    return QCoreApplication::translate("TfTitration", "Flask full - Simulation terminated!");
}
// Start and Save set-up say it of an exercise whose run cannot stop at the equivalence point.
QString EndsAtFullFlask()
{
    return QCoreApplication::translate(
        "TfTitration", "This run cannot stop at the equivalence point: a run stops only on a whole millilitre of "
                       "titrant, and the equivalence volume lies between two, or beyond what the flask holds. The run "
                       "goes on until the flask is full, and the answer is asked for then.");
}
QString FlaskTooSmall()
{
    return QCoreApplication::translate("TfTitration", "Flask to small for actual solution volume");
}

// A content within the additions' rounding of the flask's volume may count
// as full or not: which of the two is not judged.
bool AtBrim(double content, double flaskVol)
{
    return std::abs(content - flaskVol) <= 1e-9 * flaskVol;
}

// How often the window was held against the core, over all sequences.
struct TCompared
{
    int pH = 0;
    int curves = 0;
    int runs = 0;
    int copies = 0;
    int saves = 0;
    int prints = 0;
    int keeps = 0;
    int clears = 0;
    int species = 0; // species diagrams shown and taken away again
    int setups = 0;
    int exerciseStops = 0;
    int colourPauses = 0;
    int colourFullFlasks = 0;
    int meterFullFlasks = 0; // exercises with the pH meter that could not stop at the equivalence point
    int answers = 0;
    int reveals = 0;
    int handIns = 0;
    int classSets = 0;
    int classSetsRefused = 0;
    int markings = 0;
    int measuredApplied = 0;
    int measuredRefused = 0;
    int measuredViews = 0;
};
TCompared compared;

// The titration the window's inputs stood for when it last read them: what
// its measured points are analysed for.
chemistry::TTitrationSetUp ReadSetUp(const TfTitration &w)
{
    const bool ab = w.sTitration == texts::kAB;
    return chemistry::TitrationSetUp(w.sTitration, w.sAcid, w.sBase, ab ? w.rVol1 : w.rVol2, ab ? w.rConc1 : w.rConc2,
                                     ab ? w.rConc2 : w.rConc1);
}

bool SameValues(const QList<measured::TPoint> &a, const QList<measured::TPoint> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const auto &x, const auto &y) { return x.Volume == y.Volume && x.PH == y.PH; });
}

int Marked(const QList<QAction *> &group)
{
    int marked = 0;
    for (const QAction *item : group)
        marked += item->isChecked() ? 1 : 0;
    return marked;
}

// What a sequence starts with, drawn from its seed.
struct TSetting
{
    QString language;
    QChar decimal;
    double scale = 1.0;
    // Ticks arrive while a box is open, and the real timer runs between actions.
    bool timePasses = false;
    // The exercise chosen from the start.
    bool exercise = false;
};

TSetting SettingFor(unsigned seed)
{
    std::mt19937 random(seed ^ 0x5eed5eedu);
    auto pick = [&random](qsizetype count) {
        return static_cast<qsizetype>(std::uniform_int_distribution<qsizetype>(0, count - 1)(random));
    };
    TSetting setting;
    // English half the time: the designed texts are English.
    setting.language = pick(2) ? texts::kEnglish : texts::kLanguages[1 + pick(texts::kLanguages.size() - 1)];
    setting.decimal = pick(3) == 0 ? u',' : u'.';
    setting.scale = kScales[pick(kScales.size())];
    setting.timePasses = pick(8) == 0;
    setting.exercise = pick(3) == 0;
    return setting;
}

// What the front half of every command reads, as the core reads it: the
// values in acid and base terms, or the box that stops the command.
struct TRead
{
    QString box;
    QString acid;
    QString base;
    double volAcid = 0;
    double concAcid = 0;
    double volBase = 0;
    double concBase = 0;
};

// A simulation run as the core settles it, and the titrant the ticks added.
struct TRun
{
    TRead read;
    simulation::TSettled settled;
    double titrant = 0;
    // Stopped at the equivalence point of an exercise, waiting for the answer.
    bool answering = false;
    QString lastAnswer;
};

class TRandomWindow : public TWindowTest
{
public:
    QString where;

    QString State() const { return w->ButtonAction(); }
    bool Running() const { return State() == texts::kPause || State() == texts::kResume; }

    // The inputs as the window shows them, read by the core's rules.
    TRead ReadInputs() const
    {
        TRead read;
        read.acid = kAcids.value(w->cobAcids->currentIndex());
        read.base = kBases.value(w->cobBases->currentIndex());
        const TInputTexts fields{w->edVol1->text(), w->edConc1->text(), w->edVol2->text(), w->edConc2->text(),
                                 w->edVol2->isEnabled()};
        try {
            ReadInputValues(fields, w->sTitration, read.volAcid, read.concAcid, read.volBase, read.concBase);
        } catch (const EConvertError &error) {
            read.box = error.Message();
            return read;
        }
        const TInputCheck check =
            CheckInputValues({w->sCalculation, w->sTitration, w->mOptionsSimulationUVol->isChecked(),
                              w->mOptionsSimulationUConc->isChecked()},
                             read.volAcid, read.concAcid, read.volBase, read.concBase);
        if (!check.Error.isEmpty())
            read.box = check.Error + u'!';
        return read;
    }

    void Same(const QString &what, const QString &shown, const QString &expected) const
    {
        QVERIFY2(shown == expected, qPrintable(where + u": "_s + what + u" shows \""_s + shown +
                                               u"\", the core gives \""_s + expected + u'"'));
    }
    // The explanation box gives its no-break spaces back as plain ones.
    void SameDetails(QString expected) const
    {
        Same(u"edDetails"_s, w->edDetails->toPlainText(), expected.replace(QChar::Nbsp, u' '));
    }
    void SameNumber(const QString &what, double shown, double expected) const
    {
        QVERIFY2(shown == expected, qPrintable(where + u": "_s + what + u" is "_s + QString::number(shown, 'g', 17) +
                                               u", the core gives "_s + QString::number(expected, 'g', 17)));
    }

    QStringList Opened(qsizetype before) const
    {
        QStringList opened;
        for (qsizetype i = before; i < platform.boxes.size(); ++i)
            opened.append(platform.boxes[i].text);
        return opened;
    }
    void SameList(const QStringList &opened, const QStringList &wanted) const
    {
        QVERIFY2(opened == wanted, qPrintable(where + u": the boxes "_s + opened.join(u" | "_s) + u", expected "_s +
                                              wanted.join(u" | "_s)));
    }

    // The boxes the command opened: exactly the one expected, or none; a
    // command that showed the flask overfull warns once until the next reset.
    void SameBoxes(qsizetype before, const QString &expected, bool warnedBefore = true) const
    {
        const QStringList opened = Opened(before);
        QStringList wanted = expected.isEmpty() ? QStringList() : QStringList(expected);
        bool warns = !warnedBefore && w->rFlaskContent > w->rFlaskVol;
        // At the brim the warning may come or not.
        if (!warnedBefore && AtBrim(w->rFlaskContent, w->rFlaskVol))
            warns = opened.endsWith(FlaskTooSmall());
        if (warns)
            wanted.append(FlaskTooSmall());
        SameList(opened, wanted);
    }

    // The result display shows this neutralisation, amounts in the unit chosen.
    void ShowsNeutralisation(const TNeutralisation &result) const
    {
        const TNeutralisationReport report = ReportNeutralisation(result, Regional().decimal);
        const bool mMol = w->mOptionsMMol->isChecked();
        // Only what is shown is converted to mMol.
        auto amount = [mMol](const QString &mol) {
            return mMol && !mol.isEmpty() ? FormatReal(StrToFloat(mol) * 1000.0, -1) : mol;
        };
        Same(u"edTitVolAcid"_s, w->edTitVolAcid->text(), report.VolAcid);
        Same(u"edTitVolBase"_s, w->edTitVolBase->text(), report.VolBase);
        Same(u"edTitVolTotal"_s, w->edTitVolTotal->text(), report.VolTotal);
        Same(u"edTitQtyAcid"_s, w->edTitQtyAcid->text(), amount(report.QtyAcid));
        Same(u"edTitQtyBase"_s, w->edTitQtyBase->text(), amount(report.QtyBase));
        Same(u"edTitQtyH"_s, w->edTitQtyH->text(), amount(report.QtyH));
        Same(u"edTitQtyOH"_s, w->edTitQtyOH->text(), amount(report.QtyOH));
        Same(u"edTitConcH"_s, w->edTitConcH->text(), amount(report.ConcH));
        Same(u"edTitConcOH"_s, w->edTitConcOH->text(), amount(report.ConcOH));
        Same(u"edPH"_s, w->edPH->text(), report.PH);
        Same(u"edPOH"_s, w->edPOH->isVisible() ? w->edPOH->text() : QString(), report.POH);
        QString details = report.Details;
        details.replace(u"\r\n"_s, u"\n"_s);
        SameDetails(details);
        SameNumber(u"rPH"_s, w->rPH, result.PH);
        SameNumber(u"rQtyH"_s, w->rQtyH, result.QtyH);
        SameNumber(u"rQtyOH"_s, w->rQtyOH, result.QtyOH);
    }

    void ShowsNothing() const { Same(u"edPH"_s, w->edPH->text(), QString()); }

    void CheckPH(const TRead &read, qsizetype boxesBefore, bool warnedBefore) const
    {
        SameBoxes(boxesBefore, read.box, read.box.isEmpty() ? warnedBefore : true);
        if (!read.box.isEmpty())
            return ShowsNothing();
        const TNeutralisation result =
            ComputeNeutralisation(read.acid, read.base, read.volAcid, read.volBase, read.concAcid, read.concBase);
        ShowsNeutralisation(result);
        SameNumber(u"iLiquidColour"_s, w->iLiquidColour,
                   LiquidColour(w->Indicator(), result.PH, ResultLiquidColour(result.PH)));
        SameAsReference(read.acid, read.base, read.volAcid, read.volBase, read.concAcid, read.concBase, w->rPH);
    }

    // With a weak partner the pH is the independent solver's, to far below what is shown.
    void SameAsReference(const QString &acid, const QString &base, double volAcid, double volBase, double concAcid,
                         double concBase, double pH) const
    {
        if (!WeakPartner(acid, base) && !PolyPartner(acid, base))
            return;
        const double reference = ReferencePH(acid, base, volAcid, volBase, concAcid, concBase);
        QVERIFY2(std::fabs(pH - reference) < 1e-6,
                 qPrintable(where + u": pH "_s + QString::number(pH, 'g', 17) + u", the reference gives "_s +
                            QString::number(reference, 'g', 17)));
    }

    void CheckCurve(const TRead &read, qsizetype boxesBefore, bool warnedBefore) const
    {
        const bool ab = w->sTitration == texts::kAB;
        if (!read.box.isEmpty()) {
            SameBoxes(boxesBefore, read.box);
            return ShowsNothing();
        }
        const curve::TCurveResult curve = curve::ComputeTitrationCurve(
            w->sTitration, read.acid, read.base, read.volAcid, read.volBase, read.concAcid, read.concBase);
        if (curve.Outcome != curve::TCurveOutcome::Complete) {
            QVERIFY2(platform.boxes.size() == boxesBefore + 1, qPrintable(where + u": no warning for no crossing"_s));
            QVERIFY2(w->Plot().Curve().empty(), qPrintable(where));
            return ShowsNothing();
        }
        SameBoxes(boxesBefore, QString(), warnedBefore);
        QVERIFY2(w->Plot().Curve().size() == curve.Points.size(),
                 qPrintable(
                     where +
                     u": %1 curve points, the core gives %2"_s.arg(w->Plot().Curve().size()).arg(curve.Points.size())));
        for (std::size_t i = 0; i < curve.Points.size(); ++i) {
            SameNumber(u"aCurve[%1].Volume"_s.arg(i), w->Plot().Curve()[i].Volume, curve.Points[i].Volume);
            SameNumber(u"aCurve[%1].PH"_s.arg(i), w->Plot().Curve()[i].PH, curve.Points[i].PH);
        }
        const double equivalence = curve::EquivalenceVolume(w->sTitration, read.acid, read.base, read.volAcid,
                                                            read.volBase, read.concAcid, read.concBase);
        const double volAcid = ab ? read.volAcid : equivalence;
        const double volBase = ab ? equivalence : read.volBase;
        if (PolyPartner(read.acid, read.base)) {
            // Each point the reference's pH; on to 1.25 times the last equivalence volume.
            for (const curve::TTitrationValue &point : w->Plot().Curve())
                SameAsReference(read.acid, read.base, ab ? read.volAcid : point.Volume,
                                ab ? point.Volume : read.volBase, read.concAcid, read.concBase, point.PH);
            const auto [acidCount, baseCount] = LastEquivalenceCounts(w->sTitration, read.acid, read.base);
            const double last = ab ? read.concAcid * read.volAcid * acidCount / (read.concBase * baseCount)
                                   : read.concBase * read.volBase * baseCount / (read.concAcid * acidCount);
            QVERIFY2(std::fabs(equivalence - last) <= 1e-9 * std::max(last, 1.0),
                     qPrintable(where +
                                u": the last equivalence at %1 ml, the test counts %2"_s.arg(equivalence).arg(last)));
            // The first whole millilitre at or past 1.25 times it, the last bits of rounding aside.
            const double end = std::ceil(1.25 * last * (1 - 1e-12));
            QVERIFY2(curve.Passes == static_cast<int>(end) + 1,
                     qPrintable(where + u": %1 passes for a last equivalence at %2 ml"_s.arg(curve.Passes).arg(last)));
        } else if (WeakPartner(read.acid, read.base)) {
            // Each point the reference's pH; the curve runs on to 1.5 times the equivalence volume.
            for (const curve::TTitrationValue &point : w->Plot().Curve())
                SameAsReference(read.acid, read.base, ab ? read.volAcid : point.Volume,
                                ab ? point.Volume : read.volBase, read.concAcid, read.concBase, point.PH);
            const double passes = std::ceil(1.5 * equivalence * (1 - 1e-12));
            QVERIFY2(
                curve.Passes == static_cast<int>(passes) + 1,
                qPrintable(where + u": %1 passes for an equivalence at %2 ml"_s.arg(curve.Passes).arg(equivalence)));
        }
        ShowsNeutralisation(
            ComputeNeutralisation(read.acid, read.base, volAcid, volBase, read.concAcid, read.concBase));
        SameNumber(u"rFlaskContent"_s, w->rFlaskContent, volAcid + volBase);
        QVERIFY2(w->laEndPoint->isVisible(), qPrintable(where));
    }

    // A successful start: the hidden quantity as the core settles it from
    // the same inputs and, for a random one, the same generator state.
    std::optional<TRun> CheckStart(const TRead &read, qsizetype boxesBefore, std::mt19937 rng) const
    {
        if (!read.box.isEmpty() || QTest::currentTestFailed()) {
            SameBoxes(boxesBefore, read.box);
            return std::nullopt;
        }
        const bool ab = w->sTitration == texts::kAB;
        const simulation::TRunSetUp setUp = simulation::SettleRun(
            w->sTitration, read.acid, read.base, {read.volAcid, read.concAcid, read.volBase, read.concBase},
            w->aOptions.Source, w->mOptionsSimulationExercise->isChecked(), w->rFlaskVol, rng);
        TRun run{read, setUp.Settled, 0.0, false, {}};
        (ab ? run.read.concAcid : run.read.concBase) = run.settled.Concentration;
        // A concentration that follows from the inputs is held against the limits of a typed one.
        if (!setUp.Check.Error.isEmpty()) {
            SameBoxes(boxesBefore, setUp.Check.Error + u'!');
            return std::nullopt;
        }
        // An exercise that cannot stop at the equivalence point says so first.
        const bool endsFull =
            w->mOptionsSimulationExercise->isChecked() && simulation::ExerciseEndsAtFullFlask(w->CurrentSetup());
        SameBoxes(boxesBefore, endsFull ? EndsAtFullFlask() : QString());
        if (QTest::currentTestFailed())
            return std::nullopt;
        SameNumber(u"the hidden concentration"_s, ab ? w->rConc1 : w->rConc2, run.settled.Concentration);
        SameNumber(u"the exercise hiding"_s, w->Exercise().Hides(), setUp.Hides);
        SameNumber(u"rVolAxis"_s, w->rVolAxis, setUp.VolAxis);
        return run;
    }

    // What the window was like when the tick that ended the run began.
    struct TBeforeTick
    {
        qsizetype boxes = 0;
        bool fieldLosesFocus = false;
        bool flaskWarned = false;
        bool running = false;
    };

    TBeforeTick BeforeTick() const
    {
        return {platform.boxes.size(), w->edConc1->hasFocus() || w->edVol2->hasFocus() || w->edConc2->hasFocus(),
                w->bFlaskWarned, State() == texts::kPause};
    }

    // The run has ended by itself: at the equivalence point, or with a full
    // flask. The end gives edVol1 the focus; when another input field had it,
    // that field's editing done resets the display at once, as designed.
    // Inside a box the window is not what a user sees (no modal loop holds
    // the focus), so there only the content is held against the core.
    void CheckRunEnd(const TRun &run, const TBeforeTick &before, bool inBox) const
    {
        const bool ab = w->sTitration == texts::kAB;
        const double volAcid = ab ? run.read.volAcid : run.titrant;
        const double volBase = ab ? run.titrant : run.read.volBase;
        const double content = simulation::ContentAfterAdditions(ab ? volAcid : volBase, run.titrant, w->rFlaskVol);
        const bool full = content > w->rFlaskVol;
        if (inBox) {
            if (!full)
                SameNumber(u"rFlaskContent"_s, w->rFlaskContent, content);
            return;
        }
        const QStringList opened = Opened(before.boxes);
        QStringList expected;
        if (full)
            expected.append(FlaskFull());
        if (before.fieldLosesFocus) {
            try {
                const double flaskSolution = w->edVol1->text().isEmpty() ? 0.0 : StrToFloat(w->edVol1->text());
                if (flaskSolution > w->rFlaskVol && !before.flaskWarned)
                    expected.append(FlaskTooSmall());
            } catch (const EConvertError &error) {
                expected.append(error.Message());
            }
        }
        SameList(opened, expected);
        if (before.fieldLosesFocus)
            return ShowsNothing();
        SameNumber(u"rFlaskContent"_s, w->rFlaskContent, content);
        if (full)
            return;
        const TNeutralisation result =
            ComputeNeutralisation(run.read.acid, run.read.base, volAcid, volBase, run.read.concAcid, run.read.concBase);
        StoppedAtEquivalence(run, volAcid, volBase);
        ShowsNeutralisation(result);
        if (!w->mOptionsSimulationUConc->isChecked())
            Same(u"edConc1"_s, w->edConc1->text(), FormatReal(run.settled.Concentration, -1));
    }

    // A run stopped at the equivalence point: pH 7 with two strong partners;
    // with a weak one the amounts, as the test counts them, within 1 umol.
    void StoppedAtEquivalence(const TRun &run, double volAcid, double volBase) const
    {
        if (PolyPartner(run.read.acid, run.read.base)) {
            // At the last equivalence point, the protons counted as the test counts them there.
            const auto [acidCount, baseCount] = LastEquivalenceCounts(w->sTitration, run.read.acid, run.read.base);
            const double h = volAcid / 1000 * run.read.concAcid * acidCount;
            const double oh = volBase / 1000 * run.read.concBase * baseCount;
            QVERIFY2(std::fabs(h - oh) < 1e-6 && std::fabs(h - oh) <= 0.001 * std::min(h, oh) + 1e-18,
                     qPrintable(where + u": the run stopped away from the last equivalence"_s));
            SameAsReference(run.read.acid, run.read.base, volAcid, volBase, run.read.concAcid, run.read.concBase,
                            w->rPH);
        } else if (WeakPartner(run.read.acid, run.read.base)) {
            const double h = volAcid / 1000 * run.read.concAcid * (run.read.acid.startsWith(u"H2"_s) ? 2 : 1);
            const double oh = volBase / 1000 * run.read.concBase * (run.read.base.endsWith(u"(OH)2"_s) ? 2 : 1);
            QVERIFY2(std::fabs(h - oh) < 1e-6, qPrintable(where + u": the run stopped short of the equivalence"_s));
            SameAsReference(run.read.acid, run.read.base, volAcid, volBase, run.read.concAcid, run.read.concBase,
                            w->rPH);
        } else {
            const TNeutralisation result = ComputeNeutralisation(run.read.acid, run.read.base, volAcid, volBase,
                                                                 run.read.concAcid, run.read.concBase);
            QVERIFY2(SimulationNeutral(result.PH), qPrintable(where + u": the run stopped short of neutrality"_s));
        }
    }

    // The mixture at the end of a run.
    TNeutralisation AtEnd(const TRun &run) const
    {
        const bool ab = w->sTitration == texts::kAB;
        return ComputeNeutralisation(run.read.acid, run.read.base, ab ? run.read.volAcid : run.titrant,
                                     ab ? run.titrant : run.read.volBase, run.read.concAcid, run.read.concBase);
    }
    // An exercise's run has stopped at the equivalence point: the answer
    // field is open, and nothing from which the hidden value follows is shown.
    void CheckExerciseStop(const TRun &run, bool inBox) const
    {
        QVERIFY2(w->Exercise().AnswerOpen() && !w->edConc1->isReadOnly(), qPrintable(where + u": no answer field"_s));
        const bool ab = w->sTitration == texts::kAB;
        StoppedAtEquivalence(run, ab ? run.read.volAcid : run.titrant, ab ? run.titrant : run.read.volBase);
        if (!inBox)
            QVERIFY2(w->edConc1->hasFocus(), qPrintable(where + u": the answer field has no focus"_s));
        for (const TEdit *hidden :
             {w->edTitQtyAcid, w->edTitQtyBase, w->edTitQtyH, w->edTitQtyOH, w->edTitConcH, w->edTitConcOH})
            Same(hidden->objectName(), hidden->text(), QString());
        const QString value = FormatReal(run.settled.Concentration, -1);
        QVERIFY2(!w->edDetails->toPlainText().contains(value) && !w->edConc1->text().contains(value),
                 qPrintable(where + u": the hidden value is shown"_s));
    }
    bool FlaskFilled(const TRun &run) const
    {
        const bool ab = w->sTitration == texts::kAB;
        return simulation::ContentAfterAdditions(ab ? run.read.volAcid : run.read.volBase, run.titrant, w->rFlaskVol) >
               w->rFlaskVol;
    }
    // An exercise has filled the flask: the box said so, and the answer is asked for.
    void CheckFullFlaskAnswer(const TRun &run, const TBeforeTick &before, bool inBox) const
    {
        QVERIFY2(FlaskFilled(run), qPrintable(where + u": an exercise by colour stopped before a full flask"_s));
        QVERIFY2(w->Exercise().AnswerOpen() && !w->edConc1->isReadOnly(), qPrintable(where + u": no answer field"_s));
        if (!inBox)
            QVERIFY2(Opened(before.boxes).contains(FlaskFull()), qPrintable(where + u": no full flask box"_s));
    }
    // Revealed after a verdict: the results as the designed stop shows them (the verdict has its own box).
    void CheckReveal(const TRun &run) const
    {
        Same(u"the button"_s, State(), texts::kStart);
        QVERIFY2(!w->Exercise().AnswerOpen() && w->edConc1->isReadOnly(),
                 qPrintable(where + u": the answer field is open"_s));
        ShowsNeutralisation(AtEnd(run));
        Same(u"edConc1"_s, w->edConc1->text(), FormatReal(run.settled.Concentration, -1));
    }

    // What copying, saving and printing can change, before an action.
    struct TOut
    {
        qsizetype images = 0;
        qsizetype texts = 0;
        qsizetype dialogs = 0;
        int prints = 0;
        bool drawn = false;
        bool results = false;
        bool points = false;
        qsizetype boxes = 0;
        QString heading;
        // What the fields show, inputs and results.
        QStringList values;
        curve::TPlotRecord plotted;
        curve::TKeptCurves kept;
        // The measured tables after the curve's in the data file, as the core writes them.
        QString measuredCsv;
    };

    TOut Out() const
    {
        QStringList values;
        // As shown: a masked input by its mask.
        for (const TEdit *field : {w->edVol1, w->edConc1, w->edVol2, w->edConc2}) {
            if (!field->isHidden() && !field->text().isEmpty())
                values.append(field->displayText());
        }
        // An exercise's answers are results too.
        bool results = w->Exercise().Tries() > 0;
        for (const TfTitration::TLabelledField &each : w->ResultFields()) {
            if (!each.Field->isHidden() && !each.Field->text().isEmpty()) {
                values.append(each.Field->text());
                results = true;
            }
        }
        // Data to save: the curve's points, or the measured tables shown beside a curve of none.
        const bool points = !w->Plot().Plotted().Points.empty() || w->Measured().Shown();
        return {platform.copiedImages.size(),
                platform.copiedTexts.size(),
                platform.saveDialogs.size(),
                platform.printDialogs,
                !w->imCurve->Canvas().Blank(),
                results,
                points,
                platform.boxes.size(),
                w->stTitle->text(),
                values,
                w->Plot().Plotted(),
                w->KeptCurves().Kept(),
                MeasuredCsv()};
    }

    QString MeasuredCsv() const
    {
        if (!w->Measured().Shown())
            return {};
        const curve::TCsvFormat format = curve::CsvFormatFor(Regional().decimal);
        return u"\r\n"_s + measured::AnalysisCsv(w->Measured().Points(),
                                                 measured::Analyse(w->Measured().Points(), ReadSetUp(*w)),
                                                 format.Decimal, format.Field);
    }

    // A picture of the plot: the bitmap, enlarged, with its title above.
    void IsPlotPicture(const QImage &picture) const
    {
        const QSize bitmap = w->imCurve->Canvas().Image().size() * curve::kPictureScale;
        QVERIFY2(picture.width() == bitmap.width() && picture.height() > bitmap.height(),
                 qPrintable(where + u": a picture of %1 x %2"_s.arg(picture.width()).arg(picture.height())));
    }

    // The copied text holds every value the window showed, each in a column of its own.
    void HoldsResults(const QString &copied, const TOut &shown) const
    {
        const QStringList lines = copied.split(u'\n');
        QVERIFY2(lines.value(0) == shown.heading, qPrintable(where + u": the copied text begins "_s + lines.value(0)));
        for (const QString &value : shown.values) {
            bool found = false;
            for (const QString &each : lines)
                found = found || each.split(u'\t').value(1) == value;
            QVERIFY2(found, qPrintable(where + u": the copied text lacks the value "_s + value));
        }
    }

    // Rows of (volume, pH), read with the region's separators, each the
    // plotted point to its shown precision; with curves kept, a column pair
    // for each of them before the shown curve's, under a row of legends.
    void HoldsPoints(const QString &fileName, const curve::TPlotRecord &plotted, const curve::TKeptCurves &kept,
                     const QString &measuredCsv) const
    {
        QFile file(fileName);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(where + u": no CSV file"_s));
        const curve::TCsvFormat format = curve::CsvFormatFor(Regional().decimal);
        QString text = QString::fromUtf8(file.readAll());
        // Measured data shown: their tables follow the curves', as the core writes them.
        QVERIFY2(text.endsWith(measuredCsv), qPrintable(where + u": the data file lacks the measured tables"_s));
        text.chop(measuredCsv.size());
        QStringList rows = text.split(u"\r\n"_s);
        std::vector<const curve::TPlotRecord *> curves;
        for (const curve::TKeptCurve &each : kept)
            curves.push_back(&each.Record);
        curves.push_back(&plotted);
        std::size_t longest = 0;
        for (const curve::TPlotRecord *each : curves)
            longest = std::max(longest, each->Points.size());
        const qsizetype headers = kept.empty() ? 1 : 2;
        QVERIFY2(rows.size() == static_cast<qsizetype>(longest) + headers + 1 && rows.last().isEmpty(),
                 qPrintable(
                     where +
                     u": %1 CSV lines for %2 points in %3 curves"_s.arg(rows.size()).arg(longest).arg(curves.size())));
        const qsizetype columns = 2 * static_cast<qsizetype>(curves.size());
        // A legend in quotes may hold the separator: a field ends at a separator outside quotes.
        auto fieldCount = [&format](const QString &row) {
            qsizetype count = 1;
            bool quoted = false;
            for (const QChar c : row) {
                if (c == u'"')
                    quoted = !quoted;
                else if (c == format.Field && !quoted)
                    ++count;
            }
            return count;
        };
        if (!kept.empty())
            QVERIFY2(fieldCount(rows[0]) == columns, qPrintable(where + u": legends "_s + rows[0]));
        const RegionalFormat regional{format.Decimal, format.Decimal == u',' ? u'.' : u','};
        const double pHStep = 0.5 * std::pow(10.0, -curve::kCsvPHDecimals) * (1 + 1e-9);
        for (std::size_t i = 0; i < longest; ++i) {
            const QString &row = rows[static_cast<qsizetype>(i) + headers];
            const QStringList fields = row.split(format.Field);
            QVERIFY2(fields.size() == columns, qPrintable(where + u": CSV row "_s + row));
            for (std::size_t c = 0; c < curves.size(); ++c) {
                const curve::TPlotRecord &record = *curves[c];
                const QString &volumeField = fields[2 * static_cast<qsizetype>(c)];
                const QString &pHField = fields[2 * static_cast<qsizetype>(c) + 1];
                if (i >= record.Points.size()) {
                    QVERIFY2(volumeField.isEmpty() && pHField.isEmpty(),
                             qPrintable(where + u": CSV row %1 goes on past curve %2"_s.arg(i).arg(c)));
                    continue;
                }
                const double volumeStep = 0.5 * std::pow(10.0, -record.VolumeDecimals) * (1 + 1e-9);
                try {
                    const double volume = StrToFloat(volumeField, regional);
                    const double pH = StrToFloat(pHField, regional);
                    const curve::TTitrationValue &point = record.Points[i];
                    QVERIFY2(std::abs(volume - point.Volume) <= volumeStep + 1e-12 * std::abs(point.Volume) &&
                                 std::abs(pH - point.PH) <= pHStep + 1e-12 * std::abs(point.PH),
                             qPrintable(where + u": CSV row %1 curve %2 is %3, the point %4 %5"_s.arg(i)
                                                    .arg(c)
                                                    .arg(row)
                                                    .arg(point.Volume)
                                                    .arg(point.PH)));
                } catch (const EConvertError &error) {
                    QFAIL(qPrintable(where + u": CSV row "_s + error.Message()));
                }
            }
        }
    }

    void IsSavedPicture(const QString &fileName) const
    {
        QFile file(fileName);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(where + u": no picture file"_s));
        const QByteArray content = file.readAll();
        if (fileName.endsWith(u".svg"_s)) {
            QVERIFY2(content.startsWith("<?xml") && content.contains("<svg") && content.trimmed().endsWith("</svg>"),
                     qPrintable(where + u": not a whole SVG picture"_s));
            return;
        }
        QVERIFY2(content.startsWith("\x89PNG"), qPrintable(where + u": not a PNG picture"_s));
        IsPlotPicture(QImage::fromData(content));
    }

    void IsPrintedPage(const QString &fileName) const
    {
        QFile file(fileName);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(where + u": nothing printed"_s));
        const QByteArray content = file.readAll();
        QVERIFY2(content.startsWith("%PDF-") && content.trimmed().endsWith("%%EOF"),
                 qPrintable(where + u": not a whole PDF file"_s));
    }

    // What the action chose, done or refused as the window stood before it.
    // No box opens, unless ticks arrive while the printer or a file is written.
    void CheckOut(const QAction *chosen, const TOut &before, const QString &savedTo, bool ticking) const
    {
        if (!ticking)
            SameList(Opened(before.boxes), {});
        const qsizetype images = platform.copiedImages.size() - before.images;
        const qsizetype copiedTexts = platform.copiedTexts.size() - before.texts;
        const qsizetype dialogs = platform.saveDialogs.size() - before.dialogs;
        const int prints = platform.printDialogs - before.prints;
        auto expect = [this](qsizetype done, bool acts, const char *what) {
            QVERIFY2(done == (acts ? 1 : 0),
                     qPrintable(where + u": "_s + QLatin1String(what) + (acts ? u" not done"_s : u" done"_s)));
        };
        const bool copiesPicture = chosen == w->acCopyPicture;
        const bool copiesResults = chosen == w->acCopyResults;
        const bool savesPicture = chosen == w->acSavePicture;
        const bool savesData = chosen == w->acSaveData;
        const bool prints_ = chosen == w->acPrint;
        expect(images, copiesPicture && before.drawn, "copying the picture");
        expect(copiedTexts, copiesResults && before.results, "copying the results");
        expect(dialogs, (savesPicture && before.drawn) || (savesData && before.points), "saving");
        expect(prints, prints_ && (before.drawn || before.results), "printing");
        if (QTest::currentTestFailed())
            return;
        if (images > 0)
            IsPlotPicture(platform.copiedImages.last());
        if (copiedTexts > 0)
            HoldsResults(platform.copiedTexts.last(), before);
        if (dialogs > 0 && !savedTo.isEmpty()) {
            if (savesData)
                HoldsPoints(savedTo, before.plotted, before.kept, before.measuredCsv);
            else
                IsSavedPicture(savedTo);
        }
        if (prints > 0 && !platform.printTo.isEmpty())
            IsPrintedPage(platform.printTo);
        compared.copies += static_cast<int>(images + copiedTexts);
        compared.saves += static_cast<int>(dialogs);
        compared.prints += prints;
    }
};

// One sequence: the window, the generator of its actions, and the run in
// progress with the titrant every tick adds, whoever delivers the tick.
class TSequence
{
public:
    TSequence(TRandomWindow &test, unsigned sequenceSeed, const TSetting &drawn)
        : t(test), w(*test.w), seed(sequenceSeed), setting(drawn), random(sequenceSeed)
    {
        menuItems = {w.mCalculationPH,
                     w.mCalculationCurve,
                     w.mCalculationSimul,
                     w.mOptionsTitrationAB,
                     w.mOptionsTitrationBA,
                     w.mOptionsSimulationUConc,
                     w.mOptionsSimulationUVol,
                     w.mOptionsSimulationRandom,
                     w.mOptionsSimulationExercise,
                     w.mOptionsSimulationPHMeter,
                     w.mOptionsFlask100,
                     w.mOptionsFlask250,
                     w.mOptionsFlask500,
                     w.mOptionsFlask750,
                     w.mOptionsMMol,
                     w.mOptionsSimulationSpeed1,
                     w.mOptionsSimulationSpeed2,
                     w.mOptionsSimulationSpeed5,
                     w.mOptionsSimulationSpeed10,
                     w.mHelpAbout,
                     w.mHelpHelp};
        inputs = {w.edVol1, w.edConc1, w.edVol2, w.edConc2};
        allFields = w.findChildren<TEdit *>();
        resultFields = {w.edDetails};
        for (const TfTitration::TLabelledField &each : w.ResultFields())
            resultFields.append(each.Field);
        // The real timer's ticks: one seen before the window's own handler, one after.
        w.tiTitration->installEventFilter(&tickWatch);
        tickWatch.before = [this] { before = t.BeforeTick(); };
        afterTick = QObject::connect(w.tiTitration, &QTimer::timeout, &w, [this] { AfterTick(); });
        t.platform.whileOpen = [this] { TimeInBox(); };
        t.platform.chooseName = [this](const TRecordingPlatform::TSaveDialog &dialog) { return ChooseName(dialog); };
    }

    ~TSequence()
    {
        QObject::disconnect(afterTick);
        w.tiTitration->removeEventFilter(&tickWatch);
        t.platform.whileOpen = nullptr;
        t.platform.chooseName = nullptr;
    }
    TSequence(const TSequence &) = delete;
    TSequence &operator=(const TSequence &) = delete;

    void Play();

private:
    struct TAction
    {
        const char *name;
        int weight;
        void (TSequence::*play)();
    };
    static const std::array<TAction, 31> &Actions();

    // The actions.
    void MenuItem();
    void MenuByKeys();
    void Type();
    void TypePlausible();
    void Press();
    void Ticks();
    void OneTick();
    void RealTime();
    void ChooseFromList();
    void Zoom();
    void Resize();
    void CurveMenu();
    void ResultsMenu();
    void OutShortcut();
    void Help();
    void Speed();
    void KeepOrClear();
    // Ticks "Show species", holds the diagram against the core's, and unticks it.
    void ShowSpecies();
    void SaveSetup();
    void OpenSetup();
    // A set-up drawn from the lists, the options and the plausible inputs.
    simulation::TSetup RandomSetup();
    // A lesson's set-up with the teacher's locks and a class, opened.
    void OpenLesson();
    void HandIn();
    // Save a class set... of a random lesson, then one of its files run and answered.
    void SaveClassSet();
    void MarkHandIns();
    // Measured data typed, pasted, opened (a file of the tests, or one
    // damaged) and applied, each held against the core's reading; then the
    // analysis and the window's results against the core's.
    void MeasuredData();
    // A view or the fit chosen in the plot's menu.
    void MeasuredView();
    void CheckMeasured(const QList<measured::TPoint> &pointsBefore, qsizetype boxesBefore,
                       const std::optional<measured::TRead> &expected);
    // What the computed curve shows of measured data.
    curve::TMeasuredOverlay ExpectedOverlay() const;
    // A computed curve's place: the species diagram takes it while ticked and
    // offered for the curve's partners, else a view of the measured data.
    bool CurveInPlace() const
    {
        chemistry::TSpeciesSystem system;
        const bool species =
            w.Species().acShowSpecies->isChecked() && !w.Exercise().KeepsPHHidden() &&
            (chemistry::SpeciesOf(w.sAcid, true, system) || chemistry::SpeciesOf(w.sBase, false, system));
        return !species && !(w.Measured().Shown() && w.Measured().View() != TMeasuredView::Curve);
    }
    void ChooseIndicator();
    void MarkEquivalence();
    // The flask in the chosen indicator's colour at the pH shown, and the
    // computed curve drawn with its band and, if chosen, the mark.
    void CheckIndicatorShown();
    // What the computed curve shows past its designed drawing, and the plot with it.
    curve::TPlotExtras ExpectedExtras() const;
    QImage ComputedPlot(const curve::TPlotExtras &extras, const curve::TMeasuredOverlay &measured = {}) const;
    void RunExercise();
    void RunColourExercise();
    void Answer();

    qsizetype Pick(qsizetype count)
    {
        return static_cast<qsizetype>(std::uniform_int_distribution<qsizetype>(0, count - 1)(random));
    }
    QString Regional(QString text) const { return text.replace(u'.', setting.decimal); }
    QWidget *Focused() const { return QApplication::focusWidget() ? QApplication::focusWidget() : &w; }
    // A menu item was chosen: a mode or direction change abandons the run.
    void AfterMenuItem()
    {
        if (!t.Running() && !w.Exercise().AnswerOpen())
            run.reset();
    }
    void Tick()
    {
        before = t.BeforeTick();
        inDirectTick = true;
        w.tiTitrationTimer();
        inDirectTick = false;
        AfterTick();
    }
    void AfterTick()
    {
        if (!run)
            return;
        run->titrant += simulation::kTitrantPerTick;
        // By colour nothing shows the pH, and only a full flask stops the run.
        if (w.Exercise().ByColour()) {
            QVERIFY2(w.edPH->isHidden() && w.edPH->text().isEmpty() && w.imCurve->Canvas().Blank() &&
                         w.Plot().Plotted().Points.empty(),
                     qPrintable(t.where + u": the pH shows in an exercise by colour"_s));
            if (before.running && t.State() == texts::kCheck) {
                t.CheckFullFlaskAnswer(*run, before, inBox);
                run->answering = true;
                ++compared.colourFullFlasks;
                return;
            }
        }
        // At "Check" with a full flask: the run could not stop at the equivalence point.
        if (before.running && t.State() == texts::kCheck && t.FlaskFilled(*run)) {
            t.CheckFullFlaskAnswer(*run, before, inBox);
            run->answering = true;
            ++compared.meterFullFlasks;
            return;
        }
        // At "Check": an exercise's run has stopped at the equivalence point.
        if (before.running && t.State() == texts::kCheck) {
            t.CheckExerciseStop(*run, inBox);
            run->answering = true;
            ++compared.exerciseStops;
            return;
        }
        // Back at "Start": the run has ended by itself.
        if (before.running && t.State() == texts::kStart) {
            t.CheckRunEnd(*run, before, inBox);
            run.reset();
            ++compared.runs;
        }
    }
    // A modal box lets the timer tick: as long as it is open, time passes.
    void TimeInBox()
    {
        if (!setting.timePasses || inBox || inDirectTick || !w.tiTitration->isActive())
            return;
        inBox = true;
        QTest::qWait(static_cast<int>(w.tiTitration->interval() * (2 + Pick(2)) / 2));
        inBox = false;
    }
    QString ChooseName(const TRecordingPlatform::TSaveDialog &dialog)
    {
        savedTo.clear();
        if (Pick(5) == 0 || dialog.types.isEmpty())
            return {};
        savedTo = t.dir.file(u"saved-%1.%2"_s.arg(++saved).arg(dialog.types[Pick(dialog.types.size())].Suffix));
        return savedTo;
    }
    // Waits for a pop-up to open, up to 5 s on a busy machine; time passes meanwhile.
    static QWidget *Popup()
    {
        for (int i = 0; i < 1000 && !QApplication::activePopupWidget(); ++i)
            QTest::qWait(5);
        return QApplication::activePopupWidget();
    }
    static void ClosePopups()
    {
        for (int i = 0; i < 5 && QApplication::activePopupWidget(); ++i) {
            QWidget *popup = QApplication::activePopupWidget();
            QTest::keyClick(popup->focusWidget() ? popup->focusWidget() : popup, Qt::Key_Escape);
        }
        for (int i = 0; i < 5 && QApplication::activePopupWidget(); ++i)
            QApplication::activePopupWidget()->close();
    }
    // Chooses an item of an open menu with the keys, or closes the menu.
    void ChooseInMenu(QMenu *menu, QAction *item)
    {
        if (!item) {
            QTest::keyClick(menu, Qt::Key_Escape);
            return;
        }
        menu->setActiveAction(item);
        QTest::keyClick(menu, Qt::Key_Return);
    }
    // Chooses with the keys what a printer, a save dialog and the clipboard receive, and checks it.
    void ChooseOut(QMenu *menu, const QList<QAction *> &offered)
    {
        QAction *chosen = Pick(6) == 0 ? nullptr : offered[Pick(offered.size())];
        const TRandomWindow::TOut out = t.Out();
        savedTo.clear();
        t.platform.printTo = Pick(4) == 0 ? QString() : t.dir.file(u"printed-%1.pdf"_s.arg(++saved));
        ChooseInMenu(menu, chosen);
        ClosePopups();
        t.CheckOut(chosen, out, savedTo, w.tiTitration->isActive());
    }
    // The offscreen platform leaves the window inactive when it changes its
    // size or a pop-up closes; a desktop gives it back its activation.
    void KeepActive()
    {
        if (w.isActiveWindow() && QGuiApplication::focusWindow() == w.windowHandle())
            return;
        // Not w.activateWindow(): it does nothing while a window of the main
        // window's own holds the focus, such as the measured-data window, even
        // one closed since; a dialog shown then would never get the focus.
        w.windowHandle()->requestActivate();
        QApplication::setActiveWindow(&w);
        QVERIFY2(QTest::qWaitFor([this] { return QGuiApplication::focusWindow() == w.windowHandle(); }, kPatienceMs) &&
                     w.isActiveWindow(),
                 qPrintable(t.where + u": the window stays inactive"_s));
    }
    void CheckAfterAction();
    // An answer checked by typing or pressing: kept as the last one, or the exercise is over.
    void FollowAnswers(int triesBefore)
    {
        if (!run || !run->answering || w.Exercise().Tries() == triesBefore)
            return;
        if (w.Exercise().AnswerOpen())
            run->lastAnswer = w.edConc1->text().trimmed();
        else
            run->answering = false;
    }

    TRandomWindow &t;
    TfTitration &w;
    const unsigned seed;
    const TSetting setting;
    std::mt19937 random;
    QList<QAction *> menuItems;
    QList<TEdit *> inputs;
    QList<TEdit *> allFields;
    QList<QWidget *> resultFields;
    std::optional<TRun> run;
    TRandomWindow::TBeforeTick before;
    bool inDirectTick = false;
    bool inBox = false;
    int saved = 0;
    QString savedTo;
    // The set-up saved last in this sequence, to open again.
    QString savedSetup;
    // The answer key written last, and the hand-ins saved, to mark.
    QString answerKey;
    QStringList handInFiles;
    QMetaObject::Connection afterTick;

    class TTickWatch : public QObject
    {
    public:
        std::function<void()> before;

    protected:
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Timer && before)
                before();
            return false;
        }
    } tickWatch;
};

const std::array<TSequence::TAction, 31> &TSequence::Actions()
{
    static const std::array<TAction, 31> actions = {{
        {"menu item", 6, &TSequence::MenuItem},
        {"menu by keys", 2, &TSequence::MenuByKeys},
        {"type", 10, &TSequence::Type},
        {"type a titration", 4, &TSequence::TypePlausible},
        {"press", 8, &TSequence::Press},
        {"let it run", 2, &TSequence::Ticks},
        {"tick", 4, &TSequence::OneTick},
        {"real time", 2, &TSequence::RealTime},
        {"list", 4, &TSequence::ChooseFromList},
        {"zoom", 1, &TSequence::Zoom},
        {"resize", 1, &TSequence::Resize},
        {"curve menu", 2, &TSequence::CurveMenu},
        {"results menu", 1, &TSequence::ResultsMenu},
        {"out shortcut", 1, &TSequence::OutShortcut},
        {"help", 1, &TSequence::Help},
        {"speed", 1, &TSequence::Speed},
        {"keep or clear", 2, &TSequence::KeepOrClear},
        {"save set-up", 1, &TSequence::SaveSetup},
        {"open set-up", 1, &TSequence::OpenSetup},
        {"indicator", 2, &TSequence::ChooseIndicator},
        {"equivalence mark", 1, &TSequence::MarkEquivalence},
        {"run an exercise", 2, &TSequence::RunExercise},
        {"run an exercise by colour", 2, &TSequence::RunColourExercise},
        {"answer the exercise", 4, &TSequence::Answer},
        {"open a lesson with locks", 1, &TSequence::OpenLesson},
        {"hand in", 2, &TSequence::HandIn},
        {"save a class set", 1, &TSequence::SaveClassSet},
        {"mark hand-ins", 1, &TSequence::MarkHandIns},
        {"show species", 2, &TSequence::ShowSpecies},
        {"measured data", 2, &TSequence::MeasuredData},
        {"measured view", 2, &TSequence::MeasuredView},
    }};
    return actions;
}

void TSequence::MenuItem()
{
    menuItems[Pick(menuItems.size())]->trigger();
    AfterMenuItem();
}

void TSequence::MenuByKeys()
{
    // Alt+C, Alt+O or Alt+H opens a menu of the bar; the item is reached
    // through its submenu, if any, and chosen with Return, or Escape closes it.
    const std::array<std::pair<QMenu *, Qt::Key>, 3> menus = {
        {{w.mCalculation, Qt::Key_C}, {w.mOptions, Qt::Key_O}, {w.mHelp, Qt::Key_H}}};
    const auto [menu, key] = menus[static_cast<std::size_t>(Pick(3))];
    QTest::keyClick(Focused(), key, Qt::AltModifier);
    QVERIFY2(Popup() == menu, qPrintable(t.where + u": the menu did not open"_s));
    QList<QAction *> items;
    for (QAction *each : menu->actions()) {
        for (QAction *inner : each->menu() ? each->menu()->actions() : QList<QAction *>{each}) {
            if (menuItems.contains(inner))
                items.append(inner);
        }
    }
    QAction *item = items.isEmpty() || Pick(6) == 0 ? nullptr : items[Pick(items.size())];
    QMenu *at = menu;
    if (item && !menu->actions().contains(item)) {
        for (QAction *each : menu->actions()) {
            if (each->menu() && each->menu()->actions().contains(item)) {
                menu->setActiveAction(each);
                QTest::keyClick(menu, Qt::Key_Right);
                at = each->menu();
            }
        }
        QVERIFY2(Popup() == at, qPrintable(t.where + u": the submenu did not open"_s));
    }
    ChooseInMenu(at, item);
    ClosePopups();
    AfterMenuItem();
}

void TSequence::Type()
{
    TEdit *field = inputs[Pick(inputs.size())];
    field->setFocus(Qt::MouseFocusReason);
    field->selectAll();
    const QString text = kTexts[Pick(kTexts.size())];
    QTest::keyClicks(field, Pick(2) ? text : Regional(text));
    QTest::keyClick(field, Pick(2) ? Qt::Key_Tab : Qt::Key_Return);
}

void TSequence::TypePlausible()
{
    for (qsizetype i = 0; i < inputs.size(); ++i)
        t.type(inputs[i], Regional(kPlausible[i][Pick(kPlausible[i].size())]));
}

void TSequence::Press()
{
    // The mouse or Tab takes the focus to the button first: the field left
    // behind has its editing done before the command runs.
    w.btAction->setFocus(Qt::MouseFocusReason);
    const qsizetype boxesBefore = t.platform.boxes.size();
    const QString state = t.State();
    const TRead read = t.ReadInputs();
    const std::mt19937 rng = w.rng;
    const bool warnedBefore = w.bFlaskWarned;
    if (Pick(2))
        w.btAction->click();
    else
        QTest::keyClick(w.btAction, Pick(2) ? Qt::Key_Return : Qt::Key_Enter);
    if (state == texts::kPH) {
        t.CheckPH(read, boxesBefore, warnedBefore);
        compared.pH += read.box.isEmpty() ? 1 : 0;
    } else if (state == texts::kCurve) {
        t.CheckCurve(read, boxesBefore, warnedBefore);
        compared.curves += w.Plot().Curve().empty() ? 0 : 1;
    } else if (state == texts::kStart) {
        run = t.CheckStart(read, boxesBefore, rng);
    } else if (run && w.Exercise().ByColour() && (state == texts::kPause || state == texts::kResume)) {
        // By colour, Pause asks for the answer and Resume takes the question back, nothing counted.
        const bool paused = state == texts::kPause;
        QVERIFY2(w.Exercise().AnswerOpen() == paused && t.State() == (paused ? texts::kResume : texts::kPause) &&
                     w.Exercise().Tries() == 0 && w.tiTitration->isActive() == !paused,
                 qPrintable(t.where + u": Pause or Resume in an exercise by colour"_s));
        // Where no window of the program is active, the focus it will get.
        const bool focused =
            w.edConc1->hasFocus() || (!QApplication::focusWidget() && w.edConc1->window()->focusWidget() == w.edConc1);
        if (paused)
            QVERIFY2(focused && w.edConc1->text().isEmpty(),
                     qPrintable(t.where + u": the answer field at Pause: focus on "_s +
                                (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : u"none"_s) +
                                u", text ["_s + w.edConc1->text() + u"]"_s));
        run->answering = paused;
        compared.colourPauses += paused ? 1 : 0;
    }
}

void TSequence::Ticks()
{
    for (int i = 0; i < kTicksPerAction && w.tiTitration->isActive() && !QTest::currentTestFailed(); ++i)
        Tick();
}

void TSequence::OneTick()
{
    if (w.tiTitration->isActive())
        Tick();
}

void TSequence::RealTime()
{
    if (setting.timePasses)
        QTest::qWait(static_cast<int>(w.tiTitration->interval() * (2 + Pick(2)) / 2));
    else
        OneTick();
}

void TSequence::ChooseFromList()
{
    QComboBox *list = Pick(2) ? w.cobAcids : w.cobBases;
    if (Pick(2)) {
        // As a click chooses: never the separator, which no one can click.
        int index = static_cast<int>(Pick(list->count()));
        if (!(list->model()->flags(list->model()->index(index, 0)) & Qt::ItemIsEnabled))
            ++index;
        list->setCurrentIndex(index);
        return;
    }
    // Alt+A or Alt+B opens the list; Down and Return choose, Escape keeps the choice.
    QTest::keyClick(Focused(), list == w.cobAcids ? Qt::Key_A : Qt::Key_B, Qt::AltModifier);
    QVERIFY2(Popup(), qPrintable(t.where + u": the list did not open"_s));
    const qsizetype moves = Pick(list->count() + 1);
    for (qsizetype i = 0; i < moves; ++i)
        QTest::keyClick(list->view(), Pick(3) ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(list->view(), Pick(5) ? Qt::Key_Return : Qt::Key_Escape);
    ClosePopups();
}

void TSequence::Zoom()
{
    const std::array<QKeyCombination, 4> keys = {Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Equal,
                                                 Qt::CTRL | Qt::Key_Minus, Qt::CTRL | Qt::Key_0};
    const QKeyCombination key = keys[static_cast<std::size_t>(Pick(keys.size()))];
    QTest::keyClick(Focused(), key.key(), key.keyboardModifiers());
    QApplication::processEvents();
}

void TSequence::Resize()
{
    if (Pick(4) == 0)
        w.isMaximized() ? w.showNormal() : w.showMaximized();
    else
        w.resize(300 + static_cast<int>(Pick(2400)), 200 + static_cast<int>(Pick(1400)));
    QApplication::processEvents();
}

void TSequence::CurveMenu()
{
    // A right-click on the plot, or the menu key anywhere in the window.
    if (Pick(2)) {
        const QPoint at(static_cast<int>(Pick(w.imCurve->width())), static_cast<int>(Pick(w.imCurve->height())));
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, w.imCurve->mapToGlobal(at));
        QApplication::sendEvent(w.imCurve, &event);
    } else {
        // In the open answer field the keys open its own menu, left with Escape here.
        const bool answerMenu = w.Exercise().AnswerOpen() && w.edConc1->hasFocus();
        if (Pick(2))
            QTest::keyClick(Focused(), Qt::Key_Menu);
        else
            QTest::keyClick(Focused(), Qt::Key_F10, Qt::ShiftModifier);
        if (answerMenu) {
            auto *menu = qobject_cast<QMenu *>(Popup());
            QVERIFY2(menu && menu->objectName() == u"mAnswerMenu"_s &&
                         menu->actions().contains(w.acShowAnswer) == w.aOptions.ShowAnswer,
                     qPrintable(t.where + u": the answer field's menu did not open"_s));
            ChooseInMenu(menu, nullptr);
            return;
        }
    }
    auto *menu = qobject_cast<QMenu *>(Popup());
    QVERIFY2(menu == w.mCurveMenu, qPrintable(t.where + u": the plot's menu did not open"_s));
    ChooseOut(menu, {w.acCopyPicture, w.acSavePicture, w.acSaveData, w.acPrint, w.acCopyResults});
}

void TSequence::ResultsMenu()
{
    QWidget *field = resultFields[Pick(resultFields.size())];
    QWidget *target = field == w.edDetails ? w.edDetails->viewport() : field;
    const QPoint at = target->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &event);
    auto *menu = qobject_cast<QMenu *>(Popup());
    QVERIFY2(menu, qPrintable(t.where + u": no menu on "_s + field->objectName()));
    // The field's own Copy copies its selection, not through the program.
    ChooseOut(menu, {w.acCopyResults});
}

void TSequence::OutShortcut()
{
    const std::array<std::pair<QAction *, QKeyCombination>, 4> keys = {{
        {w.acCopyPicture, Qt::CTRL | Qt::SHIFT | Qt::Key_C},
        {w.acSavePicture, Qt::CTRL | Qt::Key_S},
        {w.acSaveData, Qt::CTRL | Qt::SHIFT | Qt::Key_S},
        {w.acPrint, Qt::CTRL | Qt::Key_P},
    }};
    const auto [action, key] = keys[static_cast<std::size_t>(Pick(keys.size()))];
    const TRandomWindow::TOut out = t.Out();
    savedTo.clear();
    t.platform.printTo = Pick(4) == 0 ? QString() : t.dir.file(u"printed-%1.pdf"_s.arg(++saved));
    QTest::keyClick(Focused(), key.key(), key.keyboardModifiers());
    t.CheckOut(action, out, savedTo, w.tiTitration->isActive());
}

void TSequence::Help()
{
    const qsizetype opened = t.platform.documents.size();
    w.mHelpHelp->trigger();
    // The page in the window's language.
    const QString page = setting.language == texts::kEnglish ? u"help.html"_s : u"help_%1.html"_s.arg(setting.language);
    QVERIFY2(t.platform.documents.size() == opened + 1 && t.platform.documents.last().endsWith(page),
             qPrintable(t.where + u": Help opened "_s + t.platform.documents.mid(opened).join(u", "_s)));
}

void TSequence::Speed()
{
    const std::array<QAction *, simulation::kSpeeds.size()> items = {
        w.mOptionsSimulationSpeed1, w.mOptionsSimulationSpeed2, w.mOptionsSimulationSpeed5,
        w.mOptionsSimulationSpeed10};
    const std::size_t chosen = static_cast<std::size_t>(Pick(items.size()));
    const bool wasActive = w.tiTitration->isActive();
    const curve::TTitrationValues points = w.Plot().Plotted().Points;
    // By colour the set-up's speed holds.
    const int expected =
        w.ExerciseByColourChosen() || w.aOptions.Locked ? w.SimulationSpeed() : simulation::kSpeeds[chosen];
    items[chosen]->trigger();
    const QString &where = t.where;
    QVERIFY2(w.SimulationSpeed() == expected, qPrintable(where + u": speed %1"_s.arg(w.SimulationSpeed())));
    QVERIFY2(w.tiTitration->interval() == simulation::kTickMilliseconds / expected,
             qPrintable(where + u": interval %1 ms"_s.arg(w.tiTitration->interval())));
    // A run goes on, nothing of it changed.
    QVERIFY2(w.tiTitration->isActive() == wasActive, qPrintable(where));
    QVERIFY2(SamePoints(points, w.Plot().Plotted().Points), qPrintable(where + u": the points changed"_s));
}

void TSequence::ShowSpecies()
{
    const QString &where = t.where;
    const QImage image = w.imCurve->Canvas().Image().copy();
    const QString title = w.laTitration->text();
    const QString description = w.imCurve->accessibleDescription();
    // The partners of the curve shown or of the run going on; on a blank plot the lists'.
    const QString action = w.ButtonAction();
    const bool running = action == texts::kPause || action == texts::kResume || action == texts::kCheck;
    const bool ofTheCurve = running || w.Plot().Kind() != TPlotView::TKind::Blank;
    const bool acidInFlask = w.sTitration == texts::kAB;
    const QString acid = ofTheCurve ? w.sAcid : w.aAcids.value(w.cobAcids->currentIndex());
    const QString base = ofTheCurve ? w.sBase : w.aBases.value(w.cobBases->currentIndex());
    chemistry::TSpeciesSystem system;
    const bool flaskHas = chemistry::SpeciesOf(acidInFlask ? acid : base, acidInFlask, system);
    const bool has = flaskHas || chemistry::SpeciesOf(acidInFlask ? base : acid, !acidInFlask, system);
    // By colour the pH is not to be seen: no item, and one not there acts on nothing.
    const bool offered = !w.Exercise().KeepsPHHidden();
    QVERIFY2(w.Species().acShowSpecies->isVisible() == offered,
             qPrintable(where + u": Show species offered by colour"_s));
    QVERIFY2(w.Species().acShowSpecies->isEnabled() == (has && offered),
             qPrintable(where + u": Show species enabled for strong partners"_s));
    w.Species().acShowSpecies->trigger();
    if (!has || !offered) {
        QVERIFY2(!w.Species().Shows() && w.imCurve->Canvas().Image() == image,
                 qPrintable(where + u": the species shown where there are none to show"_s));
        return;
    }
    QVERIFY2(w.Species().Shows(), qPrintable(where + u": no species shown"_s));
    // The line: the equivalence point's pH, a run's at its last whole millilitre, the pH command's.
    std::optional<double> marked;
    const TPlotView &plot = w.Plot();
    if (plot.Equivalence()) {
        marked = plot.Equivalence()->PH;
    } else if (plot.Kind() == TPlotView::TKind::Live) {
        for (const curve::TTitrationValue &point : plot.Plotted().Points) {
            if (point.Volume > 0.5 && std::fabs(point.Volume - std::nearbyint(point.Volume)) < 0.05)
                marked = point.PH;
        }
    } else if (plot.Kind() == TPlotView::TKind::Blank && w.sCalculation == texts::kPH && !w.edPH->text().isEmpty()) {
        marked = w.rPH;
    }
    // The partner as its list writes it.
    const bool partnerIsAcid = acidInFlask == flaskHas;
    const QComboBox *list = partnerIsAcid ? w.cobAcids : w.cobBases;
    const QString shown =
        list->itemText(static_cast<int>((partnerIsAcid ? w.aAcids : w.aBases).indexOf(partnerIsAcid ? acid : base)));
    const curve::TSpeciesDiagram diagram = curve::SpeciesDiagram(shown, system, w.iGraphRight - w.iGraphLeft, marked);
    curve::TCanvas canvas;
    canvas.SetImage(QImage(w.imCurve->Canvas().Image().size(), QImage::Format_RGB32));
    curve::DrawSpeciesDiagram(canvas, diagram, {w.iGraphLeft, w.iGraphRight, w.iGraphTop, w.iGraphBottom},
                              chemistry::Regional().decimal);
    QVERIFY2(w.imCurve->Canvas().Image() == canvas.Image(), qPrintable(where + u": not the core's species diagram"_s));
    QVERIFY2(w.laTitration->text() == curve::SpeciesTitle(diagram) &&
                 w.imCurve->accessibleDescription() ==
                     curve::SpeciesDescription(diagram, chemistry::Regional().decimal),
             qPrintable(where + u": the species diagram's title or description"_s));
    // Unticked, as before: the plot view's own drawing of what it holds. A
    // live curve's legend among kept ones is drawn as it reads when drawn
    // again, once a run has shown its hidden concentration.
    w.Species().acShowSpecies->trigger();
    const QImage unticked = w.imCurve->Canvas().Image().copy();
    QVERIFY2(!w.Species().Shows() && (unticked == image || !plot.Kept().empty()) && w.laTitration->text() == title &&
                 w.imCurve->accessibleDescription() == description,
             qPrintable(where + u": unticked, the plot is not as before"_s));
    w.Plot().Redraw();
    QVERIFY2(w.imCurve->Canvas().Image() == unticked, qPrintable(where + u": unticked, not the plot's own drawing"_s));
    ++compared.species;
}

void TSequence::KeepOrClear()
{
    TKeptCurves &comparison = w.KeptCurves();
    const bool keep = Pick(3) != 0;
    const bool canKeep = comparison.CanKeep();
    const curve::TKeptCurves keptBefore = comparison.Kept();
    const QImage plotBefore = w.imCurve->Canvas().Image().copy();
    QAction *item = keep ? w.acKeepCurve : w.acClearKeptCurves;
    const bool direct = Pick(2);
    if (direct) {
        item->trigger();
    } else {
        const QPoint at = w.imCurve->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, w.imCurve->mapToGlobal(at));
        QApplication::sendEvent(w.imCurve, &event);
        auto *menu = qobject_cast<QMenu *>(Popup());
        QVERIFY2(menu == w.mCurveMenu, qPrintable(t.where + u": the plot's menu did not open"_s));
        QVERIFY2(w.acKeepCurve->isEnabled() == canKeep && w.acClearKeptCurves->isEnabled() == !keptBefore.empty(),
                 qPrintable(t.where + u": the menu offers what it cannot do"_s));
        ChooseInMenu(menu, item);
        ClosePopups();
    }
    const QString &where = t.where;
    const curve::TKeptCurves &kept = comparison.Kept();
    if (!keep) {
        QVERIFY2(kept.empty(), qPrintable(where + u": kept curves stay"_s));
        compared.clears += keptBefore.empty() ? 0 : 1;
        // A computed curve is back as designed.
        if (!keptBefore.empty() && w.sCalculation == texts::kCurve && !w.Plot().Plotted().Points.empty() &&
            CurveInPlace()) {
            // Without kept curves, with the band and the marks chosen, and the measured points over it.
            QVERIFY2(ComputedPlot(ExpectedExtras(), ExpectedOverlay()) == w.imCurve->Canvas().Image(),
                     qPrintable(where + u": cleared, the plot is not the designed one"_s));
        } else if (keptBefore.empty()) {
            QVERIFY2(plotBefore == w.imCurve->Canvas().Image(), qPrintable(where + u": nothing to clear redrew"_s));
        }
        return;
    }
    if (!canKeep) {
        QVERIFY2(kept.size() == keptBefore.size() && plotBefore == w.imCurve->Canvas().Image(),
                 qPrintable(where + u": a curve that cannot be kept was"_s));
        return;
    }
    QVERIFY2(kept.size() == std::min(keptBefore.size() + 1, curve::kMaxKeptCurves),
             qPrintable(where + u": %1 kept after %2"_s.arg(kept.size()).arg(keptBefore.size())));
    QVERIFY2(SamePoints(kept.back().Record.Points, w.Plot().Plotted().Points) &&
                 kept.back().Legend == comparison.ShownLegend(),
             qPrintable(where + u": the kept curve is not the one shown"_s));
    // The older ones stay in their order; the oldest went beyond four.
    const std::size_t dropped = keptBefore.size() + 1 - kept.size();
    for (std::size_t i = 0; i + 1 < kept.size(); ++i)
        QVERIFY2(kept[i].Legend == keptBefore[i + dropped].Legend, qPrintable(where + u": kept out of order"_s));
    QVERIFY2(!comparison.CanKeep(), qPrintable(where + u": kept twice"_s));
    ++compared.keeps;
}

void TSequence::SaveSetup()
{
    qsizetype boxes = t.platform.boxes.size();
    const qsizetype dialogs = t.platform.saveDialogs.size();
    t.platform.saveType = Pick(2);
    savedTo.clear();
    w.mCalculationSave->trigger();
    const QString &where = t.where;
    // An exercise that cannot stop at the equivalence point is said before the dialog.
    bool endsFull = false;
    try {
        endsFull = simulation::ExerciseEndsAtFullFlask(w.CurrentSetup()) &&
                   !simulation::CheckInputs(w.CurrentSetup()).has_value();
    } catch (const EConvertError &) {
    }
    if (endsFull) {
        QVERIFY2(t.platform.boxes.size() > boxes && t.platform.boxes[boxes].text == EndsAtFullFlask(),
                 qPrintable(where + u": no word of the full flask"_s));
        ++boxes;
    }
    if (t.platform.boxes.size() > boxes) {
        // An input that is no number, or one that Open set-up would refuse, is said before the dialog, and
        // nothing is written.
        QVERIFY2(t.platform.saveDialogs.size() == dialogs, qPrintable(where + u": a dialog after a box"_s));
        QVERIFY2(savedTo.isEmpty(), qPrintable(where));
        return;
    }
    QVERIFY2(t.platform.saveDialogs.size() == dialogs + 1, qPrintable(where + u": no save dialog"_s));
    if (savedTo.isEmpty())
        return;
    const simulation::TSetupRead read = simulation::ReadSetupFile(savedTo, w.aAcids, w.aBases);
    QVERIFY2(read.Setup, qPrintable(where + u": "_s + read.Message));
    const simulation::TSetup shown = w.CurrentSetup();
    QVERIFY2(*read.Setup == shown, qPrintable(where + u": the saved set-up is not what the window shows"_s));
    if (shown.Source == simulation::TSetupSource::Random)
        QVERIFY2(shown.Seed.has_value() == (t.platform.saveType == 0), qPrintable(where + u": the seed"_s));
    if (shown.Seed)
        QVERIFY2(w.rng == std::mt19937(*shown.Seed), qPrintable(where + u": not reseeded"_s));
    savedSetup = savedTo;
    ++compared.setups;
}

void TSequence::OpenSetup()
{
    // The window's set-up as the user left it; an input that is no number has none.
    auto current = [this]() -> std::optional<simulation::TSetup> {
        try {
            return w.CurrentSetup();
        } catch (const EConvertError &) {
            return std::nullopt;
        }
    };
    auto typed = [this] {
        QStringList texts;
        for (const TEdit *field : inputs)
            texts << field->text();
        return texts;
    };
    const std::optional<simulation::TSetup> setupBefore = current();
    const QStringList typedBefore = typed();
    const std::mt19937 rngBefore = w.rng;
    const qsizetype boxes = t.platform.boxes.size();

    // One saved before, one drawn at random, or a damaged one.
    std::optional<simulation::TSetup> expected;
    QString name = t.dir.file(u"opened-%1.acidora"_s.arg(++saved));
    const qsizetype kind = Pick(4);
    if (kind == 0 && !savedSetup.isEmpty()) {
        name = savedSetup;
        expected = simulation::ReadSetupFile(name, w.aAcids, w.aBases).Setup;
        QVERIFY2(expected, qPrintable(t.where + u": a saved set-up does not read"_s));
    } else {
        const simulation::TSetup s = RandomSetup();
        QByteArray text = simulation::WriteSetup(s);
        if (kind == 3) {
            // Damaged as a hand or a disk might damage it.
            const std::array<std::pair<QByteArray, QByteArray>, 5> damage{{{"acid = ", "acid = X"},
                                                                           {"tries = ", "tries = -"},
                                                                           {"acidora-setup = 1", "acidora-setup = 9"},
                                                                           {"flask = ", "flask = 1"},
                                                                           {"\nmode = ", "\n"}}};
            const auto &[what, with] = damage[static_cast<std::size_t>(Pick(damage.size()))];
            text.replace(what, with);
        } else {
            expected = s;
        }
        t.dir.write(QFileInfo(name).fileName(), text);
    }
    const bool cancelled = Pick(6) == 0;
    const bool wasRunning = w.tiTitration->isActive();
    t.platform.openName = cancelled ? QString() : name;
    if (Pick(2))
        w.mCalculationOpen->trigger();
    else
        QTest::keyClick(Focused(), Qt::Key_O, Qt::ControlModifier);
    const QString &where = t.where;
    if (cancelled || !expected) {
        // Time passing in the box may end a run at a full flask, with its own box.
        QStringList opened;
        for (qsizetype i = boxes; i < t.platform.boxes.size(); ++i) {
            if (!(wasRunning && t.platform.boxes[i].text == FlaskFull()))
                opened << t.platform.boxes[i].text;
        }
        QVERIFY2(opened.size() == (cancelled ? 0 : 1), qPrintable(where + u": the boxes "_s + opened.join(u" | "_s)));
        QVERIFY2(w.rng == rngBefore, qPrintable(where + u": the generator changed"_s));
        QVERIFY2(typed() == typedBefore, qPrintable(where + u": the inputs changed"_s));
        const std::optional<simulation::TSetup> after = current();
        QVERIFY2(after.has_value() == setupBefore.has_value() && (!after || *after == *setupBefore),
                 qPrintable(where + u": the set-up changed"_s));
        return;
    }
    run.reset();
    // A saved solution too large for its flask is said as after typing it.
    const bool tooLarge = t.platform.boxes.size() == boxes + 1 && t.platform.boxes.last().text == FlaskTooSmall();
    QVERIFY2(t.platform.boxes.size() == boxes || tooLarge,
             qPrintable(where + u": "_s + t.platform.boxes.value(t.platform.boxes.size() - 1).text));
    QVERIFY2(!tooLarge || w.bFlaskWarned, qPrintable(where + u": the flask box without the warning"_s));
    QVERIFY2(!w.tiTitration->isActive() && t.State() == expected->Calculation, qPrintable(where + u": the mode"_s));
    QVERIFY2(w.CurrentSetup() == *expected, qPrintable(where + u": the set-up opened is not what the window shows"_s));
    for (int i = 0; i < 4; ++i)
        if (simulation::TakesInput(*expected, simulation::TSetupInput(i)))
            QVERIFY2(inputs[i]->text() == Regional(expected->Inputs[i]), qPrintable(where + u": an input"_s));
    if (expected->Seed)
        QVERIFY2(w.rng == std::mt19937(*expected->Seed), qPrintable(where + u": not reseeded"_s));
    ++compared.setups;
}

simulation::TSetup TSequence::RandomSetup()
{
    simulation::TSetup s;
    s.Calculation = std::array{texts::kPH, texts::kCurve, texts::kStart}[static_cast<std::size_t>(Pick(3))];
    s.Titration = Pick(2) ? texts::kAB : texts::kBA;
    // Any item of the lists, past their separators.
    auto item = [this](QStringList list) {
        list.removeAll(QString());
        return list[Pick(list.size())];
    };
    s.Acid = item(w.aAcids);
    s.Base = item(w.aBases);
    s.FlaskVolume = std::array{100.0, 250.0, 500.0, 750.0}[static_cast<std::size_t>(Pick(4))];
    s.MMol = Pick(2) == 0;
    s.Source = simulation::TSetupSource(Pick(3));
    if (Pick(2))
        s.Seed = static_cast<std::uint32_t>(random());
    s.Exercise = Pick(2) == 0;
    s.Tolerance = std::array{0.5, 2.0, 7.25, 50.0}[static_cast<std::size_t>(Pick(4))];
    s.Tries = static_cast<int>(1 + Pick(99));
    s.Indicator = chemistry::kIndicators[static_cast<std::size_t>(Pick(std::size(chemistry::kIndicators)))];
    s.Speed = simulation::kSpeeds[static_cast<std::size_t>(Pick(simulation::kSpeeds.size()))];
    s.PHMeter = Pick(3) != 0;
    for (int i = 0; i < 4; ++i)
        if (simulation::TakesInput(s, simulation::TSetupInput(i)))
            s.Inputs[i] = Pick(5) ? kPlausible[i][Pick(kPlausible[i].size())] : QString();
    return s;
}

void TSequence::OpenLesson()
{
    simulation::TSetup s = RandomSetup();
    s.Locked = Pick(2) == 0;
    s.ShowAnswer = Pick(2) == 0;
    s.Reveal = Pick(2) ? simulation::TReveal::AfterLastTry : simulation::TReveal::Never;
    if (Pick(2)) {
        s.ClassCode = u"K7RD"_s;
        s.Student = std::array{u"Ann Lee"_s, u"Bo"_s, u"07"_s}[static_cast<std::size_t>(Pick(3))];
    }
    const QString name = t.dir.file(u"lesson-%1.acidora"_s.arg(++saved));
    t.dir.write(QFileInfo(name).fileName(), simulation::WriteSetup(s));
    const qsizetype boxes = t.platform.boxes.size();
    const bool wasRunning = w.tiTitration->isActive();
    QVERIFY2(w.OpenSetup(name), qPrintable(t.where + u": "_s + t.platform.boxes.value(boxes).text));
    run.reset();
    const QString &where = t.where;
    // A saved solution too large for its flask is said as after typing it; time in a box may end a run.
    for (qsizetype i = boxes; i < t.platform.boxes.size(); ++i)
        QVERIFY2(t.platform.boxes[i].text == FlaskTooSmall() || (wasRunning && t.platform.boxes[i].text == FlaskFull()),
                 qPrintable(where + u": "_s + t.platform.boxes[i].text));
    QVERIFY2(w.CurrentSetup() == s, qPrintable(where + u": the lesson opened is not what the window shows"_s));
    for (const QAction *each : w.LessonItems())
        QVERIFY2(!s.Locked || !each->isEnabled(), qPrintable(where + u": unlocked "_s + each->objectName()));
    QVERIFY2(w.acShowAnswer->isEnabled() == s.ShowAnswer, qPrintable(where + u": Show the answer"_s));
    QVERIFY2(!w.mCalculationHandIn->isEnabled(), qPrintable(where + u": Hand in before a verdict"_s));
    ++compared.setups;
}

void TSequence::HandIn()
{
    const qsizetype boxes = t.platform.boxes.size();
    const qsizetype dialogs = t.platform.saveDialogs.size();
    const bool enabled = w.mCalculationHandIn->isEnabled();
    const QString name = std::array{u"Ann Lee"_s, u" Bo "_s, u"a/b"_s, u""_s}[static_cast<std::size_t>(Pick(4))];
    t.platform.textAnswer = Pick(6) == 0 ? std::nullopt : std::optional<QString>(name);
    savedTo.clear();
    w.mCalculationHandIn->trigger();
    const QString &where = t.where;
    if (!enabled || !t.platform.textAnswer || !simulation::NameProblem(name.trimmed()).isEmpty()) {
        // Nothing to hand in, cancelled, or a name refused with a box.
        const bool refused = enabled && t.platform.textAnswer;
        QVERIFY2(t.platform.saveDialogs.size() == dialogs, qPrintable(where + u": a save dialog"_s));
        QVERIFY2(t.platform.boxes.size() == boxes + (refused ? 1 : 0), qPrintable(where + u": the boxes"_s));
        return;
    }
    QVERIFY2(t.platform.saveDialogs.size() == dialogs + 1, qPrintable(where + u": no save dialog"_s));
    if (savedTo.isEmpty())
        return;
    const simulation::THandInRead read = simulation::ReadHandInFile(savedTo);
    QVERIFY2(read.HandIn, qPrintable(where + u": "_s + read.Fault.Message));
    const simulation::THandIn &h = *read.HandIn;
    QVERIFY2(QFileInfo(t.platform.saveDialogs.last().suggested).fileName() == simulation::HandInFileName(h),
             qPrintable(where + u": the name suggested"_s));
    QVERIFY2(h.Student == name.trimmed() && h.ClassCode == w.aOptions.ClassCode, qPrintable(where + u": the class"_s));
    QVERIFY2(h.Tries == w.Exercise().Tries() && h.Answers.size() == h.Tries && h.TriesAllowed == w.aOptions.Tries,
             qPrintable(where + u": the tries"_s));
    // The verdict as the core gives it for the last answer.
    const double hidden = w.sTitration == texts::kAB ? w.rConc1 : w.rConc2;
    const simulation::TVerdict verdict =
        h.Answers.isEmpty()
            ? simulation::TVerdict::NotYet
            : simulation::CheckAnswer(hidden, h.Answers.last().Value, w.aOptions.Tolerance, h.Tries, h.TriesAllowed)
                  .Verdict;
    QVERIFY2(h.Verdict == verdict && (h.Shown || verdict != simulation::TVerdict::NotYet),
             qPrintable(where + u": the verdict"_s));
    for (const simulation::THandInAnswer &each : h.Answers)
        QVERIFY2(each.Time <= h.Saved, qPrintable(where + u": an answer's time"_s));
    handInFiles << savedTo;
    ++compared.handIns;
}

void TSequence::SaveClassSet()
{
    simulation::TSetup s = RandomSetup();
    s.Calculation = texts::kStart;
    s.Source = simulation::TSetupSource::Random;
    s.Exercise = true;
    s.Locked = false;
    s.ShowAnswer = true;
    s.Tries = static_cast<int>(1 + Pick(3));
    const QString lesson = t.dir.file(u"classlesson-%1.acidora"_s.arg(++saved));
    t.dir.write(QFileInfo(lesson).fileName(), simulation::WriteSetup(s));
    QVERIFY2(w.OpenSetup(lesson), qPrintable(t.where + u": the lesson"_s));
    run.reset();
    const QString folder = t.dir.file(u"class-%1"_s.arg(saved));
    QDir().mkpath(folder);
    // A number of students, or names with blanks, repeats, letters past ASCII and ones refused.
    static const std::array<QString, 8> pool{u"Ann Lee"_s, u" Bo "_s, u"Ann Lee"_s, u"Zoë Ñúñez"_s,
                                             u"a/b"_s,     u"07"_s,   u"con"_s,     u"O'Brien-Łukasz"_s};
    const bool byNames = Pick(2) == 0;
    QStringList names;
    for (qsizetype i = 0, n = 1 + Pick(8); byNames && i < n; ++i)
        names << pool[static_cast<std::size_t>(Pick(pool.size()))];
    const int number = static_cast<int>(1 + Pick(8));
    const bool neverReveal = Pick(2) == 0;
    const qsizetype boxes = t.platform.boxes.size();
    t.platform.inDialog = [&](QDialog &shown) {
        auto &dialog = dynamic_cast<TClassSetDialog &>(shown);
        dialog.edFolder->setText(QDir::toNativeSeparators(folder));
        if (byNames) {
            dialog.rbNames->setChecked(true);
            dialog.edNames->setPlainText(names.join(u'\n'));
        } else {
            dialog.spStudents->setValue(number);
        }
        dialog.chNeverReveal->setChecked(neverReveal);
        dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Save)->click();
    };
    w.mCalculationClassSet->trigger();
    t.platform.inDialog = nullptr;
    const QString &where = t.where;
    const simulation::TStudents students =
        byNames ? simulation::ReadNames(names.join(u'\n'), u"x"_s) : simulation::NumberedStudents(number);
    QVERIFY2(names.contains(u"a/b"_s) == !students.Error.isEmpty(), qPrintable(t.where + u": "_s + students.Error));
    const QStringList written = QDir(folder).entryList(QDir::Files);
    const simulation::TAnswerKeyRead key = simulation::ReadAnswerKeyFile(QDir(folder).filePath(u"answer-key.csv"_s));
    if (!students.Error.isEmpty() || !key.Key) {
        // A name list refused, or a lesson whose inputs draw no unknown: nothing written, with a box.
        QVERIFY2(written.isEmpty(), qPrintable(where + u": written "_s + written.join(u", "_s)));
        QVERIFY2(t.platform.boxes.size() > boxes, qPrintable(where + u": no box"_s));
        ++compared.classSetsRefused;
        return;
    }
    QVERIFY2(t.platform.boxes.size() == boxes, qPrintable(where + u": "_s + t.platform.boxes.value(boxes).text));
    QVERIFY2(key.Key->Rows.size() == students.Names.size() && written.size() == students.Names.size() + 1,
             qPrintable(where + u": the files "_s + written.join(u", "_s)));
    answerKey = QDir(folder).filePath(u"answer-key.csv"_s);
    // A name given again is told apart.
    for (qsizetype i = 0; i < students.Names.size(); ++i)
        QVERIFY2(key.Key->Rows[i].Student == students.Names[i] &&
                     QSet<QString>(students.Names.begin(), students.Names.end()).size() == students.Names.size(),
                 qPrintable(where + u": the key's students"_s));

    // One file opened, run to its stop and answered wrong to its last try.
    const simulation::TKeyRow &row = key.Key->Rows[Pick(key.Key->Rows.size())];
    const QString file = QDir(folder).filePath(row.File);
    const std::optional<simulation::TSetup> opened = simulation::ReadSetupFile(file, w.aAcids, w.aBases).Setup;
    QVERIFY2(opened && opened->Seed, qPrintable(where + u": "_s + row.File));
    const simulation::TSetupUnknown drawn = simulation::DrawnUnknown(*opened, *opened->Seed);
    QVERIFY2(drawn.Error.isEmpty() &&
                 simulation::UnknownShown(drawn.Settled.Concentration) == simulation::UnknownShown(row.Unknown),
             qPrintable(where + u": the key's unknown is not the seed's"_s));
    t.platform.openName = file;
    w.mCalculationOpen->trigger();
    run.reset();
    QVERIFY2(w.CurrentSetup() == *opened, qPrintable(where + u": the file opened"_s));
    w.btAction->click();
    QVERIFY2(t.runToEnd(20000) > 0, qPrintable(where + u": the run does not stop"_s));
    const double hidden = w.sTitration == texts::kAB ? w.rConc1 : w.rConc2;
    QVERIFY2(hidden == drawn.Settled.Concentration, qPrintable(where + u": the hidden value"_s));
    TEdit *answer = w.edConc1;
    for (int i = 0; i < opened->Tries && w.Exercise().AnswerOpen(); ++i) {
        t.type(answer, u"50"_s);
        w.btAction->click();
    }
    QVERIFY2(!w.Exercise().AnswerOpen(), qPrintable(where + u": the answer still open"_s));
    const bool revealed = answer->text() == simulation::UnknownShown(row.Unknown).replace(u'.', setting.decimal);
    QVERIFY2(revealed == (opened->Reveal == simulation::TReveal::AfterLastTry && !neverReveal),
             qPrintable(where + u": revealed "_s + answer->text()));
    ++compared.classSets;
}

void TSequence::MarkHandIns()
{
    if (answerKey.isEmpty())
        return;
    const simulation::TAnswerKeyRead key = simulation::ReadAnswerKeyFile(answerKey);
    QVERIFY2(key.Key, qPrintable(t.where + u": the key"_s));
    // The sequence's hand-ins and one for a row of the key, right or wrong.
    const simulation::TKeyRow &row = key.Key->Rows[Pick(key.Key->Rows.size())];
    simulation::THandIn h;
    h.ClassCode = Pick(4) ? row.ClassCode : u"QQ22"_s;
    h.Student = row.Student;
    h.SetupFile = Pick(2) ? row.File : QString();
    h.TriesAllowed = row.Tries;
    h.Tries = 1;
    h.Answers = {{Pick(2) ? row.Unknown : row.Unknown * 2, QDateTime::currentDateTimeUtc()}};
    h.Saved = QDateTime::currentDateTimeUtc();
    const QString written = t.dir.file(u"marked-%1.acidora-answer"_s.arg(++saved));
    t.dir.write(QFileInfo(written).fileName(), simulation::WriteHandIn(h));
    QStringList files = handInFiles;
    files << written;
    t.platform.openName = answerKey;
    t.platform.openNames = files;
    w.mCalculationMark->trigger();
    const QString &where = t.where;
    TMarkingWindow *marking = w.wMarking;
    QVERIFY2(marking, qPrintable(where + u": no marking window"_s));
    const simulation::TMarking expected = simulation::Mark(*key.Key, simulation::ReadHandIns(files));
    const QAbstractItemModel *table = marking->tvMarks->model();
    QVERIFY2(table->rowCount() == expected.Rows.size() &&
                 marking->twNotCounted->topLevelItemCount() == expected.NotCounted.size(),
             qPrintable(where + u": the table's rows"_s));
    for (qsizetype r = 0; r < expected.Rows.size(); ++r) {
        const simulation::TMarkRow &e = expected.Rows[r];
        const simulation::TMarkRow &shown = marking->Marking().Rows[r];
        QVERIFY2(shown.Student == e.Student && shown.HandInFile == e.HandInFile && shown.LastAnswer == e.LastAnswer &&
                     shown.Tries == e.Tries && table->index(static_cast<int>(r), 0).data().toString() == e.Student,
                 qPrintable(where + u": the row of "_s + e.Student));
    }
    marking->close();
    delete marking;
    ++compared.markings;
}

void TSequence::ChooseIndicator()
{
    const std::size_t index = static_cast<std::size_t>(Pick(std::ssize(kIndicators)));
    QAction *item = w.mOptionsIndicatorItems[index];
    // A locked lesson's indicator holds.
    const std::size_t chosen =
        w.aOptions.Locked ? static_cast<std::size_t>(std::ranges::find(kIndicators, w.Indicator()) - kIndicators)
                          : index;
    if (Pick(2)) {
        item->trigger();
    } else {
        // Alt+O, then the submenu by the keys.
        QTest::keyClick(Focused(), Qt::Key_O, Qt::AltModifier);
        QVERIFY2(Popup() == w.mOptions, qPrintable(t.where + u": the menu did not open"_s));
        w.mOptions->setActiveAction(w.mOptionsIndicator->menuAction());
        QTest::keyClick(w.mOptions, Qt::Key_Right);
        QVERIFY2(Popup() == w.mOptionsIndicator, qPrintable(t.where + u": the submenu did not open"_s));
        ChooseInMenu(w.mOptionsIndicator, item);
        ClosePopups();
    }
    QVERIFY2(w.Indicator() == kIndicators[chosen], qPrintable(t.where + u": another indicator chosen"_s));
    for (std::size_t i = 0; i < std::size(kIndicators); ++i)
        QVERIFY2(w.mOptionsIndicatorItems[i]->isChecked() == (i == chosen),
                 qPrintable(t.where + u": the marks of the indicators"_s));
    CheckIndicatorShown();
}

void TSequence::MarkEquivalence()
{
    const bool was = w.MarksEquivalence();
    if (Pick(2)) {
        w.acMarkEquivalence->trigger();
    } else {
        const QPoint at = w.imCurve->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, w.imCurve->mapToGlobal(at));
        QApplication::sendEvent(w.imCurve, &event);
        QVERIFY2(Popup() == w.mCurveMenu, qPrintable(t.where + u": the plot's menu did not open"_s));
        ChooseInMenu(w.mCurveMenu, w.acMarkEquivalence);
        ClosePopups();
    }
    QVERIFY2(w.MarksEquivalence() == !was && w.acMarkEquivalence->isChecked() == !was,
             qPrintable(t.where + u": the mark did not change"_s));
    CheckIndicatorShown();
}

void TSequence::CheckIndicatorShown()
{
    const QString &where = t.where;
    const TIndicator indicator = w.Indicator();
    const QString state = t.State();
    std::optional<std::int32_t> expected;
    if (w.sCalculation == texts::kPH && !w.edPH->text().isEmpty())
        expected = LiquidColour(indicator, w.rPH, ResultLiquidColour(w.rPH));
    else if (w.sCalculation == texts::kCurve && !w.laEndPoint->isHidden())
        // With a weak partner the equivalence point is not neutral: its pH's colour.
        expected =
            LiquidColour(indicator, w.rPH,
                         WeakPartner(w.sAcid, w.sBase) || PolyPartner(w.sAcid, w.sBase) ? ResultLiquidColour(w.rPH)
                                                                                        : colour::kMagenta);
    else if ((state == texts::kPause || state == texts::kResume) && !w.Plot().Plotted().Points.empty())
        expected = LiquidColour(indicator, w.rPH, SimulationLiquidColour(w.rPH));
    if (expected) {
        t.SameNumber(u"iLiquidColour"_s, w.iLiquidColour, *expected);
        for (const TShape *row : w.shLevels)
            QVERIFY2(!row->Visible() || (row->BrushColour() == *expected && row->PenColour() == *expected),
                     qPrintable(where + u": a row of the flask in another colour"_s));
    }
    if (w.sCalculation != texts::kCurve || w.laEndPoint->isHidden())
        return;
    if (!CurveInPlace())
        return;
    QVERIFY2(ComputedPlot(ExpectedExtras(), ExpectedOverlay()) == w.imCurve->Canvas().Image(),
             qPrintable(where + u": the plot is not the curve with its band and mark"_s));
}

curve::TPlotExtras TSequence::ExpectedExtras() const
{
    const double volume = w.sTitration == texts::kAB ? w.rVol2 : w.rVol1;
    const QChar decimal = chemistry::Regional().decimal;
    curve::TPlotExtras extras;
    extras.Indicator = w.Indicator();
    extras.Kept = w.KeptCurves().Kept();
    extras.ShownLegend = w.KeptCurves().ShownLegend();
    if (w.MarksEquivalence() && w.Plot().CurveMarks().Polyprotic)
        // Every point whose step shows, as the core marks them.
        extras.Marks = curve::PolyproticPlotMarks(*w.Plot().CurveMarks().Polyprotic, decimal);
    else if (w.MarksEquivalence())
        extras.Marks.push_back({volume, w.rPH, curve::EquivalenceLabel(volume, w.rPH, decimal)});
    // A weak partner's half-equivalence point, where pH = pKa, is marked in any case.
    if (WeakPartner(w.sAcid, w.sBase) && w.Plot().CurveMarks().HasHalfEquivalence) {
        const curve::TTitrationValue half = w.Plot().CurveMarks().HalfEquivalence;
        extras.Marks.push_back({half.Volume, half.PH, curve::HalfEquivalenceLabel(w.Plot().CurveMarks(), decimal)});
    }
    return extras;
}

QImage TSequence::ComputedPlot(const curve::TPlotExtras &extras, const curve::TMeasuredOverlay &measured) const
{
    curve::TCanvas plot;
    plot.SetImage(w.imCurve->Canvas().Image());
    const bool ab = w.sTitration == texts::kAB;
    curve::PlotTitrationCurve(plot, w.Plot().Curve(), w.iGraphLeft, w.iGraphRight, w.iGraphTop, w.iGraphBottom,
                              (ab ? w.cobBases : w.cobAcids)->currentText() + u" [ml]"_s, extras, measured);
    return plot.Image();
}

curve::TMeasuredOverlay TSequence::ExpectedOverlay() const
{
    curve::TMeasuredOverlay overlay;
    if (!w.Measured().Shown())
        return overlay;
    for (const measured::TPoint &p : w.Measured().Points())
        overlay.Points.push_back({p.Volume, p.PH});
    if (w.Measured().FitShown()) {
        const measured::TFit fit = measured::FitTitration(w.Measured().Points(), ReadSetUp(w));
        for (const measured::TViewPoint &p : fit.Curve)
            overlay.Fitted.push_back({p.X, p.Y});
    }
    return overlay;
}

void TSequence::MeasuredData()
{
    if (!w.Measured().wMeasured || !w.Measured().wMeasured->isVisible()) {
        if (Pick(2))
            QTest::keySequence(Focused(), QKeySequence(Qt::CTRL | Qt::Key_M));
        else
            w.Measured().mCalculationMeasured->trigger();
    }
    TMeasuredWindow *m = w.Measured().wMeasured;
    QVERIFY2(m && m->isVisible(), qPrintable(t.where + u": no measured-data window"_s));
    const QList<measured::TPoint> pointsBefore = w.Measured().Points();
    const qsizetype boxes = t.platform.boxes.size();
    const chemistry::RegionalFormat region = chemistry::Regional();
    // Points of the inputs' titration, if any, with noise, in the region's writing or with "."; at times one damaged.
    auto rows = [this] {
        QList<std::pair<QString, QString>> made;
        const bool ab = w.sTitration == texts::kAB;
        const chemistry::TTitrationSetUp setUp =
            chemistry::TitrationSetUp(w.sTitration, w.aAcids.value(w.cobAcids->currentIndex()),
                                      w.aBases.value(w.cobBases->currentIndex()), 25, 0.1, ab ? 0.1 : 0.1);
        const int count = static_cast<int>(Pick(40));
        const double step = 0.25 * static_cast<double>(1 + Pick(8));
        std::normal_distribution<double> noise(0, 0.02);
        for (int i = 0; i < count; ++i) {
            const double volume = i * step;
            const double pH = std::clamp(chemistry::TitrationPH(setUp, volume) + noise(random), -2.0, 16.0);
            auto text = [this](double value) {
                QString written = QString::number(value, 'f', static_cast<int>(Pick(4)));
                return Pick(3) ? Regional(written) : written;
            };
            made.append({text(volume), text(pH)});
        }
        if (!made.isEmpty() && Pick(3) == 0) {
            const QStringList damage{u"abc"_s, u"-1"_s, u"16.5"_s, u"-2.5"_s, QString(), u"1e400"_s, u"7,5.1"_s};
            auto &row = made[Pick(made.size())];
            (Pick(2) ? row.first : row.second) = damage[Pick(damage.size())];
        }
        if (Pick(6) == 0)
            std::shuffle(made.begin(), made.end(), random);
        return made;
    };
    std::optional<measured::TRead> read;
    switch (Pick(4)) {
    case 0: {
        // Typed into the cells.
        m->ClearClick();
        const auto typed = rows();
        m->twData->setRowCount(static_cast<int>(typed.size()) + 1);
        for (int r = 0; r < typed.size(); ++r) {
            m->twData->setItem(r, 0, new QTableWidgetItem(typed[r].first));
            m->twData->setItem(r, 1, new QTableWidgetItem(typed[r].second));
        }
        break;
    }
    case 1: {
        // Pasted, as a spreadsheet copies it.
        const QString separators = region.decimal == u',' ? u"\t;"_s : u"\t;,"_s;
        const QChar separator = separators[Pick(separators.size())];
        QString text = Pick(2) ? u"Volume (ml)"_s + separator + u"pH\n"_s : QString();
        for (const auto &[volume, pH] : rows())
            text += volume + separator + pH + (Pick(4) ? u"\n"_s : u"\r\n"_s);
        const QList<measured::TTableRow> table = m->Rows();
        read = measured::ParseMeasured(text.toUtf8(), TMeasuredWindow::tr("The pasted text"), region);
        QVERIFY2(m->PasteText(text) == (read->Fault == measured::TFault::None),
                 qPrintable(t.where + u": the paste was taken or refused against the core"_s));
        if (read->Fault != measured::TFault::None) {
            QVERIFY2(t.platform.boxes.size() == boxes + 1 && t.platform.boxes.last().text == read->Message,
                     qPrintable(t.where + u": the refused paste's box"_s));
            QVERIFY2(m->Rows().size() == table.size(), qPrintable(t.where + u": a refused paste changed the table"_s));
        }
        break;
    }
    case 2: {
        // A file of the tests, or one damaged; of several runs one is chosen, or none.
        const QStringList files = QDir(QStringLiteral(ACIDORA_MEASURED_DIR)).entryList(QDir::Files, QDir::Name);
        QString fileName = QDir(QStringLiteral(ACIDORA_MEASURED_DIR)).filePath(files[Pick(files.size())]);
        if (Pick(3) == 0) {
            QFile original(fileName);
            QVERIFY(original.open(QIODevice::ReadOnly));
            QByteArray content = original.readAll();
            const qsizetype at = Pick(content.size());
            switch (Pick(3)) {
            case 0:
                content[at] = static_cast<char>(Pick(256));
                break;
            case 1:
                content.truncate(at);
                break;
            default:
                content.insert(at, "x;");
                break;
            }
            fileName = t.dir.file(u"damaged-%1.csv"_s.arg(++saved));
            t.dir.write(QFileInfo(fileName).fileName(), content);
        }
        read = measured::ReadMeasuredFile(fileName, region);
        const qsizetype chosenRun = read->Runs.size() > 1 ? Pick(read->Runs.size() + 1) : 0;
        t.platform.inDialog = [chosenRun](QDialog &dialog) {
            auto *runs = dialog.findChild<QComboBox *>(u"cobRuns"_s);
            if (chosenRun >= runs->count()) {
                dialog.reject();
                return;
            }
            runs->setCurrentIndex(static_cast<int>(chosenRun));
            dialog.accept();
        };
        t.platform.openName = fileName;
        const QList<measured::TTableRow> table = m->Rows();
        m->btOpen->click();
        t.platform.inDialog = nullptr;
        const bool taken = read->Fault == measured::TFault::None && chosenRun < read->Runs.size();
        if (read->Fault != measured::TFault::None)
            QVERIFY2(t.platform.boxes.size() == boxes + 1 && t.platform.boxes.last().text == read->Message,
                     qPrintable(t.where + u": the refused file's box"_s));
        if (!taken)
            QVERIFY2(m->Rows().size() == table.size(), qPrintable(t.where + u": a refused file changed the table"_s));
        else
            QVERIFY2(m->Rows().size() == read->Runs[chosenRun].Points.size(),
                     qPrintable(t.where + u": the file's run is not in the table"_s));
        break;
    }
    default:
        break;
    }
    if (QTest::currentTestFailed())
        return;
    // Apply: the table read as the core reads it; at times over a curve typed just before.
    if (Pick(4) == 0 && w.sCalculation != texts::kCurve) {
        w.mCalculationCurve->trigger();
        AfterMenuItem();
    }
    if (Pick(2) && w.sCalculation == texts::kCurve) {
        KeepActive();
        TypePlausible();
        Press();
    }
    if (Pick(4)) {
        const qsizetype boxesBefore = t.platform.boxes.size();
        const measured::TRead table = measured::ReadTable(m->Rows(), TMeasuredWindow::tr("The table"), region);
        m->btApply->click();
        AfterMenuItem();
        CheckMeasured(pointsBefore, boxesBefore, table);
    }
    if (Pick(3) == 0)
        m->close();
    KeepActive();
}

void TSequence::CheckMeasured(const QList<measured::TPoint> &pointsBefore, qsizetype boxesBefore,
                              const std::optional<measured::TRead> &expected)
{
    const QString &where = t.where;
    if (expected && expected->Fault != measured::TFault::None) {
        QVERIFY2(t.platform.boxes.size() > boxesBefore && t.platform.boxes[boxesBefore].text == expected->Message,
                 qPrintable(where + u": the table's refusal"_s));
        QVERIFY2(SameValues(w.Measured().Points(), pointsBefore),
                 qPrintable(where + u": a refused table changed the points"_s));
        ++compared.measuredRefused;
        return;
    }
    if (expected) {
        QVERIFY2(SameValues(w.Measured().Points(), expected->Runs.front().Points),
                 qPrintable(where + u": the applied points are not the table's"_s));
        ++compared.measuredApplied;
    }
    if (!w.Measured().Shown())
        return;
    const measured::TAnalysis core = measured::Analyse(w.Measured().Points(), ReadSetUp(w));
    const measured::TAnalysis &shown = *w.Measured().Analysis();
    const QChar decimal = chemistry::Regional().decimal;
    const QList<measured::TResultText> lines = measured::AnalysisLines(core, decimal);
    const QList<measured::TResultText> shownLines = measured::AnalysisLines(shown, decimal);
    QVERIFY2(lines.size() == shownLines.size(), qPrintable(where + u": the analysis is not the core's"_s));
    for (qsizetype i = 0; i < lines.size(); ++i)
        QVERIFY2(
            lines[i].Label == shownLines[i].Label && lines[i].Value == shownLines[i].Value,
            qPrintable(where + u": the analysis shows "_s + shownLines[i].Value + u", the core "_s + lines[i].Value));
    if (TMeasuredWindow *m = w.Measured().wMeasured) {
        QVERIFY2(m->twResults->topLevelItemCount() == lines.size(),
                 qPrintable(where + u": the measured window's results"_s));
        for (int i = 0; i < m->twResults->topLevelItemCount() && i < lines.size(); ++i)
            QVERIFY2(m->twResults->topLevelItem(i)->text(1) == lines[i].Value,
                     qPrintable(where + u": the measured window shows "_s + m->twResults->topLevelItem(i)->text(1)));
    }
}

void TSequence::MeasuredView()
{
    const TMeasuredData &data = w.Measured();
    const QList<QAction *> items{data.acFirstDerivative, data.acSecondDerivative, data.acGranPlot, data.acFitToData,
                                 data.acResiduals};
    QAction *item = items[Pick(items.size())];
    const bool shown = data.Shown();
    const qsizetype boxes = t.platform.boxes.size();
    // By the plot's menu and the keys, as a user chooses it.
    const QPoint at = w.imCurve->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, w.imCurve->mapToGlobal(at));
    QApplication::sendEvent(w.imCurve, &event);
    auto *menu = qobject_cast<QMenu *>(Popup());
    QVERIFY2(menu == w.mCurveMenu, qPrintable(t.where + u": the plot's menu did not open"_s));
    const bool enabled = item->isEnabled();
    QVERIFY2(enabled == (shown && (item != data.acGranPlot || data.Analysis()->HasGran)),
             qPrintable(t.where + u": "_s + item->objectName() + u" enabled against the data shown"_s));
    const bool fitBefore = data.FitShown();
    ChooseInMenu(menu, enabled ? item : nullptr);
    ClosePopups();
    KeepActive();
    const QString &where = t.where;
    // The view chosen is marked; with no data shown it waits for the next curve with them.
    const std::array<std::pair<QAction *, TMeasuredView>, 4> views = {
        {{data.acFirstDerivative, TMeasuredView::FirstDerivative},
         {data.acSecondDerivative, TMeasuredView::SecondDerivative},
         {data.acGranPlot, TMeasuredView::Gran},
         {data.acResiduals, TMeasuredView::Residuals}}};
    for (const auto &[action, view] : views)
        QVERIFY2(action->isChecked() == (data.View() == view), qPrintable(where + u": the views' marks"_s));
    QVERIFY2(data.acFitToData->isChecked() == data.FitShown(), qPrintable(where + u": the fit's mark"_s));
    // A fit is turned on only where it succeeds; one kept from an earlier curve
    // stays chosen, drawn only where the new data's fit succeeds (ExpectedOverlay).
    if (data.FitShown() && !fitBefore)
        QVERIFY2(data.Analysis()->Fit.Fault == measured::TFitFault::None,
                 qPrintable(where + u": a fit that failed is drawn"_s));
    // A box only for what the data cannot show, with the core's reason.
    for (qsizetype i = boxes; i < t.platform.boxes.size(); ++i) {
        const measured::TAnalysis &analysis = *data.Analysis();
        const QString &text = t.platform.boxes[i].text;
        QVERIFY2(text == analysis.First.Message || text == analysis.Second.Message || text == analysis.Gran.Message ||
                     text == analysis.Fit.Message,
                 qPrintable(where + u": the view's box says "_s + text));
    }
    if (shown)
        ++compared.measuredViews;
    CheckMeasured({}, 0, std::nullopt);
}

void TSequence::RunExercise()
{
    // From a titration typed to the stop: at the equivalence point, or with a full flask.
    if (!w.mOptionsSimulationExercise->isChecked() || w.sCalculation != texts::kStart || t.State() != texts::kStart)
        return;
    TypePlausible();
    Press();
    for (int i = 0; i < kTicksPerExercise && w.tiTitration->isActive() && !QTest::currentTestFailed(); ++i)
        Tick();
}

void TSequence::RunColourExercise()
{
    // With the pH meter off: past the equivalence point, then Pause, and at times Resume and Pause again.
    if (!w.mOptionsSimulationExercise->isChecked() || w.sCalculation != texts::kStart || t.State() != texts::kStart)
        return;
    if (w.mOptionsSimulationPHMeter->isChecked()) {
        w.mOptionsSimulationPHMeter->trigger();
        AfterMenuItem();
    }
    if (Pick(2))
        ChooseIndicator();
    TypePlausible();
    Press();
    for (int round = 0; round < 1 + Pick(2) && run && !QTest::currentTestFailed(); ++round) {
        if (round > 0 && t.State() == texts::kResume)
            Press();
        const qsizetype ticks = 1 + Pick(800);
        for (qsizetype i = 0; i < ticks && w.tiTitration->isActive() && !QTest::currentTestFailed(); ++i)
            Tick();
        if (t.State() == texts::kPause)
            Press();
    }
}

void TSequence::Answer()
{
    if (!w.Exercise().AnswerOpen() || !run || !run->answering)
        return;
    ++compared.answers;
    const double hidden = run->settled.Concentration;
    const QString hiddenShown = FormatReal(hidden, -1);
    // Another field left behind has its editing done first, with its own boxes.
    w.edConc1->setFocus(Qt::MouseFocusReason);
    const qsizetype boxes = t.platform.boxes.size();
    const int tries = w.Exercise().Tries();
    const std::array<QString, 5> malformed = {u""_s, u"abc"_s, u"1e"_s, u"0,5.1"_s, u"-"_s + Regional(u"0.1"_s)};
    QString typed;
    QString verdict;
    QString box;
    const qsizetype kind = Pick(8);
    if (kind == 0) {
        // "Show the answer" from the field's own menu.
        const QPoint at = w.edConc1->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, w.edConc1->mapToGlobal(at));
        QApplication::sendEvent(w.edConc1, &event);
        auto *menu = qobject_cast<QMenu *>(Popup());
        QVERIFY2(
            menu && menu->actions().contains(w.acShowAnswer) == w.aOptions.ShowAnswer,
            qPrintable(t.where + u": \"Show the answer\" in the answer field's menu, or not, as the lesson says"_s));
        if (!w.aOptions.ShowAnswer) {
            ClosePopups();
            t.SameList(t.Opened(boxes), {});
            QVERIFY2(w.Exercise().AnswerOpen(), qPrintable(t.where + u": the answer shown against the lesson"_s));
            return;
        }
        ChooseInMenu(menu, w.acShowAnswer);
        ClosePopups();
        verdict = simulation::ShownAnswerText(hiddenShown, run->lastAnswer);
    } else {
        if (kind <= 2)
            typed = Regional(QString::number(hidden * (1 + (static_cast<double>(Pick(31)) - 15) / 1000), 'g', 8));
        else if (kind <= 5)
            typed = Regional(QString::number(hidden * (Pick(2) ? 1.5 : 0.9), 'g', 6));
        else
            typed = malformed[static_cast<std::size_t>(Pick(malformed.size()))];
        w.edConc1->selectAll();
        QTest::keyClicks(w.edConc1, typed);
        if (typed.isEmpty())
            w.edConc1->clear();
        // Paused in an exercise by colour, the button offers Resume: Enter checks.
        if (t.State() == texts::kResume || Pick(2))
            QTest::keyClick(w.edConc1, Pick(2) ? Qt::Key_Return : Qt::Key_Enter);
        else
            w.btAction->click();
        double answer = 0;
        try {
            answer = StrToFloat(typed);
            if (!(answer > 0))
                box = QCoreApplication::translate("TfTitration", "The concentration must be greater than 0") + u'!';
        } catch (const EConvertError &) {
            box = typed.trimmed().isEmpty()
                      ? QCoreApplication::translate("TfTitration", "Type the concentration first") + u'!'
                      : simulation::AnswerNumberMessage(typed, chemistry::Regional()) + u'!';
        }
        if (box.isEmpty()) {
            const simulation::TAnswerCheck check =
                simulation::CheckAnswer(hidden, answer, w.aOptions.Tolerance, tries + 1, w.aOptions.Tries);
            verdict = simulation::VerdictText(check, w.aOptions.Tolerance, hiddenShown, typed.trimmed(),
                                              chemistry::Regional().decimal);
            run->lastAnswer = typed.trimmed();
            if (check.Verdict == simulation::TVerdict::OutOfTries && w.aOptions.Reveal == simulation::TReveal::Never) {
                // The tries used up, the value kept hidden.
                t.SameList(t.Opened(boxes), {simulation::UnrevealedText()});
                t.SameDetails(simulation::UnrevealedText());
                t.Same(u"edConc1"_s, w.edConc1->text(), texts::kUnknown);
                QVERIFY2(!w.Exercise().AnswerOpen() && t.State() == texts::kStart && w.mCalculationHandIn->isEnabled(),
                         qPrintable(t.where + u": kept hidden"_s));
                run.reset();
                if (Pick(2))
                    HandIn();
                return;
            }
            if (check.Verdict == simulation::TVerdict::NotYet) {
                t.SameList(t.Opened(boxes), {});
                t.SameDetails(verdict);
                QVERIFY2(w.Exercise().AnswerOpen() && w.Exercise().Tries() == tries + 1, qPrintable(t.where));
                return;
            }
        } else {
            // Kept for correcting; nothing counted.
            t.SameList(t.Opened(boxes), {box});
            t.Same(u"edConc1"_s, w.edConc1->text(), typed);
            QVERIFY2(w.Exercise().AnswerOpen() && w.Exercise().Tries() == tries, qPrintable(t.where));
            return;
        }
    }
    t.SameList(t.Opened(boxes), {verdict});
    t.CheckReveal(*run);
    run.reset();
    ++compared.reveals;
    // A verdict is there: handed in at once, at times.
    if (Pick(2))
        HandIn();
}

void TSequence::CheckAfterAction()
{
    const QString &where = t.where;
    for (const TEdit *field : allFields) {
        // What the user typed is the user's; the program writes the read-only fields.
        if (!field->isReadOnly())
            continue;
        const QString text = field->text().toLower();
        QVERIFY2(!text.contains(u"nan"_s) && !text.contains(u"inf"_s),
                 qPrintable(where + u": "_s + field->objectName() + u" shows "_s + text));
    }
    // Words of other languages hold "nan" ("predominan"): only a word of its own is a number.
    static const QRegularExpression notANumber(u"\\b(nan|inf)\\b"_s, QRegularExpression::CaseInsensitiveOption);
    QVERIFY2(!w.edDetails->toPlainText().contains(notANumber),
             qPrintable(where + u": "_s + w.edDetails->toPlainText()));
    QVERIFY2(Marked({w.mOptionsTitrationAB, w.mOptionsTitrationBA}) == 1, qPrintable(where));
    QVERIFY2(Marked({w.mOptionsSimulationUConc, w.mOptionsSimulationUVol, w.mOptionsSimulationRandom}) == 1,
             qPrintable(where));
    QVERIFY2(Marked({w.mOptionsFlask100, w.mOptionsFlask250, w.mOptionsFlask500, w.mOptionsFlask750}) == 1,
             qPrintable(where));
    QVERIFY2(Marked({w.mOptionsSimulationSpeed1, w.mOptionsSimulationSpeed2, w.mOptionsSimulationSpeed5,
                     w.mOptionsSimulationSpeed10}) == 1,
             qPrintable(where));
    QVERIFY2(
        w.tiTitration->interval() == simulation::TickInterval(w.SimulationSpeed()),
        qPrintable(where + u": interval %1 ms at speed %2"_s.arg(w.tiTitration->interval()).arg(w.SimulationSpeed())));
    QVERIFY2(w.KeptCurves().Kept().size() <= curve::kMaxKeptCurves, qPrintable(where));
    for (const QAction *speed : {w.mOptionsSimulationSpeed1, w.mOptionsSimulationSpeed2, w.mOptionsSimulationSpeed5,
                                 w.mOptionsSimulationSpeed10})
        QVERIFY2(speed->isEnabled() == (!w.ExerciseByColourChosen() && !w.aOptions.Locked),
                 qPrintable(where + u": the speed items"_s));
    for (const QAction *each : w.LessonItems())
        QVERIFY2(!w.aOptions.Locked || !each->isEnabled(), qPrintable(where + u": unlocked "_s + each->objectName()));
    QVERIFY2(w.mOptionsSimulationPHMeter->isEnabled() ==
                 (w.mOptionsSimulationExercise->isChecked() && !w.aOptions.Locked),
             qPrintable(where + u": the pH meter item"_s));
    QVERIFY2(kStates.contains(t.State()), qPrintable(where + u": "_s + w.btAction->text()));
    QVERIFY2(w.Scaler().Scale() >= viewscale::kMinScale && w.Scaler().Scale() <= viewscale::kMaxScale,
             qPrintable(where + u": scale "_s + QString::number(w.Scaler().Scale())));
    QVERIFY2(w.isVisible(), qPrintable(where));
    QVERIFY2(!QApplication::activePopupWidget(), qPrintable(where + u": a pop-up stayed open"_s));
}

void TSequence::Play()
{
    int total = 0;
    for (const TAction &action : Actions())
        total += action.weight;
    for (int step = 0; step < kActionsPerSequence; ++step) {
        qsizetype drawn = Pick(total);
        const TAction *action = Actions().data();
        while (drawn >= action->weight)
            drawn -= (action++)->weight;
        t.where = u"seed %1 (%2, \"%3\", scale %4%5%6), step %7: %8"_s.arg(seed)
                      .arg(setting.language, setting.decimal)
                      .arg(setting.scale)
                      .arg(setting.timePasses ? u", time passes"_s : QString())
                      .arg(setting.exercise ? u", exercise"_s : QString())
                      .arg(step)
                      .arg(QLatin1String(action->name));
        const int tries = w.Exercise().Tries();
        (this->*action->play)();
        FollowAnswers(tries);
        ClosePopups();
        KeepActive();
        if (QTest::currentTestFailed())
            return;
        CheckAfterAction();
        if (QTest::currentTestFailed())
            return;
    }
}

} // namespace

class TestRandomized : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { SetRegional({u'.', u','}); }
    void cleanupTestCase()
    {
        qInfo("exercises by colour: %d paused, %d at a full flask; with the pH meter, %d at a full flask",
              compared.colourPauses, compared.colourFullFlasks, compared.meterFullFlasks);
        qInfo("species diagrams shown and taken away: %d", compared.species);
        qInfo("held against the core: %d pH results, %d curves, %d completed runs, %d exercises stopped for the "
              "answer, %d answers (%d revealing); %d copies, %d saves, %d prints; %d curves kept, %d clears, %d "
              "set-ups saved or opened, %d hand-ins; %d class sets (%d refused), %d markings; measured data %d "
              "applied, %d refused, %d views",
              compared.pH, compared.curves, compared.runs, compared.exerciseStops, compared.answers, compared.reveals,
              compared.copies, compared.saves, compared.prints, compared.keeps, compared.clears, compared.setups,
              compared.handIns, compared.classSets, compared.classSetsRefused, compared.markings,
              compared.measuredApplied, compared.measuredRefused, compared.measuredViews);
    }
    void randomActions_data();
    void randomActions();
};

void TestRandomized::randomActions_data()
{
    QTest::addColumn<unsigned>("seed");
    const int sequences = FromEnvironment(kSequencesVariable, kDefaultSequences);
    const unsigned first = static_cast<unsigned>(FromEnvironment(kFirstSeedVariable, 1000));
    for (int i = 0; i < sequences; ++i) {
        const unsigned seed = first + static_cast<unsigned>(i);
        QTest::addRow("seed %u", seed) << seed;
    }
}

void TestRandomized::randomActions()
{
    QFETCH(unsigned, seed);
    const TSetting setting = SettingFor(seed);
    SetRegional({setting.decimal, setting.decimal == u',' ? u'.' : u','});
    // As main() does: the translations before the window, then --scale.
    const TTranslations translations(setting.language);
    QVERIFY(setting.language == texts::kEnglish || translations.Installed());
    TRandomWindow t;
    QVERIFY(t.open());
    t.w->Scaler().SetScale(setting.scale);
    QApplication::processEvents();
    t.w->rng.seed(seed);
    if (setting.exercise)
        t.w->mOptionsSimulationExercise->trigger();
    TSequence sequence(t, seed, setting);
    sequence.Play();
}

int main(int argc, char *argv[])
{
    // Qt 6.4's time limit holds for a whole test function, all its rows
    // together: it is set from the number of sequences, unless given.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT")) {
        const qint64 sequences = FromEnvironment(kSequencesVariable, kDefaultSequences);
        const qint64 seconds = std::max(kLeastSeconds, sequences * kSecondsPerSequence);
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(seconds * 1000));
    }
    QApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    TestRandomized test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_randomized.moc"
