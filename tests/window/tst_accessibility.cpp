// What a screen reader is told about the window: the names, values and
// descriptions of the controls through Qt's accessibility interfaces, as
// they follow the mode, the direction, the unit, a curve and the flask.
#include "app/accessibility.h"
#include "app/editfield.h"
#include "app/image.h"
#include "app/tftitration.h"
#include "app/translations.h"
#include "app/windowscaler.h"
#include "chemistry/numconv.h"
#include "common/texts.h"
#include "testsupport.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// The lookup gives null for an object without an accessible interface, so callers check the result
// before using it. Qt keeps the interfaces in its own cache and owns them; nothing here deletes
// one.
QAccessibleInterface *Interface(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// Answers with a readable marker when there is no interface, so that a comparison fails with "(no
// interface)" in its message instead of the test crashing on a null pointer.
QString Told(QObject *object, QAccessible::Text what)
{
    QAccessibleInterface *iface = Interface(object);
    return iface ? iface->text(what) : u"(no interface)"_s;
}

// The name of the label that names a control, without its colon.
QString LabelledBy(QObject *object)
{
    QAccessibleInterface *iface = Interface(object);
    if (!iface)
        return u"(no interface)"_s;
    // Asks for the objects that stand in the label relation to this one. Each entry is a pair of
    // interface and relation; the name is read from the interface.
    const auto labels = iface->relations(QAccessible::Label);
    // Exactly one label must name the control. With none or two the text becomes "(0 labels)" or
    // "(2 labels)", which cannot match an expected name and tells the count in the failure.
    if (labels.size() != 1)
        return u"(%1 labels)"_s.arg(labels.size());
    QString name = labels.front().first->text(QAccessible::Name);
    // Takes off a single trailing colon: "Acid:" becomes "Acid", while a label without a colon
    // passes unchanged.
    if (name.endsWith(u':'))
        name.chop(1);
    return name;
}

// The window under test with shortcuts to drive it. The helpers go through w without checking it,
// so a test calls open() and verifies its result before using them.
struct TAccessWindow : TWindowTest
{
    // The window is not its own child, so findChild cannot return it and its name is handled
    // apart. An unknown name gives null, which the caller has to check.
    QWidget *control(const QString &name) const
    {
        return name == u"fTitration"_s ? w.get() : w->findChild<QWidget *>(name);
    }
    // Fills the flask's volume and concentration and the titrant's concentration, and leaves
    // edVol2 alone: the curve yields the equivalence volume itself. With 25, 0.1 and 0.1 it lies
    // at 25 ml.
    void typeCurve(const QString &vol1, const QString &conc1, const QString &conc2)
    {
        type(w->edVol1, vol1);
        type(w->edConc1, conc1);
        type(w->edConc2, conc2);
    }
    // An option, then a mode (by their items' names), then the direction.
    void choose(const QString &option, const QString &mode, bool baseByAcid)
    {
        // Both names must belong to existing actions, since the result of findChild is used
        // directly. With baseByAcid false no direction is triggered: the helper relies on a
        // freshly opened window titrating acid by base.
        w->findChild<QAction *>(option)->trigger();
        w->findChild<QAction *>(mode)->trigger();
        if (baseByAcid)
            w->mOptionsTitrationBA->trigger();
    }
};

// Gathers what a reader can get to by going down from an interface. A set is enough here because
// only presence matters; Count tells how often an object is met. The depth limit ends the walk
// even if the tree leads back into itself, and a null child is passed over.
void Collect(QAccessibleInterface *iface, QSet<QObject *> &reached, int depth = 0)
{
    if (!iface || depth > 8)
        return;
    reached.insert(iface->object());
    for (int i = 0; i < iface->childCount(); ++i)
        Collect(iface->child(i), reached, depth + 1);
}

// How often each object is met going down the tree from an interface.
void Count(QAccessibleInterface *iface, QHash<QObject *, int> &met, int depth = 0)
{
    // The limit is two levels deeper than in Collect, as this walk begins at the application,
    // above the window. It also ends the recursion if a child leads back up.
    if (!iface || depth > 10)
        return;
    // A new key starts at 0, so the first meeting makes it 1. An object hung into the tree at two
    // places ends at 2, which is the case clientAreaOnceInTheTree looks for.
    ++met[iface->object()];
    for (int i = 0; i < iface->childCount(); ++i)
        Count(iface->child(i), met, depth + 1);
}

// The client area's children as a screen reader goes through them.
QList<QObject *> TreeOrder(QWidget *client)
{
    QList<QObject *> order;
    QAccessibleInterface *iface = Interface(client);
    // Without an interface for the client the list stays empty. A null child is kept as a null
    // entry, so that an index in the list stays the child's index in the tree, as
    // treeFollowsReadingOrder needs.
    for (int i = 0; iface && i < iface->childCount(); ++i)
        order << (iface->child(i) ? iface->child(i)->object() : nullptr);
    return order;
}

// Found as the parent of an input field, so the same widget results whatever the scale. The search
// for tab stops in treeFollowsReadingOrder compares parents with it too.
QWidget *ClientArea(const TfTitration &w)
{
    return w.edVol1->parentWidget();
}

} // namespace

// Each test opens a window of its own, so modes, inputs and results do not carry over from one row
// to the next. What the tests share is the regional setting, which init sets again.
class TestAccessibility : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before every row, not just once per test function. It restores the
    // decimal point after a curveDescribed row that used the comma; otherwise a later row would
    // read "0.1" and expect "1.95" under the wrong separator.
    void init() { chemistry::SetRegional({u'.', u','}); }
    void names_data();
    void names();
    void resultsNamedApartFromInputs_data();
    void resultsNamedApartFromInputs();
    void listsTellTheChosenFormula();
    void headingsFollowTheDirection_data();
    void headingsFollowTheDirection();
    void everyControlIsReachedAndNamed();
    void curveDescribed_data();
    void curveDescribed();
    void flaskDescribed_data();
    void flaskDescribed();
    void runningFlaskTellsOnlyChanges();
    void resultsAnnounced_data();
    void resultsAnnounced();
    void treeFollowsReadingOrder_data();
    void treeFollowsReadingOrder();
    void standsApartFromTheWindow_data();
    void standsApartFromTheWindow();
    void clientAreaOnceInTheTree_data();
    void clientAreaOnceInTheTree();
};

