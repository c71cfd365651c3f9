/*
 * Puts the main window together and runs its start-up, its signal connections and the plumbing
 * between it and its feature objects. The constructor builds the controls, then the plot view and
 * the features that draw on it, and ends with FormCreate, which fills in the titration state and
 * triggers the pH mode. Features get callbacks that capture the window, so they read its current
 * state at the moment of the call. Signals run their handlers through Guarded, which hands
 * exceptions to ReportError; during FormCreate that keeps the error to be thrown instead of
 * showing a box.
 */
#include "app/tftitration.h"

#include "app/editfield.h"
#include "app/exercise.h"
#include "app/image.h"
#include "app/keptcurves.h"
#include "app/measureddata.h"
#include "app/platform.h"
#include "app/plotview.h"
#include "app/resultsout.h"
#include "app/shapes.h"
#include "app/speciesitem.h"
#include "app/windowscaler.h"
#include "common/colour.h"
#include "common/errors.h"
#include "common/geometry.h"
#include "common/language.h"
#include "common/texts.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <chrono>

using namespace Qt::StringLiterals;

namespace {} // namespace

// The order matters: ConnectEvents needs the controls and menu actions, CreateAccessibility needs
// the scaler made by CreateZoomActions, and each feature after the plot takes m_plot. FormCreate
// comes last because it triggers a mode handler, which may reach any of these objects.
TfTitration::TfTitration(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(u"fTitration"_s);
    BuildLayout();
    BuildMenu();
    BuildSetupItems();
    CreateIndicatorItems();
    CreateZoomActions();
    CreateAccessibility();
    ConnectEvents();
    SetUpKeyboard();
    m_plot = new TPlotView(*imCurve, *laTitration, *laEndPoint, this);
    // ConnectGuarded is not used here, since it drops signal arguments and this handler needs the
    // volume.
    connect(m_plot, &TPlotView::ComputedRedrawn, this, [this](std::optional<double> equivalenceVolume) {
        // The equivalence volume stands in the titrant's volume since the curve was drawn.
        DescribeCurve(equivalenceVolume ? *equivalenceVolume : (sTitration == texts::kAB ? rVol2 : rVol1));
    });
    TResultsOut::THost out;
    out.Window = this;
    out.AddAction = [this](const char *name, const QString &caption, const QList<QKeySequence> &shortcuts,
                           const std::function<void()> &handler) {
        return AddNamedAction(name, caption, shortcuts, handler);
    };
    out.MarkEquivalence = acMarkEquivalence;
    out.ResultWidgets = {edDetails};
    for (const TLabelledField &each : ResultFields())
        out.ResultWidgets.append(each.Field);
    out.Report = [this] { return ShownReport(); };
    out.Page = [this] { return ShownPage(); };
    // The analyte's formula comes first, then the titrant's: acid and base for kAB, base and acid
    // for the other direction.
    out.Partners = [this] {
        const bool ab = sTitration == texts::kAB;
        return std::pair(ab ? sAcid : sBase, ab ? sBase : sAcid);
    };
    // m_exercise is still null here. Capturing the window instead of that pointer lets the
    // callback find the object CreateExercise makes later. It returns false, having opened
    // nothing, unless the answer is open and its field has the focus.
    out.OpenAnswerMenu = [this] {
        if (!m_exercise->AnswerOpen() || !edConc1->hasFocus())
            return false;
        m_exercise->ShowAnswerMenu(edConc1->rect().center());
        return true;
    };
    // The host is moved in, so it is spent after this line. The menu copied out below must be set
    // before the kept curves, the species item and the measured data are made, as each is given
    // mCurveMenu.
    m_resultsOut = new TResultsOut(*m_plot, std::move(out), this);
    acCopyPicture = m_resultsOut->CopyPicture;
    acSavePicture = m_resultsOut->SavePicture;
    acSaveData = m_resultsOut->SaveData;
    acPrint = m_resultsOut->Print;
    acCopyResults = m_resultsOut->CopyResults;
    acCurveMenu = m_resultsOut->CurveMenuKey;
    mCurveMenu = m_resultsOut->CurveMenu;
    m_keptCurves = new TKeptCurves(*m_plot,
                                   {AddActionCall(), mCurveMenu,
                                    [this] {
                                        // A run counts as under way while the button offers Pause
                                        // or Resume, so a paused run is included.
                                        const QString action = ButtonAction();
                                        return action == texts::kPause || action == texts::kResume;
                                    },
                                    [this]() -> std::optional<QString> {
                                        // A concentration field open for typing gives nothing; a
                                        // read-only one gives the text it shows.
                                        if (!edConc1->isReadOnly())
                                            return std::nullopt;
                                        return edConc1->text();
                                    }},
                                   this);
    acKeepCurve = m_keptCurves->KeepAction;
    acClearKeptCurves = m_keptCurves->ClearAction;
    CreateSpeciesItem();
    CreateSpeedMenu();
    BuildHandInItem();
    CreateExercise();
    CreateMeasuredData();
    FormCreate();
}

