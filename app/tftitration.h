#pragma once

#include "app/accessibility.h"
#include "app/caption.h"
#include "app/platform.h"
#include "app/plotview.h"
#include "app/windowcalls.h"
#include "chemistry/indicators.h"
#include "curve/curve.h"
#include "curve/curvecalc.h"
#include "curve/export.h"
#include "curve/plotmarks.h"
#include "curve/report.h"
#include "simulation/flask.h"
#include "simulation/setupfile.h"

#include <QMainWindow>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <type_traits>
#include <vector>

class QAction;
class QComboBox;
class QKeySequence;
class QLabel;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class TEdit;
class TExercise;
class TImage;
class TKeptCurves;
class TMarkingWindow;
class TMeasuredData;
class TPlotView;
class TResultsOut;
class TShape;
class TShapeLayer;
class TSpeciesItem;
class TWindowScaler;
namespace chemistry {
struct TInputCheck;
}
namespace simulation {
struct TClassSet;
} // namespace simulation

// The main window. Its controls and its titration state are public, the way a
// designed form exposes them, and so are its routines and event handlers:
// tests drive it as a user would and may call a timer step directly.
class TfTitration : public QMainWindow
{
    Q_OBJECT
public:
    // Builds the layout and runs FormCreate. Throws EAcidoraError when a data
    // file that the window cannot work without is missing or malformed.
    explicit TfTitration(QWidget *parent = nullptr);
    ~TfTitration() override;

    // Controls, in the order in which they are created.
    QLabel *stTitle = nullptr;
    TImage *imTitration = nullptr;
    QLabel *laAcid = nullptr;
    QLabel *laVol1 = nullptr;
    QLabel *laConc1 = nullptr;
    TEdit *edVol1 = nullptr;
    TEdit *edConc1 = nullptr;
    QLabel *laUVol1 = nullptr;
    QLabel *laUConc1 = nullptr;
    QLabel *laBase = nullptr;
    QLabel *laVol2 = nullptr;
    QLabel *laConc2 = nullptr;
    TEdit *edVol2 = nullptr;
    TEdit *edConc2 = nullptr;
    QLabel *laUVol2 = nullptr;
    QLabel *laUConc2 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *laTitVolTotal = nullptr;
    TEdit *edTitVolTotal = nullptr;
    QLabel *laTitUVolTotal = nullptr;
    QLabel *laTitVolAcid = nullptr;
    TEdit *edTitVolAcid = nullptr;
    QLabel *laTitUVolAcid = nullptr;
    QLabel *laTitVolBase = nullptr;
    TEdit *edTitVolBase = nullptr;
    QLabel *laTitUVolBase = nullptr;
    QLabel *laTitConcH = nullptr;
    TEdit *edTitConcH = nullptr;
    QLabel *laTitUConcH = nullptr;
    QLabel *laTitConcOH = nullptr;
    TEdit *edTitConcOH = nullptr;
    QLabel *laTitUConcOH = nullptr;
    QLabel *laPH = nullptr;
    TEdit *edPH = nullptr;
    QComboBox *cobAcids = nullptr;
    QComboBox *cobBases = nullptr;
    QPushButton *btAction = nullptr;
    QLabel *laTitQtyAcid = nullptr;
    TEdit *edTitQtyAcid = nullptr;
    QLabel *laTitUQtyAcid = nullptr;
    QLabel *laTitQtyBase = nullptr;
    TEdit *edTitQtyBase = nullptr;
    QLabel *laTitUQtyBase = nullptr;
    QLabel *laTitQtyH = nullptr;
    TEdit *edTitQtyH = nullptr;
    QLabel *laTitUQtyH = nullptr;
    QLabel *laTitQtyOH = nullptr;
    TEdit *edTitQtyOH = nullptr;
    QLabel *laTitUQtyOH = nullptr;
    QLabel *laPOH = nullptr;
    TEdit *edPOH = nullptr;
    QPlainTextEdit *edDetails = nullptr;
    TImage *imCurve = nullptr;
    QLabel *laTitration = nullptr;
    QLabel *laEndPoint = nullptr;
    TShape *shDrop = nullptr;
    QTimer *tiTitration = nullptr;

