/*
 * Switches the main window between the pH calculation, the curve and the simulated titration, and
 * keeps fields, flask, plot and menu marks in step with the choice. A change of mode or direction
 * goes through ChangeMode to SetCalculation, which clears the inputs through ResetDisplay and then
 * sets up the fields and the picture. An edited input or another acid or base resets the results
 * but keeps what was typed. The mode, the direction, the options and the flask values are members
 * shared by these paths; new values are stored before the display is rebuilt from them.
 */
#include "app/editfield.h"
#include "app/exercise.h"
#include "app/image.h"
#include "app/optionitems.h"
#include "app/plotview.h"
#include "app/shapes.h"
#include "app/speciesitem.h"
#include "app/tftitration.h"
#include "chemistry/numconv.h"
#include "chemistry/ph.h"
#include "common/colour.h"
#include "common/errors.h"
#include "common/geometry.h"
#include "common/language.h"
#include "common/texts.h"
#include "curve/plot.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <vector>

using namespace Qt::StringLiterals;

// Clears results, plot and, if asked, inputs. The reference parameters are the window's own flask
// members, changed in place. It can return without doing anything, so callers must not assume that
// the display was reset; RestartKeepingInputs checks the counter for that.
void TfTitration::ResetDisplay(const QString &calculation, const QString &titration, double &flaskContent,
                               std::int32_t &liquidColour, bool &flaskWarned, bool clearInputs)
{
    // The button names what it would do next, so Pause means a run is going and Resume that it is
    // held. During SetCalculation it still shows the action from before the change, while
    // calculation is already the new mode: going from a run to the curve resets the display, but
    // setting up the simulation again during a run does not.
    const QString action = ButtonAction();
    // An exercise waiting for its answer is still a run.
    if (calculation == texts::kStart &&
        (action == texts::kPause || action == texts::kResume || action == texts::kCheck))
        return;
    // Counted past the early return only, so an unchanged count means that the display was kept.
    ++m_displayResets;
    m_exercise->Cleared();
    if (clearInputs) {
        edVol1->clear();
        edVol2->clear();
        edConc1->clear();
        edConc2->clear();
        HideFlaskLevel(flaskContent);
        flaskWarned = false;
    }
    if (calculation == texts::kStart && aOptions.Source != simulation::TSetupSource::Concentration) {
        edConc1->setText(texts::kUnknown);
        edConc1->setAlignment(Qt::AlignCenter);
    }
    for (TEdit *result : {edTitVolAcid, edTitVolBase, edTitVolTotal, edTitQtyAcid, edTitQtyBase, edTitQtyH, edTitQtyOH,
                          edTitConcH, edTitConcOH, edPH, edPOH})
        result->clear();
    edDetails->clear();
    // With an indicator: its acid or base colour for the solution in the flask.
    if (calculation == texts::kPH)
        liquidColour = LiquidColourAt(std::nullopt, colour::kGreen);
    else if (titration == texts::kAB)
        liquidColour = LiquidColourAt(chemistry::kMinPH, colour::kRed);
    else
        liquidColour = LiquidColourAt(chemistry::kMaxPH, colour::kBlue);
    // The partners are followed before the plot is cleared, and the view is updated after it.
    m_species->FollowPartners();
    ClearGraph(imCurve);
    // Chosen for the blank plot: the measured points' view needs the curve just cleared.
    m_species->Update();
    m_accessibility->DescribeBlankCurve();
    // The species diagram is shown on a blank plot too.
    if (m_species->Shows())
        DescribeShownView();
    m_exercise->MaskTypedVolume(calculation);
}

// Any image other than the curve is a bare canvas: it is wiped here and told to repaint.
void TfTitration::ClearGraph(TImage *image)
{
    // The plot view forgets what it showed, the heading of its equivalence values too.
    if (image == imCurve) {
        // The species diagram stays, drawn again without its line.
        m_species->ForgetPH();
        m_plot->Clear();
        return;
    }
    curve::ClearCanvas(image->Canvas());
    image->Changed();
}