// Each row gives the state to set up (direction, mode, option, unit), then the object name of one
// control and the name and description expected of it. An empty description means that nothing
// beyond the name is told.
void TestAccessibility::names_data()
{
    QTest::addColumn<bool>("baseByAcid");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("option");
    // The number of times the mMol item is triggered. It toggles: 0 leaves Mol, 1 gives mMol and 2
    // comes back to Mol.
    QTest::addColumn<int>("unitClicks");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    const QString pH = u"mCalculationPH"_s;
    const QString curve = u"mCalculationCurve"_s;
    const QString simulation = u"mCalculationSimul"_s;
    const QString random = u"mOptionsSimulationRandom"_s;
    const QString flask = u"Solution in the flask"_s;
    const QString burette = u"Titrant in the burette"_s;

    // The left column holds the flask's substance: its heading moves with the direction.
    QTest::newRow("ab, flask volume") << false << pH << random << 0 << u"edVol1"_s << u"Acid volume, ml"_s << flask;
    QTest::newRow("ab, flask concentration")
        << false << pH << random << 0 << u"edConc1"_s << u"Acid concentration, M"_s << flask;
    QTest::newRow("ab, titrant volume") << false << pH << random << 0 << u"edVol2"_s << u"Base volume, ml"_s << burette;
    QTest::newRow("ab, titrant concentration")
        << false << curve << random << 0 << u"edConc2"_s << u"Base concentration, M"_s << burette;
    QTest::newRow("ba, flask volume") << true << pH << random << 0 << u"edVol1"_s << u"Base volume, ml"_s << flask;
    // Some rows for the inputs use the curve mode and others the pH mode; the expected wording is
    // the same, as it depends on the direction and not on which of these two modes is on.
    QTest::newRow("ba, flask concentration")
        << true << curve << random << 0 << u"edConc1"_s << u"Base concentration, M"_s << flask;
    QTest::newRow("ba, titrant volume") << true << pH << random << 0 << u"edVol2"_s << u"Acid volume, ml"_s << burette;
    QTest::newRow("ba, titrant concentration")
        << true << pH << random << 0 << u"edConc2"_s << u"Acid concentration, M"_s << burette;
    // The simulation's own labels: the equivalence volume, the hidden concentration.
    QTest::newRow("ab, equivalence volume") << false << simulation << u"mOptionsSimulationUVol"_s << 0 << u"edVol2"_s
                                            << u"Base equivalence point volume, ml"_s << burette;
    QTest::newRow("ba, equivalence volume") << true << simulation << u"mOptionsSimulationUVol"_s << 0 << u"edVol2"_s
                                            << u"Acid equivalence point volume, ml"_s << burette;
    // The counterpart of the two rows above: the equivalence wording needs both the option and the
    // simulation mode. With the option alone the field keeps its plain name.
    QTest::newRow("equivalence volume option outside the simulation")
        << false << pH << u"mOptionsSimulationUVol"_s << 0 << u"edVol2"_s << u"Base volume, ml"_s << burette;
    // The name stays that of an ordinary concentration field; the description changes, so that a
    // listener learns why there is no value to read.
    QTest::newRow("hidden concentration")
        << false << simulation << random << 0 << u"edConc1"_s << u"Acid concentration, M"_s
        << u"Hidden: the simulation shows it at the equivalence point"_s;
    // With this option the concentration is typed, so nothing is hidden and the description is
    // again the one for the flask's column.
    QTest::newRow("concentration typed in the simulation") << false << simulation << u"mOptionsSimulationUConc"_s << 0
                                                           << u"edConc1"_s << u"Acid concentration, M"_s << flask;
    // Result fields: named as the solution's, so that none shares its name
    // with an input field; the unit follows Mol and mMol.
    QTest::newRow("acid volume result") << false << pH << random << 0 << u"edTitVolAcid"_s
                                        << u"Solution: acid volume, ml"_s << QString();
    QTest::newRow("base volume result, ba")
        << true << pH << random << 0 << u"edTitVolBase"_s << u"Solution: base volume, ml"_s << QString();
    QTest::newRow("total volume, ba") << true << pH << random << 0 << u"edTitVolTotal"_s
                                      << u"Solution: total volume, ml"_s << QString();
    QTest::newRow("acid amount in Mol") << false << pH << random << 0 << u"edTitQtyAcid"_s
                                        << u"Solution: acid amount, Mol"_s << QString();
    QTest::newRow("acid amount in mMol") << false << pH << random << 1 << u"edTitQtyAcid"_s
                                         << u"Solution: acid amount, mMol"_s << QString();
    // Two clicks must lead back to the first wording, so the name has to be built from the present
    // unit and not altered step by step.
    QTest::newRow("base amount, mMol and back")
        << false << curve << random << 2 << u"edTitQtyBase"_s << u"Solution: base amount, Mol"_s << QString();
    QTest::newRow("H+ amount in mMol") << false << pH << random << 1 << u"edTitQtyH"_s
                                       << u"Solution: total H\u207A amount, mMol"_s << QString();
    // A concentration carries the amount's unit per litre, so the switch has to reach "Mol/L" as
    // well as plain "Mol".
    QTest::newRow("OH- concentration in mMol")
        << true << pH << random << 1 << u"edTitConcOH"_s << u"Solution: OH\u207B concentration, mMol/L"_s << QString();
    QTest::newRow("H+ concentration in Mol")
        << false << pH << random << 0 << u"edTitConcH"_s << u"Solution: H\u207A concentration, Mol/L"_s << QString();
    QTest::newRow("pH") << false << pH << random << 0 << u"edPH"_s << u"Solution pH"_s << QString();
    // pOH has no unit, so the one click to mMol must leave its name as it is.
    QTest::newRow("pOH") << false << pH << random << 1 << u"edPOH"_s << u"Solution pOH"_s << QString();
    // Lists, button, curve, flask, explanation.
    QTest::newRow("acid list, ab") << false << pH << random << 0 << u"cobAcids"_s << u"Acid"_s << u"In the flask"_s;
    // The acid list is called "Acid" in both directions; what moves is its description, from the
    // flask to the burette.
    QTest::newRow("acid list, ba") << true << pH << random << 0 << u"cobAcids"_s << u"Acid"_s << u"In the burette"_s;
    QTest::newRow("base list, ab") << false << curve << random << 0 << u"cobBases"_s << u"Base"_s
                                   << u"In the burette"_s;
    QTest::newRow("base list, ba") << true << simulation << random << 0 << u"cobBases"_s << u"Base"_s
                                   << u"In the flask"_s;
    QTest::newRow("button, pH") << false << pH << random << 0 << u"btAction"_s << u"pH"_s
                                << u"Calculates the pH of the mixture"_s;
    QTest::newRow("button, curve") << true << curve << random << 0 << u"btAction"_s << u"Curve"_s
                                   << u"Computes and draws the titration curve"_s;
    QTest::newRow("button, simulation") << false << simulation << random << 0 << u"btAction"_s << u"Start"_s
                                        << u"Starts, pauses and resumes the titration simulation"_s;
    // Before anything is computed the picture has a name but no description, as there is no pH
    // range or equivalence volume to tell.
    QTest::newRow("blank curve") << false << curve << random << 0 << u"imCurve"_s << u"Titration"_s << QString();
    // No flask size is chosen in these rows, so 250 ml is the size the window opens with.
    QTest::newRow("empty flask") << false << pH << random << 0 << u"shapes"_s << u"Flask, 250 ml"_s << u"Empty"_s;
    QTest::newRow("set-up picture") << true << simulation << random << 0 << u"imTitration"_s << u"Titration set-up"_s
                                    << QString();
    QTest::newRow("explanation") << false << pH << random << 0 << u"edDetails"_s << u"Explanation"_s << QString();
    // This name is the window's own object name, which TAccessWindow::control answers with the
    // window itself.
    QTest::newRow("window") << false << pH << random << 0 << u"fTitration"_s << u"Acid-base titrations"_s << QString();
}