TfTitration::~TfTitration() = default;

// The callable holds the window's pointer and must not be run after the window is gone.
TGuardCall TfTitration::GuardCall()
{
    return [this](const std::function<void()> &handler) { Guarded(handler); };
}

// The empty list stands for the shortcuts, so a feature's action starts without one.
TAddActionCall TfTitration::AddActionCall()
{
    return [this](const char *name, const QString &caption, const std::function<void()> &handler) {
        return AddNamedAction(name, caption, {}, handler);
    };
}

void TfTitration::CreateSpeciesItem()
{
    TSpeciesItem::TCalls calls;
    calls.Guarded = GuardCall();
    calls.AddAction = AddActionCall();
    calls.KeepsPHHidden = [this] { return m_exercise->KeepsPHHidden(); };
    calls.ChosenView = [this] { return ChosenView(); };
    calls.DescribeShownView = [this] { DescribeShownView(); };
    // The formula lists and chosen partners go in by address: aAcids and aBases are filled only
    // later, in FormCreate, and sAcid and sBase change as the user works.
    m_species = new TSpeciesItem(*m_plot, aOptions, {mCurveMenu, cobAcids, cobBases, &aAcids, &aBases, &sAcid, &sBase},
                                 std::move(calls), this);
    connect(m_plot, &TPlotView::ViewDrawn, this, [this] { DescribeShownView(); });
}

// The species diagram wins over measured data, and measured data over the plain curve. Both
// m_species and m_measured must exist before this is called.
int TfTitration::ChosenView() const
{
    if (m_species->Wanted())
        return m_species->ViewId();
    if (m_measured->Shown())
        return m_measured->ViewId();
    return TPlotView::kCurveView;
}

void TfTitration::CreateMeasuredData()
{
    TMeasuredData::TCalls calls;
    calls.Guarded = GuardCall();
    calls.AddAction = AddActionCall();
    // Text of nothing but spaces counts as empty. edVol2 is not tested, so leaving it blank does
    // not hold the curve back.
    calls.CurveInputsReady = [this] {
        return sCalculation == texts::kCurve && !edVol1->text().trimmed().isEmpty() &&
               !edConc1->text().trimmed().isEmpty() && !edConc2->text().trimmed().isEmpty();
    };
    calls.CurveCommand = [this] { CurveCommand(); };
    // The numbers follow the direction: the analyte's volume and concentration, then the titrant's
    // concentration. For kAB that is rVol1, rConc1, rConc2; otherwise rVol2, rConc2, rConc1.
    calls.SetUp = [this] {
        const bool ab = sTitration == texts::kAB;
        return chemistry::TitrationSetUp(sTitration, sAcid, sBase, ab ? rVol1 : rVol2, ab ? rConc1 : rConc2,
                                         ab ? rConc2 : rConc1);
    };
    calls.UntickSpecies = [this] {
        if (m_species->acShowSpecies->isChecked())
            m_species->SetShow(false);
    };
    calls.ChosenView = [this] { return ChosenView(); };
    m_measured = new TMeasuredData(*m_plot, {this, mCalculation, mCalculationExit, mCurveMenu}, std::move(calls), this);
}

