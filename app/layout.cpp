#include "app/classtasks.h"
#include "app/editfield.h"
#include "app/image.h"
#include "app/plotview.h"
#include "app/shapes.h"
#include "app/tftitration.h"
#include "chemistry/weakpartners.h"
#include "common/colour.h"
#include "common/geometry.h"
#include "common/language.h"
#include "common/texts.h"
#include "common/viewscale.h"
#include "simulation/speed.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace {

using namespace geometry;

constexpr int kTitleFontHeight = 20;
constexpr int kListItemHeight = 23;

const QStringList kAcidFormulas = {u"HCl"_s, u"HBr"_s, u"HI"_s, u"H2SO4"_s, u"HNO3"_s, u"HClO4"_s, u"H2SeO4"_s};
const QStringList kBaseFormulas = {u"NaOH"_s,    u"KOH"_s,     u"LiOH"_s,    u"CsOH"_s,   u"RbOH"_s,
                                   u"Ca(OH)2"_s, u"Mg(OH)2"_s, u"Ba(OH)2"_s, u"Sr(OH)2"_s};

// Each label's designed caption, by its object name.
struct TCaptionRow
{
    const char *Name;
    const char *Text;
};
constexpr TCaptionRow kCaptions[] = {
    {"laAcid", QT_TRANSLATE_NOOP("TfTitration", "Acid:")},
    {"laVol1", QT_TRANSLATE_NOOP("TfTitration", "Volume")},
    {"laConc1", QT_TRANSLATE_NOOP("TfTitration", "Concentration")},
    {"laUVol1", QT_TRANSLATE_NOOP("TfTitration", "ml")},
    {"laUConc1", QT_TRANSLATE_NOOP("TfTitration", "M")},
    {"laBase", QT_TRANSLATE_NOOP("TfTitration", "Base:")},
    {"laVol2", QT_TRANSLATE_NOOP("TfTitration", "Volume")},
    {"laConc2", QT_TRANSLATE_NOOP("TfTitration", "Concentration")},
    {"laUVol2", QT_TRANSLATE_NOOP("TfTitration", "ml")},
    {"laUConc2", QT_TRANSLATE_NOOP("TfTitration", "M")},
    {"Label1", QT_TRANSLATE_NOOP("TfTitration", "Solution:")},
    {"laTitVolTotal", QT_TRANSLATE_NOOP("TfTitration", "Total volume")},
    {"laTitUVolTotal", QT_TRANSLATE_NOOP("TfTitration", "ml")},
    {"laTitVolAcid", QT_TRANSLATE_NOOP("TfTitration", "Acid volume")},
    {"laTitUVolAcid", QT_TRANSLATE_NOOP("TfTitration", "ml")},
    {"laTitVolBase", QT_TRANSLATE_NOOP("TfTitration", "Base volume")},
    {"laTitUVolBase", QT_TRANSLATE_NOOP("TfTitration", "ml")},
    {"laTitConcH", QT_TRANSLATE_NOOP("TfTitration", "H+ concentration")},
    {"laTitUConcH", QT_TRANSLATE_NOOP("TfTitration", "Mol/L")},
    {"laTitConcOH", QT_TRANSLATE_NOOP("TfTitration", "OH- concentration")},
    {"laTitUConcOH", QT_TRANSLATE_NOOP("TfTitration", "Mol/L")},
    {"laPH", QT_TRANSLATE_NOOP("TfTitration", "Solution pH")},
    {"laTitQtyAcid", QT_TRANSLATE_NOOP("TfTitration", "Acid amount")},
    {"laTitUQtyAcid", QT_TRANSLATE_NOOP("TfTitration", "Mol")},
    {"laTitQtyBase", QT_TRANSLATE_NOOP("TfTitration", "Base amount")},
    {"laTitUQtyBase", QT_TRANSLATE_NOOP("TfTitration", "Mol")},
    {"laTitQtyH", QT_TRANSLATE_NOOP("TfTitration", "Total H+ amount")},
    {"laTitUQtyH", QT_TRANSLATE_NOOP("TfTitration", "Mol")},
    {"laTitQtyOH", QT_TRANSLATE_NOOP("TfTitration", "Total OH- amount")},
    {"laTitUQtyOH", QT_TRANSLATE_NOOP("TfTitration", "Mol")},
    {"laPOH", QT_TRANSLATE_NOOP("TfTitration", "Solution pOH")},
};