    // Main menu.
    QMenuBar *mMenu = nullptr;
    QMenu *mCalculation = nullptr;
    QAction *mCalculationPH = nullptr;
    QAction *mCalculationCurve = nullptr;
    QAction *mCalculationSimul = nullptr;
    QAction *mCalculationExit = nullptr;
    QMenu *mOptions = nullptr;
    QMenu *mOptionsTitration = nullptr;
    QAction *mOptionsTitrationAB = nullptr;
    QAction *mOptionsTitrationBA = nullptr;
    QMenu *mOptionsSimulation = nullptr;
    QAction *mOptionsSimulationUConc = nullptr;
    QAction *mOptionsSimulationUVol = nullptr;
    QAction *mOptionsSimulationRandom = nullptr;
    // Past the designed items: the hidden concentration is asked of the student.
    QAction *mOptionsSimulationExercise = nullptr;
    QMenu *mOptionsFlask = nullptr;
    QAction *mOptionsFlask100 = nullptr;
    QAction *mOptionsFlask250 = nullptr;
    QAction *mOptionsFlask500 = nullptr;
    QAction *mOptionsFlask750 = nullptr;
    QAction *mOptionsMMol = nullptr;
    QMenu *mHelp = nullptr;
    QAction *mHelpHelp = nullptr;
    QAction *mHelpAbout = nullptr;

    // The lesson's settings as one value (simulation/options.h): the handlers
    // change it and draw the menus' marks from it; a set-up copies it.
    simulation::TOptions aOptions;

    // Titration state; the mode, the direction and the flask are the options
    // value's, under their designed names.
    std::int32_t iFlaskArea = 0;
    std::int32_t iGraphLeft = 0;
    std::int32_t iGraphRight = 0;
    std::int32_t iGraphTop = 0;
    std::int32_t iGraphBottom = 0;
    std::int32_t iDropStep = 0;
    std::int32_t iLiquidColour = 0;
    double rFlaskContent = 0;
    double &rFlaskVol = aOptions.FlaskVolume;
    double rVol1 = 0;
    double rConc1 = 0;
    double rQtyH = 0;
    double rQtyOH = 0;
    double rVol2 = 0;
    double rConc2 = 0;
    double rPH = 0;
    double rVolAxis = 0;
    double rLastVol = 0;
    double rLastPH = 0;
    QString &sCalculation = aOptions.Calculation;
    QString &sTitration = aOptions.Titration;
    QString sAcid;
    QString sBase;
    bool bFlaskWarned = false;
    QStringList aAcids;
    QStringList aBases;
    QImage bmCurve;
    simulation::TFlaskRows aFlaskRows{};
    std::array<TShape *, geometry::kFlaskRowCount> shLevels{};

    // Seeded once at start-up; the random draw of the hidden concentration uses it.
    std::mt19937 rng;

    // A lesson's set-up in a file: Calculation -> Open set-up... and Save
    // set-up... (setupfile.cpp).
    QAction *mCalculationOpen = nullptr;
    QAction *mCalculationSave = nullptr;
    // The set-up opened last, as CurrentSetup gave it then: saved unchanged,
    // it keeps its seed (aOptions.Seed: every run after opening it draws the
    // same unknown first; none, a new one each start).
    std::optional<simulation::TSetup> oOpenedSetup;
    // The designed title, then the class code and the student while a file of a class set is open.
    void ShowClassInTitle();
    void mCalculationOpenClick();
    void mCalculationSaveClick();
    // Reads, checks and fills in a set-up; a refused file is said in a box and
    // leaves the window as it was (false).
    bool OpenSetup(const QString &fileName);
    // The options value and the inputs, as a set-up; throws EConvertError for
    // an input that is no number.
    simulation::TSetup CurrentSetup() const;
    // The set-up's options and lists, then as choosing its mode would, then
    // its inputs: the display resets once.
    void ApplySetup(const simulation::TSetup &setup);
    // An exercise whose run cannot stop at the equivalence point is said
    // beforehand, at Save set-up and at Start: it ends at a full flask.
    bool WarnOfAFullFlaskEnd(const simulation::TSetup &setup);

