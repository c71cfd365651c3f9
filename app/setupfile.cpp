#include "simulation/setupfile.h"
#include "app/editfield.h"
#include "app/platform.h"
#include "app/resultsout.h"
#include "app/shapes.h"
#include "app/tftitration.h"
#include "chemistry/numconv.h"
#include "chemistry/readdata.h"
#include "common/texts.h"
#include "simulation/runstop.h"
#include "simulation/speed.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QMenu>
#include <QSignalBlocker>
#include <QTimer>

#include <random>

using namespace Qt::StringLiterals;
using simulation::TSetup;
using simulation::TSetupSource;

namespace {

// The four inputs in the order of simulation::TSetupInput.
std::array<TEdit *, 4> InputFields(const TfTitration &w)
{
    // Saving and opening both cast the index in this array to TSetupInput. With another order a
    // volume would land in a concentration field, and nothing here would notice.
    return {w.edVol1, w.edConc1, w.edVol2, w.edConc2};
}

QString SetupSuffix()
{
    return QLatin1String(simulation::kSetupSuffix);
}

} // namespace

void TfTitration::BuildSetupItems()
{
    auto item = [this](const char *name, const QString &caption) {
        auto *action = new QAction(caption, this);
        action->setObjectName(QLatin1String(name));
        mCalculation->insertAction(mCalculationExit, action);
        return action;
    };
    mCalculation->insertSeparator(mCalculationExit);
    mCalculationOpen = item("mCalculationOpen", tr("Open set-up\u2026"));
    mCalculationSave = item("mCalculationSave", tr("Save set-up\u2026"));
    mCalculationClassSet = item("mCalculationClassSet", tr("Save a class set\u2026"));
    mCalculationMark = item("mCalculationMark", tr("Mark hand-ins\u2026"));
    mCalculation->insertSeparator(mCalculationExit);
    mCalculationOpen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    ConnectGuarded(mCalculationOpen, &QAction::triggered, &TfTitration::mCalculationOpenClick);
    ConnectGuarded(mCalculationSave, &QAction::triggered, &TfTitration::mCalculationSaveClick);
    ConnectGuarded(mCalculationClassSet, &QAction::triggered, &TfTitration::mCalculationClassSetClick);
    ConnectGuarded(mCalculationMark, &QAction::triggered, &TfTitration::mCalculationMarkClick);
}

void TfTitration::mCalculationOpenClick()
{
    const QString fileName =
        Platform().OpenFileName(this, tr("Open set-up"), DocumentsFolder(), {{tr("Acidora set-up"), SetupSuffix()}});
    if (!fileName.isEmpty())
        OpenSetup(fileName);
}

void TfTitration::mCalculationSaveClick()
{
    TSetup setup = CurrentSetup();
    // What Open set-up would refuse is not saved.
    if (const std::optional<simulation::TInputRefusal> refused = simulation::CheckInputs(setup)) {
        TEdit *field = InputFields(*this)[refused->Input];
        field->setFocus();
        const QString largest = QString::number(chemistry::kMaxInputValue, 'g');
        Platform().MessageBox(
            this, texts::kAppName,
            (refused->ZeroAllowed
                 ? tr("The set-up is not saved: the field \"%1\" holds \"%2\", and may hold only a number from 0 to "
                      "%3, or nothing.")
                 : tr("The set-up is not saved: the field \"%1\" holds \"%2\", and may hold only a number above 0 "
                      "and at most %3, or nothing."))
                .arg(field->accessibleName(), field->text().trimmed(), largest),
            TMsgIcon::Error);
        return;
    }
    WarnOfAFullFlaskEnd(setup);
    const bool random = setup.Source == TSetupSource::Random;
    const QList<TPlatform::TFileType> types =
        random ? QList<TPlatform::TFileType>{{tr("Acidora set-up, the same unknown for every student"), SetupSuffix()},
                                             {tr("Acidora set-up, a new unknown at every start"), SetupSuffix()}}
               : QList<TPlatform::TFileType>{{tr("Acidora set-up"), SetupSuffix()}};
    const curve::TSaveTarget target = m_resultsOut->AskSaveName(tr("Save set-up"), types);
    if (target.FileName.isEmpty())
        return;
    // Every lesson saved gets an unknown of its own; only a set-up saved as it was opened keeps its seed.
    if (random) {
        const bool asOpened = oOpenedSetup && *oOpenedSetup == setup && setup.Seed;
        setup.Seed = target.Type != 0 ? std::nullopt
                     : asOpened       ? setup.Seed
                                      : std::optional<std::uint32_t>(std::random_device{}());
    }
    if (!m_resultsOut->SaveAtomically(target.FileName, simulation::WriteSetup(setup)))
        return;
    // As if the file had been opened.
    UseSetupSeed(setup.Seed);
    m_setupFile = QFileInfo(target.FileName).fileName();
}