QString ReplaceFirst(QString text, QChar what, QChar with)
{
    const qsizetype at = text.indexOf(what);
    if (at >= 0)
        text[at] = with;
    return text;
}

} // namespace

QStringList SetupFormulas(bool acids)
{
    QStringList formulas = acids ? kAcidFormulas : kBaseFormulas;
    for (const chemistry::TWeakPartner &partner : acids ? chemistry::WeakAcids() : chemistry::WeakBases())
        formulas << QString::fromUtf16(partner.Formula);
    return formulas;
}

namespace {

QFont WindowFont()
{
    QFont font;
    font.setFamilies(texts::kFontFamilies);
    font.setPixelSize(texts::kFontPixelSize);
    return font;
}

} // namespace

void FitLabel(QLabel *label)
{
    const int needed = label->sizeHint().width();
    if (needed > label->width())
        label->resize(needed, label->height());
}

void SetCaption(QLabel *label, const QString &caption)
{
    label->setText(caption);
    FitLabel(label);
}
void TfTitration::BuildLayout()
{
    ShowClassInTitle();
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(WindowFont());

    auto *client = new QWidget(this);
    client->setObjectName(u"client"_s);
    client->setFixedSize(kClientSize);
    setCentralWidget(client);

    auto label = [client](QLabel *&field, const char *name, int left, int top, int width, int height,
                          const QString &text) {
        field = new QLabel(text, client);
        field->setObjectName(QLatin1String(name));
        field->setGeometry(left, top, width, height);
        field->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        return field;
    };
    auto styled = [](QLabel *field, bool underline, bool bold) {
        QFont font = field->font();
        font.setUnderline(underline);
        font.setBold(bold);
        field->setFont(font);
        FitLabel(field);
    };
    auto edit = [client](TEdit *&field, const char *name, int left, int top, bool input) {
        field = new TEdit(client);
        field->setObjectName(QLatin1String(name));
        field->setGeometry(left, top, 86, 31);
        field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (!input) {
            field->setReadOnly(true);
            // A click selects without taking the focus from an input field,
            // whose editing done would clear the results.
            field->setFocusPolicy(Qt::NoFocus);
        }
    };
    auto list = [client](QComboBox *&field, const char *name, int left, const QStringList &items) {
        field = new QComboBox(client);
        field->setObjectName(QLatin1String(name));
        field->setGeometry(left, kListTop, 114, 29);
        field->setEditable(false);
        field->addItems(items);
        field->setCurrentIndex(0);
        field->setFocusPolicy(Qt::ClickFocus);
        field->setStyleSheet(
            QStringLiteral("QComboBox QAbstractItemView::item { min-height: %1px; }").arg(kListItemHeight));
    };

    stTitle = new QLabel(tr("Titration calculation: Strong acid by strong base."), client);
    stTitle->setObjectName(u"stTitle"_s);
    stTitle->setGeometry(10, 10, 601, 30);
    QFont titleFont = stTitle->font();
    titleFont.setPixelSize(kTitleFontHeight);
    titleFont.setBold(true);
    stTitle->setFont(titleFont);

    imTitration = new TImage(client);
    imTitration->setObjectName(u"imTitration"_s);
    imTitration->setGeometry(kPictureLeft, kPictureTop, kPictureWidth, kPictureHeight);
    imTitration->SetCentred(true);
    imTitration->SetPictureSize(QSize(kPictureWidth, kPictureHeight));

    label(laAcid, "laAcid", kLeftLabel, kLabelTop, 37, 23, Caption(u"laAcid"_s));
    label(laVol1, "laVol1", 392, 99, 58, 23, Caption(u"laVol1"_s));
    label(laConc1, "laConc1", 392, 138, 109, 23, Caption(u"laConc1"_s));
    edit(edVol1, "edVol1", 536, 95, true);
    edit(edConc1, "edConc1", 536, 134, true);
    label(laUVol1, "laUVol1", 631, 99, 19, 23, Caption(u"laUVol1"_s));
    label(laUConc1, "laUConc1", 631, 138, 15, 23, Caption(u"laUConc1"_s));
    label(laBase, "laBase", kRightLabel, kLabelTop, 39, 23, Caption(u"laBase"_s));
    label(laVol2, "laVol2", 731, 99, 58, 23, Caption(u"laVol2"_s));
    label(laConc2, "laConc2", 731, 139, 109, 23, Caption(u"laConc2"_s));
    edit(edVol2, "edVol2", 884, 95, true);
    edit(edConc2, "edConc2", 884, 135, true);
    label(laUVol2, "laUVol2", 979, 99, 19, 23, Caption(u"laUVol2"_s));
    label(laUConc2, "laUConc2", 979, 139, 15, 23, Caption(u"laUConc2"_s));
    label(Label1, "Label1", 392, 216, 67, 23, Caption(u"Label1"_s));
    label(laTitVolTotal, "laTitVolTotal", 392, 295, 97, 23, Caption(u"laTitVolTotal"_s));
    edit(edTitVolTotal, "edTitVolTotal", 536, 291, false);
    label(laTitUVolTotal, "laTitUVolTotal", 631, 295, 19, 23, Caption(u"laTitUVolTotal"_s));
    label(laTitVolAcid, "laTitVolAcid", 392, 256, 94, 23, Caption(u"laTitVolAcid"_s));
    edit(edTitVolAcid, "edTitVolAcid", 536, 252, false);
    label(laTitUVolAcid, "laTitUVolAcid", 631, 256, 19, 23, Caption(u"laTitUVolAcid"_s));
    label(laTitVolBase, "laTitVolBase", 731, 257, 96, 23, Caption(u"laTitVolBase"_s));
    edit(edTitVolBase, "edTitVolBase", 884, 253, false);
    label(laTitUVolBase, "laTitUVolBase", 979, 257, 19, 23, Caption(u"laTitUVolBase"_s));
    label(laTitConcH, "laTitConcH", 392, 504, 135, 23, Caption(u"laTitConcH"_s));
    edit(edTitConcH, "edTitConcH", 536, 500, false);
    label(laTitUConcH, "laTitUConcH", 631, 504, 44, 23, Caption(u"laTitUConcH"_s));
    label(laTitConcOH, "laTitConcOH", 731, 504, 143, 23, Caption(u"laTitConcOH"_s));
    edit(edTitConcOH, "edTitConcOH", 884, 500, false);
    label(laTitUConcOH, "laTitUConcOH", 979, 504, 44, 23, Caption(u"laTitUConcOH"_s));
    label(laPH, "laPH", 392, 543, 90, 23, Caption(u"laPH"_s));
    edit(edPH, "edPH", 536, 539, false);
    list(cobAcids, "cobAcids", kLeftList, kAcidFormulas);
    list(cobBases, "cobBases", kRightList, kBaseFormulas);
    AddWeakPartners(cobAcids, true);
    AddWeakPartners(cobBases, false);

    btAction = new QPushButton(texts::ActionCaption(texts::kPH), client);
    btAction->setObjectName(u"btAction"_s);
    btAction->setGeometry(831, 689, 137, 31);
    btAction->setFocusPolicy(Qt::StrongFocus);

    label(laTitQtyAcid, "laTitQtyAcid", 392, 336, 98, 23, Caption(u"laTitQtyAcid"_s));
    edit(edTitQtyAcid, "edTitQtyAcid", 536, 332, false);
    label(laTitUQtyAcid, "laTitUQtyAcid", 631, 336, 29, 23, Caption(u"laTitUQtyAcid"_s));
    label(laTitQtyBase, "laTitQtyBase", 731, 337, 100, 23, Caption(u"laTitQtyBase"_s));
    edit(edTitQtyBase, "edTitQtyBase", 884, 333, false);
    label(laTitUQtyBase, "laTitUQtyBase", 979, 337, 29, 23, Caption(u"laTitUQtyBase"_s));
    label(laTitQtyH, "laTitQtyH", 392, 376, 130, 23, Caption(u"laTitQtyH"_s));
    edit(edTitQtyH, "edTitQtyH", 536, 371, false);
    label(laTitUQtyH, "laTitUQtyH", 631, 375, 29, 23, Caption(u"laTitUQtyH"_s));
    label(laTitQtyOH, "laTitQtyOH", 731, 376, 138, 23, Caption(u"laTitQtyOH"_s));
    edit(edTitQtyOH, "edTitQtyOH", 884, 372, false);
    label(laTitUQtyOH, "laTitUQtyOH", 979, 376, 29, 23, Caption(u"laTitUQtyOH"_s));
    label(laPOH, "laPOH", 731, 543, 103, 23, Caption(u"laPOH"_s));
    edit(edPOH, "edPOH", 884, 539, false);

    edDetails = new QPlainTextEdit(client);
    edDetails->setObjectName(u"edDetails"_s);
    edDetails->setGeometry(392, 432, 578, 60);
    edDetails->setReadOnly(true);
    edDetails->setFocusPolicy(Qt::NoFocus);
    edDetails->setTabChangesFocus(true);
    edDetails->setLineWrapMode(QPlainTextEdit::NoWrap);

    imCurve = new TImage(client);
    imCurve->setObjectName(u"imCurve"_s);
    imCurve->setGeometry(kCurveLeft, kCurveTop, kCurveWidth, kCurveHeight);

    label(laTitration, "laTitration", kCurveLeft, kLabelTop, 70, 23, tr("Titration"));
    styled(laTitration, false, true);
    label(laEndPoint, "laEndPoint", 392, 584, 275, 23, EquivalenceValuesHeading());
    styled(laEndPoint, true, false);
    styled(laAcid, true, false);
    styled(laBase, true, false);
    styled(Label1, true, false);

    // Shapes lie above the set-up picture; the drop first, the flask rows later.
    m_shapes = new TShapeLayer(client);
    m_shapes->setObjectName(u"shapes"_s);
    m_shapes->setGeometry(kPictureLeft, kPictureTop, kPictureWidth, kPictureHeight);
    m_shapes->raise();
    shDrop = m_shapes->AddShape(u"shDrop"_s);
    shDrop->SetKind(TShape::TKind::Circle);
    shDrop->SetBounds(kDropLeft, kDropFirstTop, kDropSize, kDropSize);
    shDrop->SetPenColour(colour::kBlue);
    shDrop->SetBrushColour(colour::kBlue);

    tiTitration = new QTimer(this);
    tiTitration->setObjectName(u"tiTitration"_s);
    tiTitration->setInterval(simulation::kTickMilliseconds);

    for (QLabel *each : client->findChildren<QLabel *>())
        FitLabel(each);

    setTabOrder(edVol1, edConc1);
    setTabOrder(edConc1, edVol2);
    setTabOrder(edVol2, edConc2);
    setTabOrder(edConc2, btAction);
}