// Sets up the whole window for a mode and direction. The timer and the exercise are stopped first,
// so that neither goes on in the new mode. The reset comes before the fields are arranged, because
// it empties them and what follows fills in some again.
void TfTitration::SetCalculation(const QString &calculation, const QString &titration, double &flaskContent,
                                 std::int32_t &liquidColour, bool &flaskWarned)
{
    tiTitration->stop();
    m_exercise->Leave();
    const QString title = ModeTitle(calculation, titration);
    ResetDisplay(calculation, titration, flaskContent, liquidColour, flaskWarned, true);
    // The exercise is left even where a run's display stays: the item is there
    // again, for the run's partners in the direction now chosen.
    m_species->FollowPartners(m_plot->Kind() != TPlotView::TKind::Blank);
    m_species->Update();
    laPOH->hide();
    edPOH->hide();
    shDrop->Hide();
    // Acid and base swap sides with the direction, each label moving with its list.
    const bool acidLeft = titration == texts::kAB;
    using namespace geometry;
    laAcid->move(acidLeft ? kLeftLabel : kRightLabel, kLabelTop);
    laBase->move(acidLeft ? kRightLabel : kLeftLabel, kLabelTop);
    cobAcids->move(acidLeft ? kLeftList : kRightList, kListTop);
    cobBases->move(acidLeft ? kRightList : kLeftList, kListTop);
    ShowModeTitle(title);
    // Starts from the normal look; only the simulation branch below changes it, so nothing of an
    // earlier simulation is left in the other modes.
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
        // The unknown concentration is assumed first and then taken back where the source is the
        // concentration itself, which leaves the field empty for typing. With the volume as source
        // edVol2 is opened instead; otherwise both stay closed, with "?" in edConc1.
        edConc1->setText(texts::kUnknown);
        SetConcentrationLook(edConc1, true);
        if (aOptions.Source == simulation::TSetupSource::Volume) {
            edVol2->setEnabled(true);
        } else {
            edVol2->setEnabled(false);
            if (aOptions.Source == simulation::TSetupSource::Concentration) {
                SetConcentrationLook(edConc1, false);
                edConc1->clear();
            }
        }
        picture = byDirection;
    }
    m_plot->SetTitle(tr("Titration"));
    // A picture that cannot be loaded does not stop the mode change; it is
    // reported once the window is set up.
    QString loadError;
    const bool loaded = imTitration->LoadFromFile(picture, &loadError);
    // True only for a simulation set up from the volume. It is set before the caption of laVol2 is
    // made again on the next line.
    m_equivalenceVolumeAsked = calculation == texts::kStart && aOptions.Source == simulation::TSetupSource::Volume;
    SetCaption(laVol2, Caption(laVol2));
    // Must stay after ResetDisplay, which needs the old action to tell whether a run is going.
    SetButtonAction(calculation);
    m_accessibility->UpdateNames();
    // Thrown last, when the fields, captions and button already fit the new mode. What a caller
    // has after this call is then skipped.
    if (!loaded)
        throw EDataFileError(loadError);
}

void TfTitration::mCalculationPHClick()
{
    ChangeMode(texts::kPH, sTitration);
}

void TfTitration::mCalculationCurveClick()
{
    ChangeMode(texts::kCurve, sTitration);
}

void TfTitration::mCalculationSimulClick()
{
    ChangeMode(texts::kStart, sTitration);
}

void TfTitration::mCalculationExitClick()
{
    close();
}

// The option handlers find their value by the menu item in the same tables that MarkOptions uses
// to set the marks, so a value is not repeated here.
void TfTitration::mOptionsTitrationABClick()
{
    SetDirection(OptionValue(simulation::DirectionItems(), mOptionsTitrationAB));
}

void TfTitration::mOptionsTitrationBAClick()
{
    SetDirection(OptionValue(simulation::DirectionItems(), mOptionsTitrationBA));
}

void TfTitration::mOptionsSimulationUConcClick()
{
    SetSimulationSource(OptionValue(simulation::kSourceItems, mOptionsSimulationUConc));
}
void TfTitration::mOptionsSimulationUVolClick()
{
    SetSimulationSource(OptionValue(simulation::kSourceItems, mOptionsSimulationUVol));
}
void TfTitration::mOptionsSimulationRandomClick()
{
    SetSimulationSource(OptionValue(simulation::kSourceItems, mOptionsSimulationRandom));
}

void TfTitration::mOptionsFlask100Click()
{
    SetFlaskSize(OptionValue(simulation::kFlaskItems, mOptionsFlask100));
}
void TfTitration::mOptionsFlask250Click()
{
    SetFlaskSize(OptionValue(simulation::kFlaskItems, mOptionsFlask250));
}
void TfTitration::mOptionsFlask500Click()
{
    SetFlaskSize(OptionValue(simulation::kFlaskItems, mOptionsFlask500));
}
void TfTitration::mOptionsFlask750Click()
{
    SetFlaskSize(OptionValue(simulation::kFlaskItems, mOptionsFlask750));
}

// Reads both lists, so that a change of the base can share it. The options are stored even while a
// run keeps its display. Typed inputs stay, and the flask is drawn again at the same level because
// the reset may have changed its colour.
void TfTitration::cobAcidsChange()
{
    aOptions.Acid = aAcids.value(cobAcids->currentIndex());
    aOptions.Base = aBases.value(cobBases->currentIndex());
    UpdateModeTitle();
    ResetDisplay(sCalculation, sTitration, rFlaskContent, iLiquidColour, bFlaskWarned, false);
    ShowFlaskLevel(rFlaskVol, rFlaskContent, bFlaskWarned, aFlaskRows, iFlaskArea, iLiquidColour);
}

void TfTitration::cobBasesChange()
{
    cobAcidsChange();
}