// Brings a fresh window into the row's state and asks Qt's accessibility interface about one
// control. Nothing is typed or calculated, so the rows cover the texts that follow from the
// choices alone.
void TestAccessibility::names()
{
    QFETCH(bool, baseByAcid);
    QFETCH(QString, mode);
    QFETCH(QString, option);
    QFETCH(int, unitClicks);
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, description);
    TAccessWindow t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    t.choose(option, mode, baseByAcid);
    for (int i = 0; i < unitClicks; ++i)
        w.mOptionsMMol->trigger();
    QWidget *widget = t.control(control);
    // A misspelled control name fails here as a test failure; without the check the next lines
    // would work on a null widget.
    QVERIFY(widget);
    // A list is named by its label through the "labelled by" relation, as
    // Qt does on Linux, where a list's own name is its chosen text.
    if (qobject_cast<QComboBox *>(widget))
        QCOMPARE(LabelledBy(widget), name);
    else
        QCOMPARE(Told(widget, QAccessible::Name), name);
    QCOMPARE(Told(widget, QAccessible::Description), description);
}

// For each language the same field pair is expected: the acid volume as an input and as a result.
// They have to differ in every language, not just in English.
void TestAccessibility::resultsNamedApartFromInputs_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("acidVolume");
    QTest::addColumn<QString>("acidVolumeResult");
    QTest::newRow("en") << u"en"_s << u"Acid volume, ml"_s << u"Solution: acid volume, ml"_s;
    QTest::newRow("de") << u"de"_s << u"S\u00E4ure: Volumen, ml"_s << u"L\u00F6sung: S\u00E4urevolumen, ml"_s;
    QTest::newRow("fr") << u"fr"_s << u"Acide\u00A0: Volume, ml"_s << u"Solution\u00A0: Volume d'acide, ml"_s;
    QTest::newRow("es") << u"es"_s << u"\u00C1cido: Volumen, ml"_s << u"Disoluci\u00F3n: Volumen de \u00E1cido, ml"_s;
}

void TestAccessibility::resultsNamedApartFromInputs()
{
    QFETCH(QString, language);
    QFETCH(QString, acidVolume);
    QFETCH(QString, acidVolumeResult);
    // Installed before the window is opened, so that the window's texts are made in this language.
    // Being declared before the window, it is also destroyed after it and covers its whole life.
    const TTranslations translations(language);
    // English is the language of the texts in the code, so nothing is installed for it. For the
    // others a translation that fails to load shows here, and not as a puzzling mismatch of names
    // further down.
    QCOMPARE(translations.Installed(), language != u"en"_s);
    TAccessWindow t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    QCOMPARE(Told(w.edVol1, QAccessible::Name), acidVolume);
    QCOMPARE(Told(w.edTitVolAcid, QAccessible::Name), acidVolumeResult);
    // In either direction no result is named as an input.
    for (bool baseByAcid : {false, true}) {
        (baseByAcid ? w.mOptionsTitrationBA : w.mOptionsTitrationAB)->trigger();
        // Collected anew for each direction, because the input names change places with it.
        QSet<QString> inputs;
        for (TEdit *input : {w.edVol1, w.edConc1, w.edVol2, w.edConc2})
            inputs.insert(Told(input, QAccessible::Name));
        // A set drops duplicates, so a size of 4 proves that the four input names also differ
        // among themselves.
        QCOMPARE(inputs.size(), 4);
        for (const TfTitration::TLabelledField &each : w.ResultFields())
            QVERIFY2(!inputs.contains(Told(each.Field, QAccessible::Name)), qPrintable(each.Field->objectName()));
    }
}

void TestAccessibility::headingsFollowTheDirection_data()
{
    QTest::addColumn<bool>("baseByAcid");
    QTest::newRow("acid by base") << false;
    QTest::newRow("base by acid") << true;
}

// The names and the reading order follow the direction chosen, not where the
// headings stand.
void TestAccessibility::headingsFollowTheDirection()
{
    QFETCH(bool, baseByAcid);
    TAccessWindow t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    if (baseByAcid)
        w.mOptionsTitrationBA->trigger();
    // The headings trade places, so each stands over the column of the other substance. The first
    // position is kept in a variable, because it is gone once laAcid has moved.
    const QPoint acidAt = w.laAcid->pos();
    w.laAcid->move(w.laBase->pos());
    w.laBase->move(acidAt);
    // Has the names worked out again now that the headings stand in the wrong places. Without this
    // call the comparisons below could pass on names set before the move.
    w.Accessibility().UpdateNames();
    QCOMPARE(Told(w.edVol1, QAccessible::Name), baseByAcid ? u"Base volume, ml"_s : u"Acid volume, ml"_s);
    QCOMPARE(Told(w.edConc2, QAccessible::Name), baseByAcid ? u"Acid concentration, M"_s : u"Base concentration, M"_s);
    QCOMPARE(Told(w.cobAcids, QAccessible::Description), baseByAcid ? u"In the burette"_s : u"In the flask"_s);
    const QList<QWidget *> order = w.Accessibility().ReadingOrder();
    QLabel *flaskHeading = baseByAcid ? w.laBase : w.laAcid;
    QLabel *titrantHeading = baseByAcid ? w.laAcid : w.laBase;
    // The expected sequence for acid by base is laAcid, edVol1, laBase, edVol2; for base by acid
    // the two headings change roles. Each line checks one neighbouring pair of that sequence.
    QVERIFY(order.indexOf(flaskHeading) < order.indexOf(w.edVol1));
    QVERIFY(order.indexOf(w.edVol1) < order.indexOf(titrantHeading));
    QVERIFY(order.indexOf(titrantHeading) < order.indexOf(w.edVol2));
}