    // A class set and its marking (classsetitems.cpp): Calculation -> Save a
    // class set... and Mark hand-ins...
    QAction *mCalculationClassSet = nullptr;
    QAction *mCalculationMark = nullptr;
    void mCalculationClassSetClick();
    void mCalculationMarkClick();
    // The answer key as a page in the printed page's style.
    curve::TReportPage AnswerKeyPage(const simulation::TClassSet &set, const QString &lesson) const;
    // The marking window opened last, while it is open.
    QPointer<TMarkingWindow> wMarking;

private:
    // The two items in the Calculation menu, between the modes and Exit.
    void BuildSetupItems();
    // A set-up's seed is the window's from now on: the next run draws the
    // unknown that the students' first run of that set-up draws.
    void UseSetupSeed(const std::optional<std::uint32_t> &seed);

public:
    // A class's lesson (classwindow.cpp): the teacher's locks and the class of
    // the set-up opened last (in aOptions), held until another set-up is
    // opened, and the student's hand-in after an exercise's verdict.
    QAction *mCalculationHandIn = nullptr;
    void mCalculationHandInClick();
    // What a locked set-up fixes: the exercise, the pH meter, the sources, the speeds and the indicators.
    QList<QAction *> LessonItems() const;

private:
    void BuildHandInItem();
    // The lesson's locks taken from the options value.
    void TakeLesson();
    // Disabled, with a tooltip saying why, while a locked set-up is open.
    void LockLessonItems();
    // The set-up's file name, without its folder; empty when none.
    QString m_setupFile;
    bool m_itemsLocked = false;
    // The name given at the last hand-in, asked for again prefilled.
    QString m_handInName;

public:
    // Construction, start-up, the action button and the error guard
    // (tftitration.cpp).
    void FormCreate();
    // Dispatches on the action that the button stands for.
    void btActionClick();
    // The action that the button stands for: "pH", "Curve", "Start", "Pause"
    // or "Resume", whatever language its caption is in. A caption that the
    // program did not give it stands for itself, as in the designed form,
    // where the caption is the state.
    QString ButtonAction() const;
    // Gives the button its action and the caption for it.
    void SetButtonAction(const QString &action);
    // Runs an event handler so that no exception leaves it: a program error
    // ends the handler and is shown in an error box; the window stays open.
    template <class F> void Guarded(F &&handler);
    // Connects a signal to a handler that runs inside the guard: a member
    // function of the window, or anything callable.
    template <class Sender, class Signal, class Handler>
    void ConnectGuarded(Sender *sender, Signal signal, Handler handler);
    // A window action under its object name: its shortcuts act anywhere in
    // the window, and triggered it runs the handler inside the guard.
    QAction *AddNamedAction(const char *name, const QString &caption, const QList<QKeySequence> &shortcuts,
                            const std::function<void()> &handler);

private:
    // The guard and the named actions, as the feature objects ask for them.
    TGuardCall GuardCall();
    TAddActionCall AddActionCall();
    void ConnectEvents();
    void ReportError(const QString &message);
    QString m_buttonAction;
    QString m_buttonCaption;

    // Layout: the controls and the menu (layout.cpp).
    void BuildLayout();
    void BuildMenu();

public:
    // A field with its label and its unit label (none for pH and pOH).
    struct TLabelledField
    {
        TEdit *Field;
        QLabel *Label;
        QLabel *Unit;
    };
    // The eleven result fields in the order of the display.
    std::array<TLabelledField, 11> ResultFields() const;
    // What a field's label or unit says, from the state that decides it (the
    // mode and source, the amounts' unit): the layout and the handlers give
    // the labels these, and the report names its lines with them.
    QString Caption(const QString &objectName) const;
    QString Caption(const QLabel *label) const;

    // Modes and options: the menu, list and input-field handlers (modes.cpp).
    // The displays reset so far: one user action resets them once at most.
    int DisplayResets() const { return m_displayResets; }
    void ResetDisplay(const QString &calculation, const QString &titration, double &flaskContent,
                      std::int32_t &liquidColour, bool &flaskWarned, bool clearInputs);
    void ClearGraph(TImage *image);
    void SetCalculation(const QString &calculation, const QString &titration, double &flaskContent,
                        std::int32_t &liquidColour, bool &flaskWarned);
    void mCalculationPHClick();
    void mCalculationCurveClick();
    void mCalculationSimulClick();
    void mCalculationExitClick();
    void mOptionsTitrationABClick();
    void mOptionsTitrationBAClick();
    void mOptionsSimulationUConcClick();
    void mOptionsSimulationUVolClick();
    void mOptionsSimulationRandomClick();
    void mOptionsFlask100Click();
    void mOptionsFlask250Click();
    void mOptionsFlask500Click();
    void mOptionsFlask750Click();
    void cobAcidsChange();
    void cobBasesChange();
    void edVol1EditingDone();
    void edConc1EditingDone();
    void edVol2EditingDone();
    void edConc2EditingDone();

private:
    // The items' marks drawn from the options value.
    void MarkOptions();
    // A mode or a direction chosen: the flask emptied, the display built anew.
    void ChangeMode(const QString &calculation, const QString &titration);
    void SetDirection(const QString &titration);
    void SetSimulationSource(simulation::TSetupSource source);
    // The simulation set anew after a choice past the designed items: what
    // is typed into the inputs stays.
    void RestartKeepingInputs();
    void SetFlaskSize(double volume);
    void InputEditingDone();
    // The flask shows the solution typed, as after typing it.
    void ShowTypedSolution();
    int m_displayResets = 0;

public:
    // Help and About (helpabout.cpp).
    void mHelpHelpClick();
    void mHelpAboutClick();
    // The page exists, but no program could open it: where it lies, to open by hand.
    void HelpNotOpened(const QString &path);

