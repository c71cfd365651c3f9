#include "app/tftitration.h"

#include "app/editfield.h"
#include "app/imagebox.h"
#include "app/platform.h"
#include "app/shapes.h"
#include "chemistry/numconv.h"
#include "common/colour.h"
#include "common/errors.h"
#include "common/texts.h"
#include "curve/plot.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <chrono>

using namespace Qt::StringLiterals;

namespace {

using namespace geometry;

constexpr int kFontHeight = 17;
constexpr int kTitleFontHeight = 20;
constexpr int kTimerInterval = 100;
constexpr int kListItemHeight = 23;

// Label and list columns: the flask's substance stands left, the titrant right.
constexpr int kLeftLabel = 392;
constexpr int kLeftList = 536;
constexpr int kRightLabel = 731;
constexpr int kRightList = 884;
constexpr int kLabelTop = 57;
constexpr int kListTop = 54;

const QStringList kAcidFormulas = {u"HCl"_s, u"HBr"_s, u"HI"_s, u"H2SO4"_s, u"HNO3"_s, u"HClO4"_s, u"H2SeO4"_s};
const QStringList kBaseFormulas = {u"NaOH"_s,    u"KOH"_s,     u"LiOH"_s,    u"CsOH"_s,   u"RbOH"_s,
                                   u"Ca(OH)2"_s, u"Mg(OH)2"_s, u"Ba(OH)2"_s, u"Sr(OH)2"_s};

QFont WindowFont()
{
    QFont font;
    // Arial-like metrics: the label widths were laid out for such a face.
    font.setFamilies({u"Liberation Sans"_s, u"Arial"_s, u"Sans Serif"_s});
    font.setPixelSize(kFontHeight);
    return font;
}

QString ReplaceFirst(QString text, QChar what, QChar with)
{
    const qsizetype at = text.indexOf(what);
    if (at >= 0)
        text[at] = with;
    return text;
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

QString SubscriptFormula(const QString &formula)
{
    QString result;
    result.reserve(formula.size());
    for (const QChar c : formula) {
        if (c >= u'0' && c <= u'9')
            result += QChar(char16_t(0x2080 + (c.unicode() - u'0')));
        else
            result += c;
    }
    return result;
}

TfTitration::TfTitration(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(u"fTitration"_s);
    BuildLayout();
    BuildMenu();
    ConnectEvents();
    FormCreate();
}

TfTitration::~TfTitration() = default;

void TfTitration::BuildLayout()
{
    setWindowTitle(u"Acid-base titrations"_s);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(WindowFont());

    auto *client = new QWidget(this);
    client->setObjectName(u"client"_s);
    client->setFixedSize(kClientWidth, kClientHeight);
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
            field->setFocusPolicy(Qt::ClickFocus);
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

    stTitle = new QLabel(u"Titration calculation: Strong acid by strong base."_s, client);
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

    label(laAcid, "laAcid", kLeftLabel, kLabelTop, 37, 23, u"Acid:"_s);
    label(laVol1, "laVol1", 392, 99, 58, 23, u"Volume"_s);
    label(laConc1, "laConc1", 392, 138, 109, 23, u"Concentration"_s);
    edit(edVol1, "edVol1", 536, 95, true);
    edit(edConc1, "edConc1", 536, 134, true);
    label(laUVol1, "laUVol1", 631, 99, 19, 23, u"ml"_s);
    label(laUConc1, "laUConc1", 631, 138, 15, 23, u"M"_s);
    label(laBase, "laBase", kRightLabel, kLabelTop, 39, 23, u"Base:"_s);
    label(laVol2, "laVol2", 731, 99, 58, 23, u"Volume"_s);
    label(laConc2, "laConc2", 731, 139, 109, 23, u"Concentration"_s);
    edit(edVol2, "edVol2", 884, 95, true);
    edit(edConc2, "edConc2", 884, 135, true);
    label(laUVol2, "laUVol2", 979, 99, 19, 23, u"ml"_s);
    label(laUConc2, "laUConc2", 979, 139, 15, 23, u"M"_s);
    label(Label1, "Label1", 392, 216, 67, 23, u"Solution:"_s);
    label(laTitVolTotal, "laTitVolTotal", 392, 295, 97, 23, u"Total volume"_s);
    edit(edTitVolTotal, "edTitVolTotal", 536, 291, false);
    label(laTitUVolTotal, "laTitUVolTotal", 631, 295, 19, 23, u"ml"_s);
    label(laTitVolAcid, "laTitVolAcid", 392, 256, 94, 23, u"Acid volume"_s);
    edit(edTitVolAcid, "edTitVolAcid", 536, 252, false);
    label(laTitUVolAcid, "laTitUVolAcid", 631, 256, 19, 23, u"ml"_s);
    label(laTitVolBase, "laTitVolBase", 731, 257, 96, 23, u"Base volume"_s);
    edit(edTitVolBase, "edTitVolBase", 884, 253, false);
    label(laTitUVolBase, "laTitUVolBase", 979, 257, 19, 23, u"ml"_s);
    label(laTitConcH, "laTitConcH", 392, 504, 135, 23, u"H+ concentration"_s);
    edit(edTitConcH, "edTitConcH", 536, 500, false);
    label(laTitUConcH, "laTitUConcH", 631, 504, 44, 23, u"Mol/L"_s);
    label(laTitConcOH, "laTitConcOH", 731, 504, 143, 23, u"OH- concentration"_s);
    edit(edTitConcOH, "edTitConcOH", 884, 500, false);
    label(laTitUConcOH, "laTitUConcOH", 979, 504, 44, 23, u"Mol/L"_s);
    label(laPH, "laPH", 392, 543, 90, 23, u"Solution pH"_s);
    edit(edPH, "edPH", 536, 539, false);
    list(cobAcids, "cobAcids", kLeftList, kAcidFormulas);
    list(cobBases, "cobBases", kRightList, kBaseFormulas);

    btAction = new QPushButton(texts::kPH, client);
    btAction->setObjectName(u"btAction"_s);
    btAction->setGeometry(831, 689, 137, 31);
    btAction->setFocusPolicy(Qt::StrongFocus);

    label(laTitQtyAcid, "laTitQtyAcid", 392, 336, 98, 23, u"Acid amount"_s);
    edit(edTitQtyAcid, "edTitQtyAcid", 536, 332, false);
    label(laTitUQtyAcid, "laTitUQtyAcid", 631, 336, 29, 23, u"Mol"_s);
    label(laTitQtyBase, "laTitQtyBase", 731, 337, 100, 23, u"Base amount"_s);
    edit(edTitQtyBase, "edTitQtyBase", 884, 333, false);
    label(laTitUQtyBase, "laTitUQtyBase", 979, 337, 29, 23, u"Mol"_s);
    label(laTitQtyH, "laTitQtyH", 392, 376, 130, 23, u"Total H+ amount"_s);
    edit(edTitQtyH, "edTitQtyH", 536, 371, false);
    label(laTitUQtyH, "laTitUQtyH", 631, 375, 29, 23, u"Mol"_s);
    label(laTitQtyOH, "laTitQtyOH", 731, 376, 138, 23, u"Total OH- amount"_s);
    edit(edTitQtyOH, "edTitQtyOH", 884, 372, false);
    label(laTitUQtyOH, "laTitUQtyOH", 979, 376, 29, 23, u"Mol"_s);
    label(laPOH, "laPOH", 731, 543, 103, 23, u"Solution pOH"_s);
    edit(edPOH, "edPOH", 884, 539, false);

    edDetails = new QPlainTextEdit(client);
    edDetails->setObjectName(u"edDetails"_s);
    edDetails->setGeometry(392, 432, 578, 60);
    edDetails->setReadOnly(true);
    edDetails->setFocusPolicy(Qt::ClickFocus);
    edDetails->setTabChangesFocus(true);
    edDetails->setLineWrapMode(QPlainTextEdit::NoWrap);

    imCurve = new TImage(client);
    imCurve->setObjectName(u"imCurve"_s);
    imCurve->setGeometry(kCurveLeft, kCurveTop, kCurveWidth, kCurveHeight);

    label(laTitration, "laTitration", kCurveLeft, kLabelTop, 70, 23, u"Titration"_s);
    styled(laTitration, false, true);
    label(laEndPoint, "laEndPoint", 392, 584, 275, 23, u"Values at titration equilibrium point."_s);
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
    tiTitration->setInterval(kTimerInterval);

    for (QLabel *each : client->findChildren<QLabel *>())
        FitLabel(each);

    setTabOrder(edVol1, edConc1);
    setTabOrder(edConc1, edVol2);
    setTabOrder(edVol2, edConc2);
    setTabOrder(edConc2, btAction);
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
    mCalculation = submenu(nullptr, "mCalculation", u"Calculation"_s);
    mCalculationPH = item(mCalculation, "mCalculationPH", u"pH calculation"_s, false, false);
    mCalculationCurve = item(mCalculation, "mCalculationCurve", u"Titration curve"_s, false, false);
    mCalculationSimul = item(mCalculation, "mCalculationSimul", u"Titration simulation"_s, false, false);
    mCalculationExit = item(mCalculation, "mCalculationExit", u"Exit"_s, false, false);
    mOptions = submenu(nullptr, "mOptions", u"Options"_s);
    mOptionsTitration = submenu(mOptions, "mOptionsTitration", u"Titration"_s);
    mOptionsTitrationAB = item(mOptionsTitration, "mOptionsTitrationAB", u"Strong acid by strong base"_s, true, true);
    mOptionsTitrationBA = item(mOptionsTitration, "mOptionsTitrationBA", u"Strong base by strong acid"_s, true, false);
    mOptionsSimulation = submenu(mOptions, "mOptionsSimulation", u"Simulation"_s);
    mOptionsSimulationUConc =
        item(mOptionsSimulation, "mOptionsSimulationUConc", u"Concentration (user input)"_s, true, false);
    mOptionsSimulationUVol =
        item(mOptionsSimulation, "mOptionsSimulationUVol", u"Equ. pt. volume (user input)"_s, true, false);
    mOptionsSimulationRandom =
        item(mOptionsSimulation, "mOptionsSimulationRandom", u"Random concentration"_s, true, true);
    mOptionsFlask = submenu(mOptions, "mOptionsFlask", u"Flask content"_s);
    mOptionsFlask100 = item(mOptionsFlask, "mOptionsFlask100", u"100 ml"_s, true, false);
    mOptionsFlask250 = item(mOptionsFlask, "mOptionsFlask250", u"250 ml"_s, true, true);
    mOptionsFlask500 = item(mOptionsFlask, "mOptionsFlask500", u"500 ml"_s, true, false);
    mOptionsFlask750 = item(mOptionsFlask, "mOptionsFlask750", u"750 ml"_s, true, false);
    mOptionsMMol = item(mOptions, "mOptionsMMol", u"Amounts in mMol"_s, true, false);
    mHelp = submenu(nullptr, "mHelp", u"Help"_s);
    mHelpHelp = item(mHelp, "mHelpHelp", u"Help"_s, false, false);
    mHelpAbout = item(mHelp, "mHelpAbout", u"About"_s, false, false);

    // Fixed size: the client area and the menu bar above it, no maximise.
    setFixedSize(kClientWidth, kClientHeight + mMenu->sizeHint().height());
    move(kWindowLeft, kWindowTop);
}

void TfTitration::ConnectEvents()
{
    using Handler = void (TfTitration::*)();
    auto onMenu = [this](QAction *action, Handler handler) {
        connect(action, &QAction::triggered, this, [this, action, handler] {
            // Marks are the handlers' business: undo the toggle Qt has just made.
            if (action->isCheckable())
                action->setChecked(!action->isChecked());
            Guarded([this, handler] { (this->*handler)(); });
        });
    };
    onMenu(mCalculationPH, &TfTitration::mCalculationPHClick);
    onMenu(mCalculationCurve, &TfTitration::mCalculationCurveClick);
    onMenu(mCalculationSimul, &TfTitration::mCalculationSimulClick);
    onMenu(mCalculationExit, &TfTitration::mCalculationExitClick);
    onMenu(mOptionsTitrationAB, &TfTitration::mOptionsTitrationABClick);
    onMenu(mOptionsTitrationBA, &TfTitration::mOptionsTitrationBAClick);
    onMenu(mOptionsSimulationUConc, &TfTitration::mOptionsSimulationUConcClick);
    onMenu(mOptionsSimulationUVol, &TfTitration::mOptionsSimulationUVolClick);
    onMenu(mOptionsSimulationRandom, &TfTitration::mOptionsSimulationRandomClick);
    onMenu(mOptionsFlask100, &TfTitration::mOptionsFlask100Click);
    onMenu(mOptionsFlask250, &TfTitration::mOptionsFlask250Click);
    onMenu(mOptionsFlask500, &TfTitration::mOptionsFlask500Click);
    onMenu(mOptionsFlask750, &TfTitration::mOptionsFlask750Click);
    onMenu(mOptionsMMol, &TfTitration::mOptionsMMolClick);
    onMenu(mHelpHelp, &TfTitration::mHelpHelpClick);
    onMenu(mHelpAbout, &TfTitration::mHelpAboutClick);

    auto on = [this](auto *sender, auto signal, Handler handler) {
        connect(sender, signal, this, [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
    };
    on(edVol1, &TEdit::EditingDone, &TfTitration::edVol1EditingDone);
    on(edConc1, &TEdit::EditingDone, &TfTitration::edConc1EditingDone);
    on(edVol2, &TEdit::EditingDone, &TfTitration::edVol2EditingDone);
    on(edConc2, &TEdit::EditingDone, &TfTitration::edConc2EditingDone);
    on(cobAcids, &QComboBox::currentIndexChanged, &TfTitration::cobAcidsChange);
    on(cobBases, &QComboBox::currentIndexChanged, &TfTitration::cobBasesChange);
    on(btAction, &QPushButton::clicked, &TfTitration::btActionClick);
    on(tiTitration, &QTimer::timeout, &TfTitration::tiTitrationTimer);
}

void TfTitration::ReportError(const QString &message)
{
    if (m_creating) {
        // Start-up failures end the program; main() reports them.
        if (m_startupError.isEmpty())
            m_startupError = message;
        return;
    }
    Platform().MessageBox(this, texts::kAppName, message, TMsgIcon::Error);
}

void TfTitration::FormCreate()
{
    m_creating = true;
    ReadFlaskRows(aFlaskRows);

    bmCurve = QImage(imCurve->width(), imCurve->height(), QImage::Format_RGB32);
    bmCurve.fill(Qt::white);
    imCurve->SetPicture(bmCurve);

    iGraphLeft = kGraphMarginLeft;
    iGraphRight = imCurve->width() - kGraphMarginRight;
    iGraphTop = kGraphMarginTop;
    iGraphBottom = imCurve->height() - kGraphMarginBottom;

    CreateFlaskLevels();

    SetCaption(laTitQtyH, ReplaceFirst(laTitQtyH->text(), u'+', QChar(0x207A)));
    SetCaption(laTitConcH, ReplaceFirst(laTitConcH->text(), u'+', QChar(0x207A)));
    SetCaption(laTitQtyOH, ReplaceFirst(laTitQtyOH->text(), u'-', QChar(0x207B)));
    SetCaption(laTitConcOH, ReplaceFirst(laTitConcOH->text(), u'-', QChar(0x207B)));

    auto subscriptItems = [](QComboBox *list, QStringList &formulas) {
        formulas.clear();
        for (int i = 0; i < list->count(); ++i) {
            formulas.append(list->itemText(i));
            list->setItemText(i, SubscriptFormula(list->itemText(i)));
        }
    };
    subscriptItems(cobAcids, aAcids);
    subscriptItems(cobBases, aBases);

    sTitration = texts::kAB;
    rFlaskVol = 250.0;
    iLiquidColour = colour::kGreen;

    rng.seed(static_cast<std::mt19937::result_type>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count()));

    mCalculationPH->trigger();
    m_creating = false;
    if (!m_startupError.isEmpty())
        throw EDataFileError(m_startupError);
}

void TfTitration::btActionClick()
{
    if (btAction->text() == texts::kPH)
        PHCommand();
    else if (btAction->text() == texts::kCurve)
        CurveCommand();
    else if (btAction->text() == texts::kStart)
        SimulationStart();
    else if (btAction->text() == texts::kPause)
        SimulationPause();
    else
        SimulationResume();
}

bool TfTitration::ResetAndReadData()
{
    ResetDisplay(sCalculation, sTitration, rFlaskContent, iLiquidColour, bFlaskWarned, false);
    QString error;
    ReadData(sCalculation, sTitration, aAcids, aBases, sAcid, sBase, rVol1, rConc1, rVol2, rConc2, error);
    return error.isEmpty();
}

void TfTitration::ResetDisplay(const QString &calculation, const QString &titration, double &flaskContent,
                               std::int32_t &liquidColour, bool &flaskWarned, bool clearInputs)
{
    if (calculation == texts::kStart && (btAction->text() == texts::kPause || btAction->text() == texts::kResume))
        return;
    if (clearInputs) {
        edVol1->clear();
        edVol2->clear();
        edConc1->clear();
        edConc2->clear();
        HideFlaskLevel(flaskContent);
        flaskWarned = false;
    }
    if (calculation == texts::kStart && !mOptionsSimulationUConc->isChecked()) {
        edConc1->setText(texts::kUnknown);
        edConc1->setAlignment(Qt::AlignCenter);
    }
    for (TEdit *result : {edTitVolAcid, edTitVolBase, edTitVolTotal, edTitQtyAcid, edTitQtyBase, edTitQtyH, edTitQtyOH,
                          edTitConcH, edTitConcOH, edPH, edPOH})
        result->clear();
    edDetails->clear();
    laEndPoint->hide();
    if (calculation == texts::kPH)
        liquidColour = colour::kGreen;
    else if (titration == texts::kAB)
        liquidColour = colour::kRed;
    else
        liquidColour = colour::kBlue;
    ClearGraph(imCurve);
}

void TfTitration::ClearGraph(TImage *image)
{
    ClearCanvas(image->Canvas());
    image->Changed();
}

namespace {

// The look of edConc1: an ordinary input, or the hidden concentration "?".
void SetConcentrationLook(TEdit *field, bool hidden)
{
    QFont font = field->font();
    font.setBold(hidden);
    field->setFont(font);
    field->setReadOnly(hidden);
    field->setFocusPolicy(hidden ? Qt::ClickFocus : Qt::StrongFocus);
    field->setAlignment(hidden ? Qt::AlignCenter : (Qt::AlignRight | Qt::AlignVCenter));
}

} // namespace

void TfTitration::SetCalculation(const QString &calculation, const QString &titration, double &flaskContent,
                                 std::int32_t &liquidColour, bool &flaskWarned)
{
    tiTitration->stop();
    QString title;
    if (calculation == texts::kPH)
        title = u"pH calculation: Strong acid-base solution."_s;
    else if (calculation == texts::kCurve)
        title = u"Titration curve: "_s;
    else
        title = u"Titration simulation: "_s;
    ResetDisplay(calculation, titration, flaskContent, liquidColour, flaskWarned, true);
    laPOH->hide();
    edPOH->hide();
    shDrop->Hide();
    const bool acidLeft = titration == texts::kAB;
    laAcid->move(acidLeft ? kLeftLabel : kRightLabel, kLabelTop);
    laBase->move(acidLeft ? kRightLabel : kLeftLabel, kLabelTop);
    cobAcids->move(acidLeft ? kLeftList : kRightList, kListTop);
    cobBases->move(acidLeft ? kRightList : kLeftList, kListTop);
    if (calculation != texts::kPH)
        title += acidLeft ? u"Strong acid by strong base."_s : u"Strong base by strong acid."_s;
    SetCaption(stTitle, title);
    SetConcentrationLook(edConc1, false);
    const QString byDirection = acidLeft ? u"titration_ab.jpg"_s : u"titration_ba.jpg"_s;
    QString picture;
    if (calculation == texts::kPH) {
        edVol2->setEnabled(true);
        picture = u"titration.jpg"_s;
    } else if (calculation == texts::kCurve) {
        edVol2->setEnabled(false);
        picture = byDirection;
    } else {
        edConc1->setText(texts::kUnknown);
        SetConcentrationLook(edConc1, true);
        if (mOptionsSimulationUVol->isChecked()) {
            edVol2->setEnabled(true);
        } else {
            edVol2->setEnabled(false);
            if (mOptionsSimulationUConc->isChecked()) {
                SetConcentrationLook(edConc1, false);
                edConc1->clear();
            }
        }
        picture = byDirection;
    }
    SetCaption(laTitration, u"Titration"_s);
    // A picture that cannot be loaded does not stop the mode change; it is
    // reported once the window is set up.
    const bool loaded = imTitration->LoadFromFile(picture);
    SetCaption(laVol2, calculation == texts::kStart && mOptionsSimulationUVol->isChecked() ? u"Equ. pt. volome"_s
                                                                                           : u"Volume"_s);
    btAction->setText(calculation);
    if (!loaded)
        throw EDataFileError(QStringLiteral("Cannot load the picture %1").arg(picture));
}

void TfTitration::mCalculationPHClick()
{
    sCalculation = texts::kPH;
    rFlaskContent = 0;
    SetCalculation(sCalculation, sTitration, rFlaskContent, iLiquidColour, bFlaskWarned);
}

void TfTitration::mCalculationCurveClick()
{
    sCalculation = texts::kCurve;
    rFlaskContent = 0;
    SetCalculation(sCalculation, sTitration, rFlaskContent, iLiquidColour, bFlaskWarned);
}

void TfTitration::mCalculationSimulClick()
{
    sCalculation = texts::kStart;
    rFlaskContent = 0;
    SetCalculation(sCalculation, sTitration, rFlaskContent, iLiquidColour, bFlaskWarned);
}

void TfTitration::mCalculationExitClick()
{
    close();
}

void TfTitration::mOptionsTitrationABClick()
{
    mOptionsTitrationAB->setChecked(true);
    mOptionsTitrationBA->setChecked(false);
    sTitration = texts::kAB;
    rFlaskContent = 0;
    SetCalculation(sCalculation, sTitration, rFlaskContent, iLiquidColour, bFlaskWarned);
}

void TfTitration::mOptionsTitrationBAClick()
{
    mOptionsTitrationAB->setChecked(false);
    mOptionsTitrationBA->setChecked(true);
    sTitration = texts::kBA;
    rFlaskContent = 0;
    SetCalculation(sCalculation, sTitration, rFlaskContent, iLiquidColour, bFlaskWarned);
}

void TfTitration::SetSimulationSource(QAction *item)
{
    for (QAction *each : {mOptionsSimulationUConc, mOptionsSimulationUVol, mOptionsSimulationRandom})
        each->setChecked(each == item);
    if (sCalculation == texts::kStart)
        SetCalculation(sCalculation, sTitration, rFlaskContent, iLiquidColour, bFlaskWarned);
}

void TfTitration::mOptionsSimulationUConcClick()
{
    SetSimulationSource(mOptionsSimulationUConc);
}
void TfTitration::mOptionsSimulationUVolClick()
{
    SetSimulationSource(mOptionsSimulationUVol);
}
void TfTitration::mOptionsSimulationRandomClick()
{
    SetSimulationSource(mOptionsSimulationRandom);
}

void TfTitration::SetFlaskSize(QAction *item, double volume)
{
    for (QAction *each : {mOptionsFlask100, mOptionsFlask250, mOptionsFlask500, mOptionsFlask750})
        each->setChecked(each == item);
    rFlaskVol = volume;
    ShowFlaskLevel(rFlaskVol, rFlaskContent, bFlaskWarned, aFlaskRows, iFlaskArea, iLiquidColour);
}

void TfTitration::mOptionsFlask100Click()
{
    SetFlaskSize(mOptionsFlask100, 100.0);
}
void TfTitration::mOptionsFlask250Click()
{
    SetFlaskSize(mOptionsFlask250, 250.0);
}
void TfTitration::mOptionsFlask500Click()
{
    SetFlaskSize(mOptionsFlask500, 500.0);
}
void TfTitration::mOptionsFlask750Click()
{
    SetFlaskSize(mOptionsFlask750, 750.0);
}

void TfTitration::cobAcidsChange()
{
    ResetDisplay(sCalculation, sTitration, rFlaskContent, iLiquidColour, bFlaskWarned, false);
    ShowFlaskLevel(rFlaskVol, rFlaskContent, bFlaskWarned, aFlaskRows, iFlaskArea, iLiquidColour);
}

void TfTitration::cobBasesChange()
{
    cobAcidsChange();
}

void TfTitration::InputEditingDone()
{
    ResetDisplay(sCalculation, sTitration, rFlaskContent, iLiquidColour, bFlaskWarned, false);
    const double flaskSolution = edVol1->text().isEmpty() ? 0.0 : StrToFloat(edVol1->text());
    double titrant = 0;
    if (sCalculation == texts::kPH) {
        titrant = edVol2->text().isEmpty() ? 0.0 : StrToFloat(edVol2->text());
        iLiquidColour = colour::kGreen;
    }
    rFlaskContent = flaskSolution + titrant;
    ShowFlaskLevel(rFlaskVol, rFlaskContent, bFlaskWarned, aFlaskRows, iFlaskArea, iLiquidColour);
}

void TfTitration::edVol1EditingDone()
{
    InputEditingDone();
}
void TfTitration::edConc1EditingDone()
{
    InputEditingDone();
}
void TfTitration::edVol2EditingDone()
{
    InputEditingDone();
}
void TfTitration::edConc2EditingDone()
{
    InputEditingDone();
}