QString TfTitration::Caption(const QString &name) const
{
    // The amounts' unit: the designed one until another is chosen.
    const bool amount =
        name == u"laTitUQtyAcid"_s || name == u"laTitUQtyBase"_s || name == u"laTitUQtyH"_s || name == u"laTitUQtyOH"_s;
    if (m_amountUnit && amount)
        return *m_amountUnit;
    if (m_amountUnit && (name == u"laTitUConcH"_s || name == u"laTitUConcOH"_s))
        return *m_amountUnit + u"/L"_s;
    if (name == u"laVol2"_s && m_equivalenceVolumeAsked)
        return tr("Equ. pt. volome");
    const auto row = std::find_if(std::begin(kCaptions), std::end(kCaptions),
                                  [&name](const TCaptionRow &each) { return name == QLatin1String(each.Name); });
    if (row == std::end(kCaptions))
        return {};
    const QString text = tr(row->Text);
    // Raised charges once the window is created.
    if (m_raisedSigns && (name == u"laTitQtyH"_s || name == u"laTitConcH"_s))
        return ReplaceFirst(text, u'+', QChar(0x207A));
    if (m_raisedSigns && (name == u"laTitQtyOH"_s || name == u"laTitConcOH"_s))
        return ReplaceFirst(text, u'-', QChar(0x207B));
    return text;
}