void TfTitration::FormCreate()
{
    // From here until the flag is cleared, ReportError stores a message instead of opening a box.
    // An exception thrown directly in this function, outside a guarded handler, leaves it at once.
    m_creating = true;
    simulation::ReadFlaskRows(aFlaskRows);

    bmCurve = QImage(imCurve->width(), imCurve->height(), QImage::Format_RGB32);
    bmCurve.fill(Qt::white);
    imCurve->SetPicture(bmCurve);

    // These are pixel positions in the picture, not margin widths: right and bottom are counted
    // back from its size. The plot view gets the same rectangle, so both must change together.
    iGraphLeft = geometry::kGraphMarginLeft;
    iGraphRight = imCurve->width() - geometry::kGraphMarginRight;
    iGraphTop = geometry::kGraphMarginTop;
    iGraphBottom = imCurve->height() - geometry::kGraphMarginBottom;
    m_plot->SetArea({iGraphLeft, iGraphRight, iGraphTop, iGraphBottom});

    CreateFlaskLevels();

    // Set before the loop, because Caption decides by this flag whether the charges are raised.
    m_raisedSigns = true;
    for (QLabel *label : {laTitQtyH, laTitConcH, laTitQtyOH, laTitConcOH})
        SetCaption(label, Caption(label));

    // Keeps the plain formula under the item's index and shows the subscripted one: "H2SO4" stays
    // in the list of formulas while the box shows "H₂SO₄". Code that needs the formula must look
    // it up by index, not read the item's text.
    auto subscriptItems = [](QComboBox *list, QStringList &formulas) {
        formulas.clear();
        for (int i = 0; i < list->count(); ++i) {
            formulas.append(list->itemText(i));
            list->setItemText(i, SubscriptFormula(list->itemText(i)));
        }
    };
    subscriptItems(cobAcids, aAcids);
    subscriptItems(cobBases, aBases);
    ShowPolyproticItems();

    // sTitration and rFlaskVol are references into aOptions, so these lines set the options value
    // too. They must come before MarkOptions, which draws the menu marks from it.
    sTitration = texts::kAB;
    rFlaskVol = 250.0;
    iLiquidColour = colour::kGreen;
    // An index outside the list, such as -1 for no selection, gives an empty string here rather
    // than a failed access.
    aOptions.Acid = aAcids.value(cobAcids->currentIndex());
    aOptions.Base = aBases.value(cobBases->currentIndex());
    MarkOptions();

    rng.seed(static_cast<std::mt19937::result_type>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count()));

    // Goes through the connected, guarded handler as a click would. An exception in it therefore
    // does not arrive here but ends up in m_startupError, which is checked below.
    mCalculationPH->trigger();
    m_creating = false;
    if (!m_startupError.isEmpty())
        throw EDataFileError(m_startupError);
}

// Compares actions, not captions, so it works in whichever language is shown. Resume is the
// fallback: an action that matches none of the names above also ends there.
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
        m_exercise->Check();
    else
        SimulationResume();
}

// If the button still shows the caption SetButtonAction gave it, the stored action is the answer.
// If its text was set directly, say to texts::kStart, the two captions differ and that text itself
// is taken as the action.
QString TfTitration::ButtonAction() const
{
    const QString caption = btAction->text();
    return caption == m_buttonCaption ? m_buttonAction : caption;
}

// Use this for a translated caption. Set straight on the button, such a caption would be returned
// by ButtonAction as an action of its own and match no command.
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
        // A handler thus sees the mark as it was before the click: an unticked item that Qt has
        // just ticked is unticked again first. setChecked does not emit triggered, so this does
        // not call itself.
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
    // This signal also fires when code changes the index, so filling in a list's choice runs the
    // same handler as a user's pick.
    ConnectGuarded(cobAcids, &QComboBox::currentIndexChanged, &TfTitration::cobAcidsChange);
    ConnectGuarded(cobBases, &QComboBox::currentIndexChanged, &TfTitration::cobBasesChange);
    ConnectGuarded(btAction, &QPushButton::clicked, &TfTitration::btActionClick);
    ConnectGuarded(tiTitration, &QTimer::timeout, &TfTitration::tiTitrationTimer);
}

QAction *TfTitration::AddNamedAction(const char *name, const QString &caption, const QList<QKeySequence> &shortcuts,
                                     const std::function<void()> &handler)
{
    // The window is the action's parent and deletes it; callers keep only a plain pointer.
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
    // Only the first message is kept, so a later error that follows from it cannot hide the cause.
    if (m_creating) {
        // Start-up failures end the program; main() reports them.
        if (m_startupError.isEmpty())
            m_startupError = message;
        return;
    }
    Platform().MessageBox(this, texts::kAppName, message, TMsgIcon::Error);
}

// Replaces characters one for one, so the length stays the same. Every ASCII digit is lowered,
// including one that is a leading coefficient or part of a charge.
QString SubscriptFormula(const QString &formula)
{
    QString result;
    result.reserve(formula.size());
    for (const QChar c : formula) {
        // Unicode's subscript digits run in order from U+2080, so '4' becomes 0x2080 + 4 = U+2084.
        if (c >= u'0' && c <= u'9')
            result += QChar(char16_t(0x2080 + (c.unicode() - u'0')));
        else
            result += c;
    }
    return result;
}

// The scaled view: the scaler does it; the window hands on its resizes and
// state changes and makes the zoom and full-screen keys.