void TfTitration::edVol1EditingDone()
{
    InputEditingDone();
}
void TfTitration::edConc1EditingDone()
{
    // Leaving the answer field keeps the display; Enter in it checks the answer.
    if (m_exercise->AnswerOpen())
        return;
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

// The content is set to zero here because ResetDisplay, which would hide the level, can return
// early during a run.
void TfTitration::ChangeMode(const QString &calculation, const QString &titration)
{
    sCalculation = calculation;
    sTitration = titration;
    rFlaskContent = 0;
    SetCalculation(sCalculation, sTitration, rFlaskContent, iLiquidColour, bFlaskWarned);
}

void TfTitration::SetDirection(const QString &titration)
{
    sTitration = titration;
    // Marked before the mode change, which can throw when the picture does not load; the menu then
    // already shows the new direction.
    MarkOptions();
    ChangeMode(sCalculation, sTitration);
}

void TfTitration::SetSimulationSource(simulation::TSetupSource source)
{
    aOptions.Source = source;
    MarkOptions();
    // The source matters to the simulation alone. In the other modes it is just stored, and is
    // used when the simulation is next chosen.
    if (sCalculation == texts::kStart)
        SetCalculation(sCalculation, sTitration, rFlaskContent, iLiquidColour, bFlaskWarned);
}

// Sets the mode up afresh without losing what was typed. The four inputs have to be copied first,
// since SetCalculation empties them. Each is put back only if it could be typed in both before and
// after.
void TfTitration::RestartKeepingInputs()
{
    struct TTyped
    {
        TEdit *Field;
        QString Text;
        bool Typed;
    };
    auto takesTyping = [](const TEdit *field) { return field->isEnabled() && !field->isReadOnly(); };
    std::vector<TTyped> inputs;
    for (TEdit *field : {edVol1, edConc1, edVol2, edConc2})
        inputs.push_back({field, field->text(), takesTyping(field)});
    const int resets = m_displayResets;
    SetCalculation(sCalculation, sTitration, rFlaskContent, iLiquidColour, bFlaskWarned);
    // A field that took typing before and still does keeps its text: not an
    // answer being typed, nor one that now shows "?".
    for (const TTyped &each : inputs)
        if (each.Typed && takesTyping(each.Field))
            each.Field->setText(each.Text);
    // A paused run kept the display until the button left it: it resets now.
    if (m_displayResets == resets)
        InputEditingDone();
    else
        ShowTypedSolution();
}

// Changes the vessel, not the solution: results and inputs stay, and the same content is drawn
// against the new volume.
void TfTitration::SetFlaskSize(double volume)
{
    rFlaskVol = volume;
    MarkOptions();
    ShowFlaskLevel(rFlaskVol, rFlaskContent, bFlaskWarned, aFlaskRows, iFlaskArea, iLiquidColour);
}

void TfTitration::InputEditingDone()
{
    ResetDisplay(sCalculation, sTitration, rFlaskContent, iLiquidColour, bFlaskWarned, false);
    ShowTypedSolution();
}

// Works out the flask's content from the typed volumes. Only the pH calculation adds the second
// one: 25 and 10 give 35 there, but 25 in the other modes. An empty field counts as 0 and is not
// passed to StrToFloat. Outside the pH calculation the colour stays as ResetDisplay left it.
void TfTitration::ShowTypedSolution()
{
    const double flaskSolution = edVol1->text().isEmpty() ? 0.0 : chemistry::StrToFloat(edVol1->text());
    double titrant = 0;
    if (sCalculation == texts::kPH) {
        titrant = edVol2->text().isEmpty() ? 0.0 : chemistry::StrToFloat(edVol2->text());
        iLiquidColour = LiquidColourAt(std::nullopt, colour::kGreen);
    }
    rFlaskContent = flaskSolution + titrant;
    ShowFlaskLevel(rFlaskVol, rFlaskContent, bFlaskWarned, aFlaskRows, iFlaskArea, iLiquidColour);
}

// Sets the marks from the stored values, so it has to be called after they change.
void TfTitration::MarkOptions()
{
    MarkOption(*this, simulation::DirectionItems(), sTitration);
    MarkOption(*this, simulation::kSourceItems, aOptions.Source);
    MarkOption(*this, simulation::kFlaskItems, rFlaskVol);
    MarkOption(*this, simulation::kSpeedItems, aOptions.Speed);
    mOptionsMMol->setChecked(aOptions.MMol);
    mOptionsSimulationExercise->setChecked(aOptions.Exercise);
    mOptionsSimulationPHMeter->setChecked(aOptions.PHMeter);
    // The menu items and kIndicators are matched by position: the two must keep the same order,
    // with an item for each indicator.
    for (std::size_t i = 0; i < std::size(chemistry::kIndicators); ++i)
        mOptionsIndicatorItems[i]->setChecked(chemistry::kIndicators[i] == aOptions.Indicator);
    acMarkEquivalence->setChecked(aOptions.MarkEquivalence);
}