void TfTitration::UseSetupSeed(const std::optional<std::uint32_t> &seed)
{
    aOptions.Seed = seed;
    if (seed)
        rng.seed(*seed);
}

bool TfTitration::OpenSetup(const QString &fileName)
{
    // The lists' separators are no items: an empty name must not choose one.
    auto items = [](QStringList list) {
        list.removeAll(QString());
        return list;
    };
    const simulation::TSetupRead read = simulation::ReadSetupFile(fileName, items(aAcids), items(aBases));
    if (!read.Setup) {
        Platform().MessageBox(this, texts::kAppName, read.Message, TMsgIcon::Error);
        return false;
    }
    ApplySetup(*read.Setup);
    m_setupFile = QFileInfo(fileName).fileName();
    return true;
}

bool TfTitration::WarnOfAFullFlaskEnd(const TSetup &setup)
{
    if (!simulation::ExerciseEndsAtFullFlask(setup))
        return false;
    Platform().MessageBox(this, texts::kAppName,
                          tr("This run cannot stop at the equivalence point: a run stops only on a whole millilitre "
                             "of titrant, and the equivalence volume lies between two, or beyond what the flask "
                             "holds. The run goes on until the flask is full, and the answer is asked for then."),
                          TMsgIcon::Warning);
    return true;
}

TSetup TfTitration::CurrentSetup() const
{
    TSetup setup;
    static_cast<simulation::TLessonOptions &>(setup) = aOptions;
    const auto fields = InputFields(*this);
    for (int i = 0; i < 4; ++i) {
        if (!simulation::TakesInput(setup, simulation::TSetupInput(i)))
            continue;
        // In the file a number has "."; the region's separator is the only one a typed number holds.
        const QString typed = fields[i]->text().trimmed();
        chemistry::StrToFloat(typed.isEmpty() ? u"0"_s : typed);
        setup.Inputs[i] = QString(typed).replace(chemistry::Regional().decimal, u'.');
    }
    return setup;
}

void TfTitration::ApplySetup(const TSetup &setup)
{
    const chemistry::TIndicator shown = aOptions.Indicator;
    // The plot's mark stays.
    static_cast<simulation::TLessonOptions &>(aOptions) = setup;
    // Before the marks: the items follow the lock.
    TakeLesson();
    MarkOptions();
    UpdateExerciseItems();
    tiTitration->setInterval(simulation::TickInterval(aOptions.Speed));
    if (aOptions.Indicator != shown)
        ShowIndicator();

    // A run, paused or waiting for its answer, ends: the set-up replaces it
    // whole, and the displays reset as after a stop.
    tiTitration->stop();
    shDrop->Hide();
    SetButtonAction(texts::kStart);
    // The lists before the mode, which resets the display for them too.
    {
        const QSignalBlocker acids(cobAcids);
        const QSignalBlocker bases(cobBases);
        cobAcids->setCurrentIndex(static_cast<int>(aAcids.indexOf(setup.Acid)));
        cobBases->setCurrentIndex(static_cast<int>(aBases.indexOf(setup.Base)));
    }
    ChangeMode(sCalculation, sTitration);
    const auto fields = InputFields(*this);
    for (int i = 0; i < 4; ++i)
        if (simulation::TakesInput(setup, simulation::TSetupInput(i)))
            fields[i]->setText(QString(setup.Inputs[i]).replace(u'.', chemistry::Regional().decimal));
    ShowTypedSolution();

    UseSetupSeed(setup.Seed);
    // Windows made in the same millisecond would draw alike.
    if (!aOptions.Seed)
        rng.seed(std::random_device{}());
    oOpenedSetup = CurrentSetup();
    ShowClassInTitle();
}

void TfTitration::ShowClassInTitle()
{
    const QString title = tr("Acid-base titrations");
    if (aOptions.ClassCode.isEmpty())
        setWindowTitle(title);
    else
        //: The window's title while a file of a class set is open: the title, the class code, the student.
        setWindowTitle(tr("%1 \u2014 %2, %3").arg(title, aOptions.ClassCode, aOptions.Student));
}
