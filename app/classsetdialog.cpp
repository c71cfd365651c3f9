/*
 * Collects the choices for a class set in a form, checks them and keeps them as one value for the
 * caller. The constructor fills the form with defaults and the lesson's current locks, and ties
 * the two ways of giving students to their radio buttons. Nothing typed is checked until the
 * dialog is accepted: then the students are read from the chosen source, the folder is tested, and
 * m_choice is written only if both pass. It is therefore meaningful only after acceptance.
 */
#include "app/classsetdialog.h"

#include "app/platform.h"
#include "common/texts.h"
#include "simulation/classset.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TClassSetDialog::TClassSetDialog(const simulation::TSetup &lesson, QWidget *parent) : QDialog(parent)
{
    setObjectName(u"dlgClassSet"_s);
    setWindowTitle(tr("Save a class set"));
    auto *layout = new QVBoxLayout(this);

    auto *students = new QGroupBox(tr("Students"), this);
    auto *studentsLayout = new QGridLayout(students);
    rbNumber = new QRadioButton(tr("&Number of students:"), students);
    spStudents = new QSpinBox(students);
    spStudents->setRange(1, simulation::kMaxStudents);
    spStudents->setValue(30);
    spStudents->setAccessibleName(tr("Number of students"));
    rbNames = new QRadioButton(tr("N&ames, one a line:"), students);
    edNames = new QPlainTextEdit(students);
    edNames->setTabChangesFocus(true);
    edNames->setAccessibleName(tr("Names, one a line"));
    edNames->setMinimumHeight(fontMetrics().lineSpacing() * 6);
    // Both radio buttons have the same parent, so checking one unchecks the other.
    rbNumber->setChecked(true);
    studentsLayout->addWidget(rbNumber, 0, 0);
    studentsLayout->addWidget(spStudents, 0, 1);
    studentsLayout->addWidget(rbNames, 1, 0, 1, 2);
    studentsLayout->addWidget(edNames, 2, 0, 1, 2);
    // Typing a number or names chooses them.
    connect(spStudents, &QSpinBox::valueChanged, rbNumber, [this] { rbNumber->setChecked(true); });
    connect(edNames, &QPlainTextEdit::textChanged, rbNames, [this] {
        // Emptying the list does not switch the choice: with the names chosen and then deleted,
        // they stay chosen, and accept() reads an empty list.
        if (!edNames->toPlainText().isEmpty())
            rbNames->setChecked(true);
    });
    layout->addWidget(students);

    auto *files = new QFormLayout;
    edLesson = new QLineEdit(u"lesson"_s, this);
    auto *lessonLabel = new QLabel(tr("File names &begin with:"), this);
    lessonLabel->setBuddy(edLesson);
    edLesson->setAccessibleName(tr("File names begin with"));
    files->addRow(lessonLabel, edLesson);
    edFolder = new QLineEdit(DocumentsFolder(), this);
    edFolder->setAccessibleName(tr("Folder"));
    auto *choose = new QPushButton(tr("C&hoose\u2026"), this);
    choose->setObjectName(u"btChooseFolder"_s);
    choose->setAccessibleName(tr("Choose the folder"));
    // Push buttons in a dialog are auto-default; without this, Enter could open the folder
    // chooser.
    choose->setAutoDefault(false);
    connect(choose, &QPushButton::clicked, this, &TClassSetDialog::ChooseFolder);
    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(edFolder, 1);
    folderRow->addWidget(choose);
    auto *folderLabel = new QLabel(tr("&Folder:"), this);
    // The row's field is a layout, so the label's mnemonic has to be pointed at the line edit
    // itself.
    folderLabel->setBuddy(edFolder);
    files->addRow(folderLabel, folderRow);
    layout->addLayout(files);

    auto *locks = new QGroupBox(tr("The student's program"), this);
    auto *locksLayout = new QVBoxLayout(locks);
    chShowAnswer = new QCheckBox(tr("Offer \"&Show the answer\""), locks);
    chShowAnswer->setChecked(lesson.ShowAnswer);
    chNeverReveal = new QCheckBox(tr("Ne&ver reveal the unknown, not even after the last try"), locks);
    // Any value but Never shows unchecked, and accept() gives AfterLastTry for an unchecked box.
    chNeverReveal->setChecked(lesson.Reveal == simulation::TReveal::Never);
    chLocked = new QCheckBox(tr("&Lock the lesson's options while the set-up is open"), locks);
    chLocked->setChecked(lesson.Locked);
    for (QCheckBox *box : {chShowAnswer, chNeverReveal, chLocked}) {
        // text() returns a copy, so the box keeps its mnemonic while the spoken name loses the
        // ampersand.
        box->setAccessibleName(box->text().remove(u'&'));
        locksLayout->addWidget(box);
    }
    layout->addWidget(locks);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &TClassSetDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TClassSetDialog::reject);
    layout->addWidget(buttons);

    const QList<QWidget *> order{rbNumber, spStudents, rbNames,      edNames,       edLesson,
                                 edFolder, choose,     chShowAnswer, chNeverReveal, chLocked};
    // Each call links one pair, so the ten widgets take nine calls, starting at index 1.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    spStudents->setFocus();
}

// The chooser is given the folder now in the field; an empty result leaves that text unchanged.
void TClassSetDialog::ChooseFolder()
{
    const QString folder = Platform().FolderName(this, tr("The class set's folder"), edFolder->text());
    if (!folder.isEmpty())
        edFolder->setText(QDir::toNativeSeparators(folder));
}

void TClassSetDialog::accept()
{
    const simulation::TStudents students = rbNumber->isChecked()
                                               ? simulation::NumberedStudents(spStudents->value())
                                               : simulation::ReadNames(edNames->toPlainText(), tr("The list of names"));
    QWidget *wrong = rbNumber->isChecked() ? static_cast<QWidget *>(spStudents) : edNames;
    QString error = students.Error;
    const QString folder = QDir::fromNativeSeparators(edFolder->text().trimmed());
    // A students' error is told first, and the folder is tested only without one. An empty path is
    // no directory either, so it arrives here and gets its own message.
    if (error.isEmpty() && !QFileInfo(folder).isDir()) {
        wrong = edFolder;
        error = folder.isEmpty() ? tr("No folder is given for the class set.")
                                 : tr("The folder %1 does not exist.").arg(QDir::toNativeSeparators(folder));
    }
    if (!error.isEmpty()) {
        Platform().MessageBox(this, texts::kAppName, error, TMsgIcon::Error);
        wrong->setFocus();
        // Returning before QDialog::accept() keeps the dialog open with all entries, the focus on
        // the field to correct.
        return;
    }
    // The values follow the member order of TClassSetChoice; folder and lesson are both strings,
    // so swapping them would still compile.
    m_choice = {students.Names,
                folder,
                edLesson->text().trimmed(),
                chShowAnswer->isChecked(),
                chNeverReveal->isChecked() ? simulation::TReveal::Never : simulation::TReveal::AfterLastTry,
                chLocked->isChecked()};
    // Comes last because it closes the dialog, after which the caller may read Choice().
    QDialog::accept();
}