void TfTitration::resizeEvent(QResizeEvent *event)
{
    // m_scaler is used unchecked here and in changeEvent, which is why the constructor makes it
    // before the window can be shown.
    QMainWindow::resizeEvent(event);
    m_scaler->Resized();
}

void TfTitration::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // Qt also sends change events for fonts, palettes and the like; only minimising, maximising,
    // full screen and their undoing concern the scaler.
    if (event->type() == QEvent::WindowStateChange)
        m_scaler->StateChanged();
}

void TfTitration::CreateZoomActions()
{
    // QWidget::create is protected, so the scaler gets it wrapped in a lambda.
    m_scaler = new TWindowScaler(this, mMenu, imCurve, [this] { create(); });
    TWindowScaler *scaler = m_scaler;
    // On many keyboards plus is the shifted equals key, so Ctrl+= lets the user zoom in without
    // Shift.
    AddNamedAction("aZoomIn", {}, {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
                   [scaler] { scaler->ZoomIn(); });
    AddNamedAction("aZoomOut", {}, {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, [scaler] { scaler->ZoomOut(); });
    AddNamedAction("aZoomReset", {}, {QKeySequence(Qt::CTRL | Qt::Key_0)}, [scaler] { scaler->ZoomReset(); });
    AddNamedAction("aFullScreen", {}, {QKeySequence(Qt::Key_F11)}, [scaler] { scaler->ToggleFullScreen(); });
}

// Screen readers: the accessibility gets the controls it names and the
// window's state when it asks.

void TfTitration::CreateAccessibility()
{
    std::array<TAccessibility::TResultField, 11> results{};
    const std::array<TLabelledField, 11> fields = ResultFields();
    for (std::size_t i = 0; i < fields.size(); ++i)
        results[i] = {fields[i].Field, fields[i].Label, fields[i].Unit};
    // The values are matched to the members of TControls by position. Many neighbours share a
    // type, so two swapped entries would still compile and name the wrong control to a screen
    // reader.
    const TAccessibility::TControls controls{m_scaler->Client(),
                                             stTitle,
                                             imTitration,
                                             m_shapes,
                                             laAcid,
                                             cobAcids,
                                             laBase,
                                             cobBases,
                                             laVol1,
                                             edVol1,
                                             laUVol1,
                                             laConc1,
                                             edConc1,
                                             laUConc1,
                                             laVol2,
                                             edVol2,
                                             laUVol2,
                                             laConc2,
                                             edConc2,
                                             laUConc2,
                                             btAction,
                                             Label1,
                                             edDetails,
                                             results,
                                             edTitConcH,
                                             edPH,
                                             edPOH,
                                             laEndPoint,
                                             laTitration,
                                             imCurve};
    m_accessibility = new TAccessibility(
        this, controls,
        {[this] { return AccessibleState(); },
         [this](QComboBox *list, const QString &description) { return WithWeakPartner(list, description); }});
}

// Built afresh at each call. ByIndicator needs both a chosen indicator and a known pH of the
// liquid; without the pH the liquid keeps its designed colour.
TAccessibility::TState TfTitration::AccessibleState() const
{
    return {.Calculation = sCalculation,
            .Titration = sTitration,
            .AnswerOpen = m_exercise->AnswerOpen(),
            .Resumes = ButtonAction() == texts::kResume,
            .AtEquivalence = m_plot->ShowsEquivalenceValues(),
            .FlaskVol = rFlaskVol,
            .Running = tiTitration->isActive(),
            .ByIndicator = aOptions.Indicator != chemistry::TIndicator::None && m_liquidPH.has_value()};
}

void TfTitration::DescribeCurve(double equivalenceVolume)
{
    m_accessibility->DescribeCurve(m_plot->Description(equivalenceVolume));
}

// A computed curve in the curve view is left alone here: its description comes with
// ComputedRedrawn, which carries the equivalence volume. Other kinds of plot in that view have
// their description emptied, so that an earlier curve's text does not linger.
void TfTitration::DescribeShownView()
{
    if (m_plot->ShownView() != TPlotView::kCurveView)
        m_accessibility->DescribeCurve(m_plot->Description(0));
    else if (m_plot->Kind() != TPlotView::TKind::Computed)
        m_accessibility->DescribeCurve({});
}

void TfTitration::AnnounceEquivalence()
{
    // The titrant is the base for kAB and the acid otherwise, hence the choice of volume.
    const double titrant = sTitration == texts::kAB ? rVol2 : rVol1;
    m_accessibility->AnnounceEquivalence(
        {rFlaskVol, rFlaskContent, iLiquidColour, titrant, mOptionsSimulationUConc->isChecked()});
}