    // What the pH, curve and simulation commands share: the input read and
    // checked, and the neutralisation, shown when the mode is "pH"
    // (readneutralise.cpp).
    // The front half of every calculation: the displays reset (inputs kept),
    // then the input read and checked; false when ReadData reported an error.
    bool ResetAndReadData();
    void ReadData(const QString &calculation, const QString &titration, const QStringList &acids,
                  const QStringList &bases, QString &acid, QString &base, double &volAcid, double &concAcid,
                  double &volBase, double &concBase, QString &error);
    // Moves the focus as a check says and shows its "Data error" box, if any;
    // true when it passed.
    bool ReportInputCheck(const chemistry::TInputCheck &check);
    void Neutralise(const QString &mode, const QString &acid, const QString &base, double volAcid, double volBase,
                    double concAcid, double concBase, double &qtyH, double &qtyOH, double &pH);

    // The pH command, and the amounts in Mol or mMol (phcommand.cpp).
    void ChangeAmountUnit(const QString &from, const QString &to);
    // The amounts just shown in Mol, converted where mMol is chosen.
    void ShowAmountsInChosenUnit();
    void mOptionsMMolClick();
    void PHCommand();

    // The curve command and the plot on an image of the window; DrawAxes and
    // PlotTitrationCurve give the plot its title, which laTitration shows
    // (curvecommand.cpp). What the plot shows is the plot view's.
    TPlotView &Plot() const { return *m_plot; }
    void CurveCommand();
    void DrawAxes(TImage *image, int left, int right, int top, int bottom, const QString &title, const QString &xLabel,
                  const QString &yLabel);
    void PlotTitrationCurve(const QString &titration, TImage *image, const curve::TTitrationValues &points, int left,
                            int right, int top, int bottom);
    // The lists' shown texts and the concentrations typed, analyte first.
    TPlotNames ShownNames(bool acidInFlask) const;

    // The liquid in the flask picture (flaskview.cpp).
private:
    void CreateFlaskLevels();

public:
    void HideFlaskLevel(double &volume);
    void ShowFlaskLevel(double flaskVol, double flaskContent, bool &flaskWarned, const simulation::TFlaskRows &rows,
                        std::int32_t area, std::int32_t colour);

    // The simulation: start, pause, resume and the timer step (simcontrol.cpp).
    void SimulationStart();
    void SimulationPause();
    void SimulationResume();
    void tiTitrationTimer();

private:
    // The timer step's own steps, in their order.
    void MoveDrop();
    double AddTitrant();
    // What the burette has given so far.
    double TitrantVolume() const;
    void NeutraliseMixture(bool lastStep);
    bool StopWhenFlaskFull();
    void ColourLiquid();
    void PlotPoint(double volume, double pH);
    void StopAtEquivalence(bool lastStep);
    void NextDrop();

public:
    // Keys past the designed ones: Alt+C, Alt+O and Alt+H open the menus,
    // Alt+A and Alt+B the acid and base lists, Enter and Return press the
    // focused action button (keyboard.cpp).
    void SetUpKeyboard();

