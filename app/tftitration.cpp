#include "app/tftitration.h"

#include "app/editfield.h"
#include "app/exercise.h"
#include "app/image.h"
#include "app/keptcurves.h"
#include "app/platform.h"
#include "app/resultsout.h"
#include "common/colour.h"
#include "common/errors.h"
#include "common/geometry.h"
#include "common/language.h"
#include "common/texts.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <chrono>

using namespace Qt::StringLiterals;

namespace {

QString ReplaceFirst(QString text, QChar what, QChar with)
{
    const qsizetype at = text.indexOf(what);
    if (at >= 0)
        text[at] = with;
    return text;
}

} // namespace

TfTitration::TfTitration(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(u"fTitration"_s);
    BuildLayout();
    BuildMenu();
    BuildSetupItems();
    CreateIndicatorItems();
    CreateZoomActions();
    ConnectEvents();
    SetUpKeyboard();
    m_resultsOut = new TResultsOut(*this);
    m_keptCurves = new TKeptCurves(*this);
    CreateSpeedMenu();
    m_exercise = new TExercise(*this);
    acShowAnswer = m_exercise->ShowAnswerAction;
    BuildHandInItem();
    BuildMeasuredItems();
    FormCreate();
}

TfTitration::~TfTitration() = default;

void TfTitration::FormCreate()
{
    m_creating = true;
    simulation::ReadFlaskRows(aFlaskRows);

    bmCurve = QImage(imCurve->width(), imCurve->height(), QImage::Format_RGB32);
    bmCurve.fill(Qt::white);
    imCurve->SetPicture(bmCurve);

    iGraphLeft = geometry::kGraphMarginLeft;
    iGraphRight = imCurve->width() - geometry::kGraphMarginRight;
    iGraphTop = geometry::kGraphMarginTop;
    iGraphBottom = imCurve->height() - geometry::kGraphMarginBottom;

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
    const QString action = ButtonAction();
    if (action == texts::kPH)
        PHCommand();
    else if (action == texts::kCurve)
        CurveCommand();
    else if (action == texts::kStart)
        SimulationStart();
    else if (action == texts::kPause)
        SimulationPause();
    else if (action == texts::kCheck)
        CheckAnswer();
    else
        SimulationResume();
}

QString TfTitration::ButtonAction() const
{
    const QString caption = btAction->text();
    return caption == m_buttonCaption ? m_buttonAction : caption;
}

void TfTitration::SetButtonAction(const QString &action)
{
    m_buttonAction = action;
    m_buttonCaption = texts::ActionCaption(action);
    btAction->setText(m_buttonCaption);
}

void TfTitration::ConnectEvents()
{
    using Handler = void (TfTitration::*)();
    auto onMenu = [this](QAction *action, Handler handler) {
        ConnectGuarded(action, &QAction::triggered, [this, action, handler] {
            // Marks are the handlers' business: undo the toggle Qt has just made.
            if (action->isCheckable())
                action->setChecked(!action->isChecked());
            (this->*handler)();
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
    onMenu(mOptionsSimulationExercise, &TfTitration::mOptionsSimulationExerciseClick);
    onMenu(mOptionsSimulationPHMeter, &TfTitration::mOptionsSimulationPHMeterClick);
    onMenu(mOptionsFlask100, &TfTitration::mOptionsFlask100Click);
    onMenu(mOptionsFlask250, &TfTitration::mOptionsFlask250Click);
    onMenu(mOptionsFlask500, &TfTitration::mOptionsFlask500Click);
    onMenu(mOptionsFlask750, &TfTitration::mOptionsFlask750Click);
    onMenu(mOptionsMMol, &TfTitration::mOptionsMMolClick);
    onMenu(mHelpHelp, &TfTitration::mHelpHelpClick);
    onMenu(mHelpAbout, &TfTitration::mHelpAboutClick);

    ConnectGuarded(edVol1, &TEdit::EditingDone, &TfTitration::edVol1EditingDone);
    ConnectGuarded(edConc1, &TEdit::EditingDone, &TfTitration::edConc1EditingDone);
    ConnectGuarded(edVol2, &TEdit::EditingDone, &TfTitration::edVol2EditingDone);
    ConnectGuarded(edConc2, &TEdit::EditingDone, &TfTitration::edConc2EditingDone);
    ConnectGuarded(cobAcids, &QComboBox::currentIndexChanged, &TfTitration::cobAcidsChange);
    ConnectGuarded(cobBases, &QComboBox::currentIndexChanged, &TfTitration::cobBasesChange);
    ConnectGuarded(btAction, &QPushButton::clicked, &TfTitration::btActionClick);
    ConnectGuarded(tiTitration, &QTimer::timeout, &TfTitration::tiTitrationTimer);
}

QAction *TfTitration::AddNamedAction(const char *name, const QString &caption, const QList<QKeySequence> &shortcuts,
                                     const std::function<void()> &handler)
{
    auto *action = new QAction(caption, this);
    action->setObjectName(QLatin1String(name));
    action->setShortcuts(shortcuts);
    // Shortcuts act anywhere in the window, also where no menu shows the action.
    addAction(action);
    ConnectGuarded(action, &QAction::triggered, handler);
    return action;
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