void TestAccessibility::listsTellTheChosenFormula()
{
    TAccessWindow t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    QCOMPARE(Told(w.cobAcids, QAccessible::Value), u"HCl"_s);
    QCOMPARE(Told(w.cobBases, QAccessible::Value), u"NaOH"_s);
    // Indexes count from 0: 3 is H2SO4 among the acids and 5 is Ca(OH)2 among the bases. Both have
    // digits that must be told as subscripts, which HCl and NaOH do not.
    w.cobAcids->setCurrentIndex(3);
    w.cobBases->setCurrentIndex(5);
    // Changing the direction after the choice shows that neither the chosen formulas nor the
    // labels that name the lists depend on the column they stand in.
    w.mOptionsTitrationBA->trigger();
    QCOMPARE(Told(w.cobAcids, QAccessible::Value), u"H\u2082SO\u2084"_s);
    QCOMPARE(Told(w.cobBases, QAccessible::Value), u"Ca(OH)\u2082"_s);
    QCOMPARE(LabelledBy(w.cobBases), u"Base"_s);
    QCOMPARE(LabelledBy(w.cobAcids), u"Acid"_s);
}

// Goes over the controls actually present in the client area instead of a fixed list, so a control
// added later is held to the same rules without being named here.
void TestAccessibility::everyControlIsReachedAndNamed()
{
    TAccessWindow t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    QSet<QObject *> reached;
    Collect(Interface(&w), reached);
    QList<QWidget *> controls;
    // Chosen by type, apart from the flask, which is found by its object name. Labels are left
    // out, since they name other controls. The count below is exact, so adding or removing a
    // control of these types means changing it too.
    for (QWidget *each : w.Scaler().Client()->findChildren<QWidget *>()) {
        if (qobject_cast<QLineEdit *>(each) || qobject_cast<QComboBox *>(each) || qobject_cast<QPushButton *>(each) ||
            qobject_cast<QPlainTextEdit *>(each) || qobject_cast<TImage *>(each) || each->objectName() == u"shapes"_s)
            controls << each;
    }
    // 4 inputs, 11 results, 2 lists, the button, the explanation, 2 images and the flask.
    QCOMPARE(controls.size(), 22);
    // Both conditions matter: a control can have a name and still hang outside the tree a reader
    // walks, or be in the tree with nothing to say.
    for (QWidget *control : controls) {
        QVERIFY2(reached.contains(control), qPrintable(control->objectName()));
        QVERIFY2(!Told(control, QAccessible::Name).isEmpty(), qPrintable(control->objectName()));
    }
    // No two controls that take input or show a result share a name: a
    // listener who hears one cannot tell which of the two it is.
    QSet<QString> names;
    // Applies to the line edits alone, the 4 inputs and 11 results. Lists, button and pictures are
    // covered by the weaker rule that follows.
    for (QWidget *control : controls) {
        const QString name = Told(control, QAccessible::Name);
        if (qobject_cast<QLineEdit *>(control)) {
            QVERIFY2(!names.contains(name), qPrintable(name));
            names.insert(name);
        }
    }
    // Nor do any two controls share a name and description.
    QSet<QString> told;
    for (QWidget *control : controls) {
        // The key joins name, description and a 1 or 0 for the strong focus policy. Two controls
        // may therefore share both texts as long as just one of them has that policy.
        const QString both = Told(control, QAccessible::Name) + u'|' + Told(control, QAccessible::Description) + u'|' +
                             QString::number(control->focusPolicy() == Qt::StrongFocus);
        QVERIFY2(!told.contains(both), qPrintable(both));
        told.insert(both);
    }
}

// Each row holds the direction, the decimal separator, the index in the base list and three inputs
// in the order typeCurve takes them. The acid stays at the list's first entry, HCl. The last three
// columns are what the curve and the flask must tell afterwards.
void TestAccessibility::curveDescribed_data()
{
    QTest::addColumn<bool>("baseByAcid");
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<int>("base");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("flask");
    QTest::newRow("25 ml 0.1 M HCl by 0.1 M NaOH")
        << false << QChar(u'.') << 0 << QStringList{u"25"_s, u"0.1"_s, u"0.1"_s}
        << u"Titration of 25 ml of HCl 0.1M by NaOH 0.1M"_s
        << u"pH from 1 to 12.34 as NaOH is added; equivalence at 25 ml"_s << u"Holds 50 ml; magenta: neutral"_s;
    // The same amounts with the roles exchanged, so the pH values mirror around 7: the start 1
    // becomes 14 - 1 = 13 and the end 12.34 becomes 14 - 12.34 = 1.66. Volumes and flask content
    // stay the same.
    QTest::newRow("the mirror image, base by acid")
        << true << QChar(u'.') << 0 << QStringList{u"25"_s, u"0.1"_s, u"0.1"_s}
        << u"Titration of 25 ml of NaOH 0.1M by HCl 0.1M"_s
        << u"pH from 13 to 1.66 as HCl is added; equivalence at 25 ml"_s << u"Holds 50 ml; magenta: neutral"_s;
    // 20 ml of 0.1 M HCl hold 2 mmol of acid. Each Ca(OH)2 gives two OH ions, so 2 / (2 x 0.1) =
    // 10 ml reach equivalence and the flask holds 20 + 10 = 30 ml. The comma has to appear in the
    // told numbers as well as in the inputs.
    QTest::newRow("a dibasic titrant, decimal comma")
        << false << QChar(u',') << 5 << QStringList{u"20"_s, u"0,1"_s, u"0,1"_s}
        << u"Titration of 20 ml of HCl 0,1M by Ca(OH)\u2082 0,1M"_s
        << u"pH from 1 to 12,52 as Ca(OH)\u2082 is added; equivalence at 10 ml"_s << u"Holds 30 ml; magenta: neutral"_s;
    // 10 x 0.1 / 0.3 = 3.333... ml, told as 3.33, and the flask's 13.333... as 13.33: the spoken
    // volumes are cut to two decimals.
    QTest::newRow("an equivalence volume with decimals")
        << false << QChar(u'.') << 0 << QStringList{u"10"_s, u"0.1"_s, u"0.3"_s}
        << u"Titration of 10 ml of HCl 0.1M by NaOH 0.3M"_s
        << u"pH from 1 to 12.7 as NaOH is added; equivalence at 3.33 ml"_s << u"Holds 13.33 ml; magenta: neutral"_s;
}