    // Names and descriptions for screen readers: TAccessibility does it
    // (accessibility.h), given the controls and the window's state
    // (tftitration.cpp); the curve and the flask are described as drawn.
    TAccessibility &Accessibility() const { return *m_accessibility; }
    // The curve as drawn, with its equivalence volume.
    void DescribeCurve(double equivalenceVolume);
    // A view other than the curve describes itself; a blank or live curve has no description.
    void DescribeShownView();
    // What a screen reader speaks when a run stops at the equivalence point
    // (and shows a hidden concentration).
    void AnnounceEquivalence();

private:
    void CreateAccessibility();
    TAccessibility::TState AccessibleState() const;
    TAccessibility *m_accessibility = nullptr;

public:
    // Fitting to the screen, zoom and resizing: TWindowScaler does it
    // (windowscaler.h); only the view scales, and at scale 1 in the designed
    // window size the client area is the central widget itself.
    TWindowScaler &Scaler() const { return *m_scaler; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Makes the scaler and the zoom and full-screen keys (tftitration.cpp).
    void CreateZoomActions();
    TWindowScaler *m_scaler = nullptr;

public:
    // The exercise: the hidden concentration asked of the student; TExercise
    // does it (exercise.h), the window makes it and handles its items
    // (exerciseitems.cpp).
    void mOptionsSimulationExerciseClick();
    TExercise &Exercise() const { return *m_exercise; }
    // The answer field's "Show the answer".
    QAction *acShowAnswer = nullptr;

private:
    void CreateExercise();
    // Writes the results of the stop, as the designed run shows them.
    void ShowStopResults();
    TExercise *m_exercise = nullptr;

public:
    // Getting results out: copy, save and print the plot, its points and the
    // results. TResultsOut does it and fills in the actions and the menu
    // (resultsout.h); what the window gives it for the report is here (shownreport.cpp).
    QAction *acCopyPicture = nullptr;
    QAction *acSavePicture = nullptr;
    QAction *acSaveData = nullptr;
    QAction *acPrint = nullptr;
    QAction *acCopyResults = nullptr;
    // Opens the plot's menu by keyboard.
    QAction *acCurveMenu = nullptr;
    // The plot's context menu.
    QMenu *mCurveMenu = nullptr;
    // What the window shows, for the clipboard and the printed page.
    curve::TReport ShownReport() const;
    curve::TReportPage ShownPage() const;
    // A field's line in the report: its caption, what it shows and its unit.
    curve::TResultLine ReportLine(const TLabelledField &shown) const;

    // Weak acids and bases (weakpartners.cpp): the lists' items after a
    // separator, the titles that name a weak partner, and the marks of the
    // last computed curve with a weak partner (the equivalence point, whose pH
    // is not 7, and the half-equivalence point), cleared with the plot.
    void AddWeakPartners(QComboBox *list, bool acids);
    bool WeakAcidChosen() const;
    bool WeakBaseChosen() const;
    // The designed title for two strong partners; otherwise one naming the weak one.
    QString ModeTitle(const QString &calculation, const QString &titration) const;
    void UpdateModeTitle();
    // The title above the inputs, kept for the report as shown.
    void ShowModeTitle(const QString &title);
    // A list's description, and after it the chosen weak partner's tooltip.
    QString WithWeakPartner(QComboBox *list, const QString &description) const;
    // The pK of a chosen weak partner among the inputs; with a curve's
    // marks, the half-equivalence point among the results.
    void AddWeakPartnerLines(curve::TReport &report) const;

    // Polyprotic acids and sodium carbonate (polyprotic.cpp): the lists'
    // items after the weak partners, written after the digits of the
    // designed items were subscripted, and the titles that name them.
    void AddPolyprotic(QComboBox *list, bool acids);
    void ShowPolyproticItems();
    bool PolyproticChosen() const;
    QString PolyproticModeTitle(const QString &calculation, const QString &titration) const;
    // The pKa values of a chosen polyprotic partner among the inputs.
    void AddPolyproticLines(curve::TReport &report) const;

public:
    // Indicators and marks on the plot, past the designed items
    // (indicators.cpp). The chosen indicator colours the liquid at the
    // mixture's pH and shows its transition range as a band on the plot;
    // "None" is the designed colours and plot.
    QMenu *mOptionsIndicator = nullptr;
    // Its items in the order of chemistry::kIndicators, "None" first.
    std::array<QAction *, std::size(chemistry::kIndicators)> mOptionsIndicatorItems{};
    // In the plot's menu: the equivalence point marked with a cross and its values.
    QAction *acMarkEquivalence = nullptr;
    chemistry::TIndicator Indicator() const { return aOptions.Indicator; }
    // Marks its item, recolours the liquid and redraws the plot shown.
    void SetIndicator(chemistry::TIndicator indicator);
    bool MarksEquivalence() const { return aOptions.MarkEquivalence; }
    void SetMarkEquivalence(bool on);
    // Every liquid colour passes here: the designed colour with no indicator
    // or where the pH is not known, else the indicator's at the pH.
    std::int32_t LiquidColourAt(std::optional<double> pH, std::int32_t designed);

private:
    void CreateIndicatorItems();
    // The liquid and the plot shown take the colours of the indicator chosen.
    void ShowIndicator();
    // What the liquid's colour stands for, to colour it anew for another indicator.
    std::optional<double> m_liquidPH;
    std::int32_t m_liquidDesigned = 0;

private:
    TResultsOut *m_resultsOut = nullptr;
    TPlotView *m_plot = nullptr;
    QString m_modeTitle;
    // What decides the captions past the designed ones: the charges raised
    // once the window is created, the volume asked for, the amounts' unit.
    bool m_raisedSigns = false;
    bool m_equivalenceVolumeAsked = false;
    std::optional<QString> m_amountUnit;

public:
    // Curves kept for comparison, in the plot's menu: TKeptCurves does it
    // (keptcurves.h); the window passes on what its plots show
    // (keptcurves.cpp).
    QAction *acKeepCurve = nullptr;
    QAction *acClearKeptCurves = nullptr;
    TKeptCurves &KeptCurves() const { return *m_keptCurves; }

    // The speed of the simulation (simspeed.cpp): the timer's interval is the
    // designed tick's divided by the factor; every tick does what it does at
    // the designed speed.
    QMenu *mOptionsSimulationSpeed = nullptr;
    QAction *mOptionsSimulationSpeed1 = nullptr;
    QAction *mOptionsSimulationSpeed2 = nullptr;
    QAction *mOptionsSimulationSpeed5 = nullptr;
    QAction *mOptionsSimulationSpeed10 = nullptr;
    int SimulationSpeed() const { return aOptions.Speed; }
    // One of simulation::kSpeeds; false, and nothing changed, for another factor.
    bool SetSimulationSpeed(int factor);

    // The exercise by colour (exerciseitems.cpp): with the pH meter off, an
    // exercise shows no pH and no live curve; the student pauses when the
    // indicator's colour changes, and answers. Its item follows the exercise
    // item; by colour, the speed items are the set-up's and stay disabled.
    QAction *mOptionsSimulationPHMeter = nullptr;
    void mOptionsSimulationPHMeterClick();
    void SetPHMeter(bool on);
    // The exercise and the pH meter off are chosen.
    bool ExerciseByColourChosen() const;
    // The live curve's points that the plot view kept from sight, drawn.
    void PlotHiddenPoints();

private:
    void UpdateExerciseItems();

public:
    // The species diagram, past the designed items (speciesitem.h): "Show
    // species" in the plot's menu. Ticked with a weak or polyprotic partner,
    // the plot shows the diagram in place of the curve.
    TSpeciesItem &Species() const { return *m_species; }
    // The view the plot is to show: the species diagram while ticked, else
    // the measured data's view while points are shown, else the curve.
    int ChosenView() const;

private:
    void CreateSpeciesItem();
    TSpeciesItem *m_species = nullptr;

public:
    // Measured data (measureddata.h): Calculation -> Measured data... opens
    // their window beside this one; the points applied there are drawn over
    // the computed curve of the inputs, and the plot's menu offers their views
    // and the fitted curve. With no points applied nothing of this shows.
    TMeasuredData &Measured() const { return *m_measured; }

private:
    void CreateMeasuredData();
    TMeasuredData *m_measured = nullptr;

private:
    void CreateSpeedMenu();
    TKeptCurves *m_keptCurves = nullptr;

    TShapeLayer *m_shapes = nullptr;
    // While FormCreate runs, an error is kept for the constructor to throw.
    bool m_creating = false;
    QString m_startupError;
};

// The formula with each digit written as a subscript digit.
QString SubscriptFormula(const QString &formula);

template <class F> void TfTitration::Guarded(F &&handler)
{
    try {
        handler();
    } catch (const std::exception &error) {
        ReportError(QString::fromStdString(error.what()));
    }
}

template <class Sender, class Signal, class Handler>
void TfTitration::ConnectGuarded(Sender *sender, Signal signal, Handler handler)
{
    connect(sender, signal, this, [this, handler] {
        Guarded([this, &handler] {
            if constexpr (std::is_member_function_pointer_v<Handler>)
                (this->*handler)();
            else
                handler();
        });
    });
}