QString TfTitration::Caption(const QLabel *label) const
{
    return label ? Caption(label->objectName()) : QString();
}

std::array<TfTitration::TLabelledField, 11> TfTitration::ResultFields() const
{
    return {{{edTitVolAcid, laTitVolAcid, laTitUVolAcid},
             {edTitVolBase, laTitVolBase, laTitUVolBase},
             {edTitVolTotal, laTitVolTotal, laTitUVolTotal},
             {edTitQtyAcid, laTitQtyAcid, laTitUQtyAcid},
             {edTitQtyBase, laTitQtyBase, laTitUQtyBase},
             {edTitQtyH, laTitQtyH, laTitUQtyH},
             {edTitQtyOH, laTitQtyOH, laTitUQtyOH},
             {edTitConcH, laTitConcH, laTitUConcH},
             {edTitConcOH, laTitConcOH, laTitUConcOH},
             {edPH, laPH, nullptr},
             {edPOH, laPOH, nullptr}}};
}

void TfTitration::BuildMenu()
{
    mMenu = menuBar();
    mMenu->setObjectName(u"mMenu"_s);
    auto submenu = [this](QMenu *parentMenu, const char *name, const QString &caption) {
        QMenu *menu = parentMenu ? parentMenu->addMenu(caption) : mMenu->addMenu(caption);
        menu->setObjectName(QLatin1String(name));
        return menu;
    };
    auto item = [](QMenu *menu, const char *name, const QString &caption, bool markable, bool marked) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        action->setCheckable(markable);
        action->setChecked(marked);
        return action;
    };
    mCalculation = submenu(nullptr, "mCalculation", tr("Calculation"));
    mCalculationPH = item(mCalculation, "mCalculationPH", tr("pH calculation"), false, false);
    mCalculationCurve = item(mCalculation, "mCalculationCurve", tr("Titration curve"), false, false);
    mCalculationSimul = item(mCalculation, "mCalculationSimul", tr("Titration simulation"), false, false);
    mCalculationExit = item(mCalculation, "mCalculationExit", tr("Exit"), false, false);
    mOptions = submenu(nullptr, "mOptions", tr("Options"));
    mOptionsTitration = submenu(mOptions, "mOptionsTitration", tr("Titration"));
    mOptionsTitrationAB = item(mOptionsTitration, "mOptionsTitrationAB", tr("Strong acid by strong base"), true, true);
    mOptionsTitrationBA = item(mOptionsTitration, "mOptionsTitrationBA", tr("Strong base by strong acid"), true, false);
    mOptionsSimulation = submenu(mOptions, "mOptionsSimulation", tr("Simulation"));
    mOptionsSimulationUConc =
        item(mOptionsSimulation, "mOptionsSimulationUConc", tr("Concentration (user input)"), true, false);
    mOptionsSimulationUVol =
        item(mOptionsSimulation, "mOptionsSimulationUVol", tr("Equ. pt. volume (user input)"), true, false);
    mOptionsSimulationRandom =
        item(mOptionsSimulation, "mOptionsSimulationRandom", tr("Random concentration"), true, true);
    mOptionsSimulation->addSeparator();
    mOptionsSimulationExercise =
        item(mOptionsSimulation, "mOptionsSimulationExercise", tr("Exercise: find the concentration"), true, false);
    mOptionsSimulationPHMeter = item(mOptionsSimulation, "mOptionsSimulationPHMeter", tr("pH meter"), true, true);
    mOptionsSimulationPHMeter->setEnabled(false);
    mOptionsFlask = submenu(mOptions, "mOptionsFlask", tr("Flask content"));
    mOptionsFlask100 = item(mOptionsFlask, "mOptionsFlask100", tr("100 ml"), true, false);
    mOptionsFlask250 = item(mOptionsFlask, "mOptionsFlask250", tr("250 ml"), true, true);
    mOptionsFlask500 = item(mOptionsFlask, "mOptionsFlask500", tr("500 ml"), true, false);
    mOptionsFlask750 = item(mOptionsFlask, "mOptionsFlask750", tr("750 ml"), true, false);
    mOptionsMMol = item(mOptions, "mOptionsMMol", tr("Amounts in mMol"), true, false);
    mHelp = submenu(nullptr, "mHelp", tr("Help"));
    mHelpHelp = item(mHelp, "mHelpHelp", tr("Help"), false, false);
    mHelpAbout = item(mHelp, "mHelpAbout", tr("About"), false, false);

    // The client area and the menu bar above it; smaller only down to half the scale.
    resize(kClientSize + QSize(0, mMenu->sizeHint().height()));
    setMinimumSize(viewscale::ScaledSize(kClientSize, viewscale::kMinScale) + QSize(0, mMenu->sizeHint().height()));
    move(kWindowLeft, kWindowTop);
}