void TestAccessibility::curveDescribed()
{
    QFETCH(bool, baseByAcid);
    QFETCH(QChar, decimal);
    QFETCH(int, base);
    QFETCH(QStringList, inputs);
    QFETCH(QString, title);
    QFETCH(QString, description);
    QFETCH(QString, flask);
    // Set before the window opens and before anything is typed, since "0,1" is read by this
    // setting. The other separator takes the remaining character, so that the two always differ.
    // The next call of init puts the point back.
    chemistry::SetRegional({decimal, decimal == u'.' ? u',' : u'.'});
    TAccessWindow t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    w.mCalculationCurve->trigger();
    if (baseByAcid)
        w.mOptionsTitrationBA->trigger();
    // The base is chosen before the inputs are typed and the button pressed; a change made after
    // the calculation would reset the very displays to be compared.
    w.cobBases->setCurrentIndex(base);
    t.typeCurve(inputs[0], inputs[1], inputs[2]);
    t.press();
    // A message box would mean that the inputs were refused. Checking this first keeps a rejected
    // input from looking like a wrong description.
    QVERIFY(t.platform.boxes.isEmpty());
    QCOMPARE(Told(w.imCurve, QAccessible::Name), title);
    QCOMPARE(Told(w.imCurve, QAccessible::Description), description);
    QWidget *shapes = t.control(u"shapes"_s);
    // The flask is shown at the equivalence point and not at the end of the curve, so its content
    // is the flask's volume plus the equivalence volume: 25 + 25 = 50 ml in the first row.
    QCOMPARE(Told(shapes, QAccessible::Description), flask);
    // The result fields now hold the equivalence point.
    QCOMPARE(Told(w.edPH, QAccessible::Description), u"Value at the titration equivalence point"_s);

    // The unit changes the names, not what the curve shows.
    w.mOptionsMMol->trigger();
    // Volumes and pH do not depend on Mol or mMol, so the curve's description must come through
    // the switch unchanged while the amount's name follows the new unit.
    QCOMPARE(Told(w.imCurve, QAccessible::Description), description);
    QCOMPARE(Told(w.edTitQtyAcid, QAccessible::Name), u"Solution: acid amount, mMol"_s);
    QCOMPARE(Told(w.edTitQtyAcid, QAccessible::Description), u"Value at the titration equivalence point"_s);

    // A changed input resets the displays: no curve, no equivalence point;
    // the name is still what the graph's label says.
    t.type(w.edConc2, inputs[2]);
    // The field was given the very text it already held, and that still counts as a change. The
    // label is compared instead of a fixed text, so the picture and the visible title cannot drift
    // apart.
    QCOMPARE(Told(w.imCurve, QAccessible::Name), w.laTitration->text());
    QVERIFY(Told(w.imCurve, QAccessible::Description).isEmpty());
    QVERIFY(Told(w.edPH, QAccessible::Description).isEmpty());
    // Compares just the part after the first semicolon: "Holds 45 ml; red: acidic" would give
    // "red: acidic". With the titrant's share gone, the colour is that of the substance in the
    // flask, acid or base.
    QCOMPARE(Told(shapes, QAccessible::Description).section(u';', 1).trimmed(),
             baseByAcid ? u"blue: basic"_s : u"red: acidic"_s);
}

// The inputs stand in the order volume and concentration of the flask, then of the titrant. Rows
// with calculate false stop after typing, where the content is known but its pH is not.
void TestAccessibility::flaskDescribed_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<bool>("calculate");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    const QString f250 = u"mOptionsFlask250"_s;
    QTest::newRow("typed, no pH yet") << f250 << QStringList{u"25"_s, u"0.1"_s, u"20"_s, u"0.1"_s} << false
                                      << u"Flask, 250 ml"_s << u"Holds 45 ml; green: pH not yet known"_s;
    // 25 ml against 20 ml, both 0.1 M: 2.5 mmol of acid meet 2 mmol of base, so acid is left over
    // and the content is 45 ml. The row before types the same inputs but does not calculate, and
    // so stays green.
    QTest::newRow("acidic") << f250 << QStringList{u"25"_s, u"0.1"_s, u"20"_s, u"0.1"_s} << true << u"Flask, 250 ml"_s
                            << u"Holds 45 ml; red: acidic"_s;
    // 60 ml of base bring 6 mmol against 2.5 mmol of acid, so base is left over. The 85 ml still
    // fit the 100 ml flask.
    QTest::newRow("basic") << u"mOptionsFlask100"_s << QStringList{u"25"_s, u"0.1"_s, u"60"_s, u"0.1"_s} << true
                           << u"Flask, 100 ml"_s << u"Holds 85 ml; blue: basic"_s;
    QTest::newRow("neutral") << f250 << QStringList{u"20"_s, u"0.1"_s, u"20"_s, u"0.1"_s} << true << u"Flask, 250 ml"_s
                             << u"Holds 40 ml; magenta: neutral"_s;
    QTest::newRow("exactly full") << u"mOptionsFlask100"_s << QStringList{u"50"_s, u"0.1"_s, u"50"_s, u"0.1"_s} << true
                                  << u"Flask, 100 ml"_s << u"Holds 100 ml; magenta: neutral"_s;
    // One hundredth of a millilitre more than the row before. Exactly 100 ml counts as fitting and
    // 100.01 ml does not, so the limit itself belongs to the flask. The description gives the
    // volume that did not fit.
    QTest::newRow("a drop too much") << u"mOptionsFlask100"_s << QStringList{u"50"_s, u"0.1"_s, u"50.01"_s, u"0.1"_s}
                                     << false << u"Flask, 100 ml"_s
                                     << u"Too small for 100.01 ml of solution, shown empty"_s;
    QTest::newRow("larger flask") << u"mOptionsFlask750"_s << QStringList{u"300"_s, u"0.1"_s, u"200"_s, u"0.1"_s}
                                  << false << u"Flask, 750 ml"_s << u"Holds 500 ml; green: pH not yet known"_s;
}

void TestAccessibility::flaskDescribed()
{
    QFETCH(QString, size);
    QFETCH(QStringList, inputs);
    QFETCH(bool, calculate);
    QFETCH(QString, name);
    QFETCH(QString, description);
    TAccessWindow t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    // The size is chosen before the inputs, so that the content is held against the right flask
    // from the first field on.
    w.findChild<QAction *>(size)->trigger();
    t.typeAll(inputs[0], inputs[1], inputs[2], inputs[3]);
    if (calculate)
        t.press();
    QWidget *shapes = t.control(u"shapes"_s);
    QCOMPARE(Told(shapes, QAccessible::Name), name);
    QCOMPARE(Told(shapes, QAccessible::Description), description);
    // A new calculation empties the flask.
    w.mCalculationPH->trigger();
    // The window is already in the pH mode here; choosing the same mode again is enough to reset
    // the display.
    QCOMPARE(Told(shapes, QAccessible::Description), u"Empty"_s);
}

