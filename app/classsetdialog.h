#pragma once

#include "simulation/setupfile.h"

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QSpinBox;

// What the teacher chose for a class set: the students, the folder, the
// lesson's name that begins the files' names, and the locks.
struct TClassSetChoice
{
    QStringList Students;
    QString Folder;
    QString Lesson;
    bool ShowAnswer = true;
    simulation::TReveal Reveal = simulation::TReveal::AfterLastTry;
    bool Locked = false;
};

// Asks for a class set of the lesson: the number of students or their names,
// the folder and the locks. OK keeps the dialog open on what cannot be used,
// with a message that names the line or the folder.
class TClassSetDialog final : public QDialog
{
    Q_OBJECT
public:
    TClassSetDialog(const simulation::TSetup &lesson, QWidget *parent);
    // After OK.
    const TClassSetChoice &Choice() const { return m_choice; }

    QRadioButton *rbNumber = nullptr;
    QSpinBox *spStudents = nullptr;
    QRadioButton *rbNames = nullptr;
    QPlainTextEdit *edNames = nullptr;
    QLineEdit *edLesson = nullptr;
    QLineEdit *edFolder = nullptr;
    QCheckBox *chShowAnswer = nullptr;
    QCheckBox *chNeverReveal = nullptr;
    QCheckBox *chLocked = nullptr;

    void accept() override;

private:
    void ChooseFolder();
    TClassSetChoice m_choice;
};
