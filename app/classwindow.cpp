/*
 * Connects the main window with a teacher's lesson: it fixes the options a lesson locks and saves
 * the student's result as a hand-in file. LessonItems is the one list used both for locking and
 * for clearing the tooltips, while m_itemsLocked remembers that a lock has to be undone. A hand-in
 * takes its answers and verdict from the exercise and its class code, set-up file and name from
 * the window.
 */
#include "app/exercise.h"
#include "app/optionitems.h"
#include "app/platform.h"
#include "app/resultsout.h"
#include "app/tftitration.h"
#include "common/texts.h"
#include "curve/export.h"
#include "simulation/classnames.h"
#include "simulation/handin.h"
#include "simulation/setupfile.h"
#include "version.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QMenu>

using namespace Qt::StringLiterals;

void TfTitration::BuildHandInItem()
{
    // After the set-up items and their separator, behind one of its own, before Exit.
    mCalculationHandIn = new QAction(tr("Hand in\u2026"), this);
    mCalculationHandIn->setObjectName(u"mCalculationHandIn"_s);
    // Both insertions go directly before Exit, so the order becomes the hand-in, the separator,
    // Exit.
    mCalculation->insertAction(mCalculationExit, mCalculationHandIn);
    mCalculation->insertSeparator(mCalculationExit);
    // Starts disabled because a hand-in needs a verdict.
    mCalculationHandIn->setEnabled(false);
    ConnectGuarded(mCalculationHandIn, &QAction::triggered, &TfTitration::mCalculationHandInClick);
}

// Gathers the items that a locked lesson fixes. An item added here is disabled by a lock, but the
// unlocking branch of LockLessonItems must also switch it on again.
QList<QAction *> TfTitration::LessonItems() const
{
    QList<QAction *> items{mOptionsSimulationExercise, mOptionsSimulationPHMeter};
    for (const auto &each : simulation::kSourceItems)
        items.append(OptionItem(*this, each.Item));
    for (const auto &each : simulation::kSpeedItems)
        items.append(OptionItem(*this, each.Item));
    for (QAction *each : mOptionsIndicatorItems)
        items.append(each);
    return items;
}

void TfTitration::TakeLesson()
{
    // Forgets the set-up file's name, which hand-ins carry; a caller that wants a name kept has to
    // set it after this call.
    m_setupFile.clear();
    acShowAnswer->setEnabled(aOptions.ShowAnswer);
    UpdateExerciseItems();
}

void TfTitration::LockLessonItems()
{
    // With no lock now and none before, nothing is touched, so items disabled for other reasons
    // stay disabled. A lock just lifted gets past this test through m_itemsLocked.
    if (!aOptions.Locked && !m_itemsLocked)
        return;
    const QList<QAction *> items = LessonItems();
    if (aOptions.Locked) {
        for (QAction *each : items) {
            each->setEnabled(false);
            each->setToolTip(tr("Set by the lesson: the teacher's set-up fixes this option."));
        }
    } else {
        // As without a lock: the pH meter and the speeds follow the exercise.
        for (QAction *each : items)
            each->setToolTip({});
        // Cleared before UpdateExerciseItems is called below, so that the flag already says
        // unlocked there.
        m_itemsLocked = false;
        for (QAction *each : {mOptionsSimulationExercise})
            each->setEnabled(true);
        for (const auto &each : simulation::kSourceItems)
            OptionItem(*this, each.Item)->setEnabled(true);
        for (QAction *each : mOptionsIndicatorItems)
            each->setEnabled(true);
        // Comes last: the loops above switch on the exercise, source and indicator items, but
        // leave the pH meter and the speeds to this call.
        UpdateExerciseItems();
    }
    m_itemsLocked = aOptions.Locked;
    // A menu shows an item's tooltip only when asked to.
    for (QMenu *menu : {mOptions, mOptionsSimulation, mOptionsSimulationSpeed, mOptionsIndicator})
        menu->setToolTipsVisible(aOptions.Locked);
}

void TfTitration::mCalculationHandInClick()
{
    if (!m_exercise->HasVerdict())
        return;
    // Taken before the dialogs open, so the file records the exercise as it was when the command
    // was chosen.
    simulation::THandIn handIn = m_exercise->HandIn();
    // A name set by the lesson is offered first, otherwise the one from the last hand-in. Cancel
    // gives no value and ends quietly, while an empty name that was confirmed goes on to
    // NameProblem.
    const std::optional<QString> name = Platform().TextInput(
        this, tr("Hand in"), tr("Your name:"), aOptions.Student.isEmpty() ? m_handInName : aOptions.Student);
    if (!name)
        return;
    handIn.Student = name->trimmed();
    if (const QString problem = simulation::NameProblem(handIn.Student); !problem.isEmpty()) {
        Platform().MessageBox(this, texts::kAppName, tr("Nothing is handed in: %1").arg(problem), TMsgIcon::Error);
        return;
    }
    // Remembered as soon as the name is accepted, even if the save dialog is then cancelled.
    m_handInName = handIn.Student;
    handIn.ClassCode = aOptions.ClassCode;
    handIn.SetupFile = m_setupFile;
    handIn.Version = QLatin1String(ACIDORA_VERSION);
    // Stamped in UTC, so times from computers in different zones can be compared.
    handIn.Saved = simulation::HandInTime(QDateTime::currentDateTimeUtc());
    const QList<TPlatform::TFileType> types{{tr("Acidora hand-in"), QLatin1String(simulation::kHandInSuffix)}};
    // The suggested file name is made from the hand-in, so its fields have to be filled in before
    // this.
    const TPlatform::TSaveChoice choice = Platform().SaveFileName(
        this, tr("Hand in"), QDir(DocumentsFolder()).filePath(simulation::HandInFileName(handIn)), types);
    if (choice.FileName.isEmpty())
        return;
    m_resultsOut->SaveAtomically(curve::SaveTarget(choice.FileName, Suffixes(types), 0).FileName,
                                 simulation::WriteHandIn(handIn));
}