void TestAccessibility::runningFlaskTellsOnlyChanges()
{
    TAccessWindow t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    // 25 ml of 0.1 M HCl by 0.1 M NaOH, the equivalence typed: 250 ticks of 0.1 ml.
    w.mCalculationSimul->trigger();
    // With the equivalence volume typed, the hidden concentration follows from the inputs: 25 x
    // 0.1 / 25 = 0.1 M. The run is therefore the same every time, unlike one with a random
    // concentration.
    w.mOptionsSimulationUVol->trigger();
    t.type(w.edVol1, u"25"_s);
    t.type(w.edVol2, u"25"_s);
    t.type(w.edConc2, u"0.1"_s);
    w.btAction->click();
    QWidget *shapes = t.control(u"shapes"_s);
    // Read after the start, so that whatever the start itself changes is not counted among the
    // changes during the run.
    QString told = Told(shapes, QAccessible::Description);
    int changes = 0;
    int ticks = 0;
    // Calls the timer's handler directly instead of waiting for real time to pass. The bound of
    // 300 lies above the 250 ticks needed, so a run that fails to stop ends in a failed comparison
    // and not in an endless loop.
    for (; ticks < 300 && w.tiTitration->isActive(); ++ticks) {
        w.tiTitrationTimer();
        const QString now = Told(shapes, QAccessible::Description);
        // Counts the ticks after which the description differs from the one before, which is how
        // often a reader would have something new to say.
        changes += now != told ? 1 : 0;
        told = now;
    }
    QCOMPARE(ticks, 250);
    // About one change a millilitre (a drop), and a few for the colour:
    // not one every tick.
    QVERIFY2(changes >= 25 && changes <= 30, qPrintable(QString::number(changes)));
    QCOMPARE(told, u"Holds 50 ml; magenta: neutral"_s);
}

// A null text, written {}, leaves its field as it is; a simulation derives that quantity itself.
// An empty expected announcement means that none may be showing after the button is pressed and
// the run, if there is one, has ended.
void TestAccessibility::resultsAnnounced_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("option");
    QTest::addColumn<bool>("baseByAcid");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("announced");
    const QString pH = u"mCalculationPH"_s;
    const QString simulation = u"mCalculationSimul"_s;
    // 25 x 0.1 - 20 x 0.1 = 0.5 mmol of H ions remain, the 0.0005 Mol of the text. In 45 ml that
    // is 0.0111 M, so the pH is 1.95.
    QTest::newRow("pH, acidic") << pH << u"mOptionsSimulationRandom"_s << false
                                << QStringList{u"25"_s, u"0.1"_s, u"20"_s, u"0.1"_s}
                                << u"pH 1.95. All OH\u207B ions combine with H\u207A ions to give H\u2082O. There are "
                                   u"0.0005 Mol of H\u207A ions "
                                   u"left. The solution is acidic."_s;
    // Run in the other direction too: equal amounts of 2 mmol cancel out, and the text is the same
    // whichever substance is in the flask.
    QTest::newRow("pH, neutral") << pH << u"mOptionsSimulationRandom"_s << true
                                 << QStringList{u"20"_s, u"0.1"_s, u"20"_s, u"0.1"_s}
                                 << u"pH 7. All H\u207A ions combine with OH\u207B ions to give H\u2082O. There are "
                                    u"neither H\u207A, nor OH\u207B "
                                    u"ions left. The solution is neutral."_s;
    QTest::newRow("a data error: nothing")
        << pH << u"mOptionsSimulationRandom"_s << false << QStringList{u"25"_s, u""_s, u"20"_s, u"0.1"_s} << QString();
    // A run stops at the equivalence point and shows the concentration it hid.
    QTest::newRow("run, equivalence volume typed")
        << simulation << u"mOptionsSimulationUVol"_s << false << QStringList{u"25"_s, {}, u"25"_s, u"0.1"_s}
        << u"Equivalence point reached at 25 ml of titrant. Concentration of the solution in the flask: 0.1 M"_s;
    // The base is in the flask: 10 ml of 0.2 M acid hold 2 mmol, and 2 mmol in 20 ml of base make
    // the 0.1 M that is announced.
    QTest::newRow("run, base by acid")
        << simulation << u"mOptionsSimulationUVol"_s << true << QStringList{u"20"_s, {}, u"10"_s, u"0.2"_s}
        << u"Equivalence point reached at 10 ml of titrant. Concentration of the solution in the flask: 0.1 M"_s;
    // The user typed the concentration, so telling it at the end would reveal nothing; the
    // sentence stops after the titrant's volume, 25 x 0.1 / 0.1 = 25 ml.
    QTest::newRow("run, concentration typed: nothing hidden")
        << simulation << u"mOptionsSimulationUConc"_s << false << QStringList{u"25"_s, u"0.1"_s, {}, u"0.1"_s}
        << u"Equivalence point reached at 25 ml of titrant"_s;
    // The flask full ends a run with a message box, which the reader speaks.
    QTest::newRow("run, flask full: nothing") << simulation << u"mOptionsSimulationUVol"_s << false
                                              << QStringList{u"200"_s, {}, u"200"_s, u"0.1"_s} << QString();
}

void TestAccessibility::resultsAnnounced()
{
    QFETCH(QString, mode);
    QFETCH(QString, option);
    QFETCH(bool, baseByAcid);
    QFETCH(QStringList, inputs);
    QFETCH(QString, announced);
    TAccessWindow t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    t.choose(option, mode, baseByAcid);
    // In the same order as the row's inputs, as both are walked with one index.
    TEdit *fields[] = {w.edVol1, w.edConc1, w.edVol2, w.edConc2};
    for (int i = 0; i < 4; ++i)
        if (!inputs[i].isNull())
            t.type(fields[i], inputs[i]);
    // The announcement must not exist yet, so that one found after the button is pressed surely
    // comes from this result.
    QVERIFY(!w.findChild<QWidget *>(u"announcement"_s));
    t.press();
    // Drives a run to its end. After a pH calculation the timer is not active and the loop is
    // skipped. At 0.1 ml a tick, 3000 ticks allow 300 ml, more than any row needs: the full flask
    // comes after some 50 ml, on top of the 200 ml it starts with.
    for (int ticks = 0; ticks < 3000 && w.tiTitration->isActive(); ++ticks)
        w.tiTitrationTimer();
    QWidget *announcement = w.findChild<QWidget *>(u"announcement"_s);
    // Either state will do for silence: a widget that was not made, or one that is hidden.
    if (announced.isEmpty()) {
        QVERIFY(!announcement || announcement->isHidden());
        return;
    }
    QVERIFY(announcement);
    // A notification that appears is what Orca speaks; it draws nothing.
    QAccessibleInterface *iface = Interface(announcement);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Notification);
    QCOMPARE(iface->text(QAccessible::Name), announced);
    QVERIFY(announcement->isVisible());
    // Visible and of zero size at once: it has to be shown for a reader to be told of it, yet must
    // not cover or shift anything in the window.
    QVERIFY(announcement->geometry().isEmpty());
    // Without a focus policy it cannot be reached by Tab or click, so speaking a result leaves
    // keyboard use as it was.
    QCOMPARE(announcement->focusPolicy(), Qt::NoFocus);
    // The focus stays where the design puts it.
    QCOMPARE(QApplication::focusWidget(), w.edVol1);
    QSet<QObject *> reached;
    // Existing is not enough; the announcement must also be met when walking down from the window,
    // or a reader could not find it.
    Collect(Interface(&w), reached);
    QVERIFY(reached.contains(announcement));

    // Gone with the results when an input changes; said again, it appears again.
    t.type(w.edVol1, u"30"_s);
    QVERIFY(announcement->isHidden());
    // Done for pH alone, since one press brings its result at once, while a simulation would need
    // another full run.
    if (mode == u"mCalculationPH"_s) {
        // The first volume goes back in, so the result and its text are the same as before. The
        // widget must become visible again although its text has not changed.
        t.type(w.edVol1, inputs[0]);
        t.press();
        QVERIFY(announcement->isVisible());
        QCOMPARE(iface->text(QAccessible::Name), announced);
    }
}

// Scales above and below 1 are included because the order must not depend on how the client area
// is displayed.
void TestAccessibility::treeFollowsReadingOrder_data()
{
    QTest::addColumn<bool>("baseByAcid");
    QTest::addColumn<double>("scale");
    QTest::newRow("acid by base") << false << 1.0;
    QTest::newRow("base by acid") << true << 1.0;
    QTest::newRow("scaled") << false << 1.5;
    QTest::newRow("scaled, base by acid") << true << 0.75;
}

void TestAccessibility::treeFollowsReadingOrder()
{
    QFETCH(bool, baseByAcid);
    QFETCH(double, scale);
    TAccessWindow t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    if (baseByAcid)
        w.mOptionsTitrationBA->trigger();
    // The direction and the scale are both set before the tree is read, so the order is that of
    // the finished window.
    w.Scaler().SetScale(scale);
    QWidget *client = ClientArea(w);
    const QList<QObject *> order = TreeOrder(client);
    QAccessibleInterface *clientIface = Interface(client);
    // Every child once, each knowing its place and its parent.
    QCOMPARE(QSet<QObject *>(order.begin(), order.end()).size(), order.size());
    // Checks the way up as well as the way down: the parent's index for the child must equal the
    // position it was fetched from, and the child must name the same client interface as its
    // parent. A reader stepping to the next sibling depends on both.
    for (int i = 0; i < order.size(); ++i) {
        QAccessibleInterface *child = Interface(order[i]);
        QVERIFY(child);
        QCOMPARE(clientIface->indexOfChild(child), i);
        QCOMPARE(child->parent(), clientIface);
    }
    // Gives an object's place among the client's children, or -1 if it is not one of them.
    auto at = [&order](QObject *object) { return order.indexOf(object); };
    // The tab order first: each tab stop after the one before it.
    QList<QWidget *> tabStops;
    // Starts with edVol1 itself and follows Qt's focus chain, keeping the client's direct children
    // that Tab can reach. The chain is a ring, so the loop relies on there being at least five;
    // the fifth must be the button.
    for (QWidget *each = w.edVol1; tabStops.size() < 5; each = each->nextInFocusChain())
        if (each->focusPolicy() & Qt::TabFocus && each->parentWidget() == client)
            tabStops << each;
    QCOMPARE(tabStops.last(), static_cast<QWidget *>(w.btAction));
    for (int i = 1; i < tabStops.size(); ++i)
        QVERIFY2(at(tabStops[i - 1]) < at(tabStops[i]), qPrintable(tabStops[i]->objectName()));
    // Each list with its column's heading, before the column's fields.
    QCOMPARE(at(w.cobAcids), at(w.laAcid) + 1);
    // The difference of exactly 1 means that nothing is read between a heading and its list.
    QCOMPARE(at(w.cobBases), at(w.laBase) + 1);
    // Base by acid puts the bases in the flask's column, so their list has to come before edVol1
    // and the acids' list before edVol2.
    QCOMPARE(at(baseByAcid ? w.cobBases : w.cobAcids) < at(w.edVol1), true);
    QCOMPARE(at(baseByAcid ? w.cobAcids : w.cobBases) < at(w.edVol2), true);
    QVERIFY(at(w.edVol1) > at(w.imTitration));
    // Then the results, top to bottom and left to right on a row, after the button.
    QList<QWidget *> results = {w.edDetails};
    // The explanation field is sorted in with the numeric results, so its place in the reading
    // order is checked by its position on screen as well.
    for (const TfTitration::TLabelledField &each : w.ResultFields())
        results << each.Field;
    // The expected order is taken from where the fields stand, not from another list, so moving a
    // field in the layout changes what the test asks for.
    std::sort(results.begin(), results.end(), [](const QWidget *a, const QWidget *b) {
        // Fields of one row stand a pixel or two apart.
        if (std::abs(a->y() - b->y()) > 5)
            return a->y() < b->y();
        // Reached for fields of one row, at most five pixels apart in height. The comparison is a
        // proper ordering as long as separate rows are further apart than that.
        return a->x() < b->x();
    });
    QVERIFY(at(results.first()) > at(w.btAction));
    for (int i = 1; i < results.size(); ++i)
        QVERIFY2(at(results[i - 1]) < at(results[i]), qPrintable(results[i]->objectName()));
    // A field comes after its label; the curve after its title, after the results.
    for (const TfTitration::TLabelledField &each : w.ResultFields())
        QCOMPARE(at(each.Label) + 1, at(each.Field));
    QVERIFY(at(w.imCurve) > at(results.last()));
    // The title comes directly before the picture it describes, just as each result's label does
    // before its field.
    QCOMPARE(at(w.laTitration) + 1, at(w.imCurve));
}

void TestAccessibility::clientAreaOnceInTheTree_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("plain") << 1.0;
    QTest::newRow("scaled") << 1.5;
    QTest::newRow("scaled down") << 0.5;
}

// Showing the client area at another scale must not add a second path to it; a reader would then
// go through every control twice.
void TestAccessibility::clientAreaOnceInTheTree()
{
    QFETCH(double, scale);
    TAccessWindow t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    w.Scaler().SetScale(scale);
    // Lets events pending after the change of scale be handled, so that the tree is counted in its
    // settled state.
    QApplication::processEvents();
    QWidget *client = ClientArea(w);
    QHash<QObject *, int> met;
    // Starts at the application, whose children are its top-level windows. A client area that also
    // turned up beside the window would be missed by a walk from the window itself.
    Count(Interface(qApp), met);
    QCOMPARE(met.value(client), 1);
    QCOMPARE(met.value(w.btAction), 1);
    QCOMPARE(met.value(&w), 1);
    // And it is inside the window, its parent leading back up.
    QAccessibleInterface *iface = Interface(client);
    QAccessibleInterface *up = iface;
    // Climbs until it meets the window or runs out of parents. In the latter case up is null and
    // the check below fails.
    while (up && up->object() != &w)
        up = up->parent();
    QVERIFY(up);
}

// Given bare controls and a state, with no window of the program, it names
// the controls from the state, and the client area's children for a screen
// reader follow its reading order.
void TestAccessibility::standsApartFromTheWindow_data()
{
    QTest::addColumn<bool>("baseByAcid");
    QTest::addColumn<bool>("atEquivalence");
    QTest::newRow("acid by base, the values at the equivalence point") << false << true;
    QTest::newRow("base by acid, no equivalence point") << true << false;
}

// Builds TAccessibility's inputs from plain Qt widgets and a constant state, which shows that it
// needs nothing from TfTitration.
void TestAccessibility::standsApartFromTheWindow()
{
    QFETCH(bool, baseByAcid);
    QFETCH(bool, atEquivalence);
    QMainWindow window;
    auto *client = new QWidget;
    client->setObjectName(u"client"_s);
    // The window takes ownership of the client, and the widgets made below are the client's
    // children, so all of them go with the window.
    window.setCentralWidget(client);
    auto label = [client](const QString &text) { return new QLabel(text, client); };
    auto field = [client] { return new QLineEdit(client); };
    // The empty braces set every pointer to null until it is filled in below.
    TAccessibility::TControls c{};
    c.Client = client;
    c.Title = label(u"Titration"_s);
    c.SetUpPicture = new QWidget(client);
    c.Flask = new QWidget(client);
    c.AcidHeading = label(u"Acid:"_s);
    c.Acids = new QComboBox(client);
    c.BaseHeading = label(u"Base:"_s);
    c.Bases = new QComboBox(client);
    // Each input with its label and unit, as the layout has them.
    auto input = [&label, &field](QLabel *&caption, QLineEdit *&edit, QLabel *&unit, bool volume) {
        // The parameters are references to the pointers in c, so these assignments fill the
        // structure itself.
        caption = label(volume ? u"Volume"_s : u"Concentration"_s);
        edit = field();
        unit = label(volume ? u"ml"_s : u"M"_s);
    };
    input(c.Vol1Label, c.Vol1, c.Vol1Unit, true);
    input(c.Conc1Label, c.Conc1, c.Conc1Unit, false);
    input(c.Vol2Label, c.Vol2, c.Vol2Unit, true);
    input(c.Conc2Label, c.Conc2, c.Conc2Unit, false);
    c.Action = new QPushButton(client);
    c.SolutionHeading = label(u"Solution:"_s);
    c.Details = new QPlainTextEdit(client);
    // Every result gets the same caption, so the checks below look at the results' descriptions
    // and places, not at their names.
    for (TAccessibility::TResultField &each : c.Results)
        each = {field(), label(u"Acid volume"_s), label(u"ml"_s)};
    // These three point to fields already in Results and are not further widgets. Being set after
    // the loop matters: before it the entries are still null.
    c.ConcH = c.Results[7].Field;
    c.PH = c.Results[9].Field;
    c.POH = c.Results[10].Field;
    c.EndPoint = label(u"Values at titration equilibrium point."_s);
    c.CurveTitle = label(QString());
    c.Curve = new QWidget(client);
    const TAccessibility::TState state{.Calculation = texts::kCurve,
                                       .Titration = baseByAcid ? texts::kBA : texts::kAB,
                                       .AtEquivalence = atEquivalence,
                                       .FlaskVol = 250};
    // The first function hands over the state whenever it is asked for. The second may alter a
    // list's description; the added " (list)" proves that the text passes through it. The state is
    // captured by reference and declared earlier, so it outlives this object.
    TAccessibility a(&window, c,
                     {[&state] { return state; },
                      [](QComboBox *, const QString &description) { return description + u" (list)"_s; }});
    window.show();
    a.UpdateNames();
    QCOMPARE(Told(c.Vol1, QAccessible::Name), baseByAcid ? u"Base volume, ml"_s : u"Acid volume, ml"_s);
    QCOMPARE(Told(c.Conc2, QAccessible::Description), u"Titrant in the burette"_s);
    // The ending comes from the function given above, so this line checks the choice by direction
    // and the use of that function together.
    QCOMPARE(Told(c.Acids, QAccessible::Description),
             baseByAcid ? u"In the burette (list)"_s : u"In the flask (list)"_s);
    // The same field tells of the equivalence point or tells nothing, depending on the state's
    // flag alone; no curve was computed here.
    QCOMPARE(Told(c.Results[0].Field, QAccessible::Description),
             atEquivalence ? u"Value at the titration equivalence point"_s : QString());
    QCOMPARE(Told(c.Action, QAccessible::Description), u"Computes and draws the titration curve"_s);
    QCOMPARE(Told(c.Flask, QAccessible::Name), u"Flask, 250 ml"_s);

    const QList<QWidget *> order = a.ReadingOrder();
    // Position 3, counted from 0, holds the heading of the substance in the flask, so it is the
    // first place where the two directions differ.
    QCOMPARE(order.at(3), baseByAcid ? static_cast<QWidget *>(c.BaseHeading) : c.AcidHeading);
    QCOMPARE(order.last(), c.Curve);
    QAccessibleInterface *area = Interface(client);
    QVERIFY(area);
    // The count must match before the children are compared one by one: a surplus child would go
    // unnoticed in the loop, and a missing one would give a null interface.
    QCOMPARE(area->childCount(), order.size());
    for (int i = 0; i < order.size(); ++i)
        QCOMPARE(area->child(i)->object(), order[i]);
}

// Makes the QApplication that widgets need and runs the slots of the class. The include after it
// brings in the code moc generates, needed because the Q_OBJECT class is defined in a source file
// and not in a header.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
