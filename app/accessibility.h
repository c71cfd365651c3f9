#pragma once

#include "chemistry/indicators.h"
#include "curve/comparison.h"
#include "curve/curve.h"
#include "curve/curvecalc.h"

#include <QList>
#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// Names and descriptions for screen readers, following the labels: the
// inputs and results named by their headings, labels and units, the lists
// and the button described by what they do now, the curve and the flask
// described as drawn, and the results spoken where they appear in fields that
// never take the focus. The client area's children are listed in reading
// order. It reads the controls it is given and the window's state through a
// callback; it is a child of the window, where the client area finds it.
// Its texts are the window's: translated in the window's context.
class TAccessibility final : public QObject
{
    Q_OBJECT
public:
    // A result field with its label and its unit label (none for pH and pOH).
    struct TResultField
    {
        QLineEdit *Field;
        QLabel *Label;
        QLabel *Unit;
    };
    // The controls it names, describes or lists, as the layout made them.
    struct TControls
    {
        QWidget *Client;
        QLabel *Title;
        QWidget *SetUpPicture;
        QWidget *Flask; // the flask's rows and the drop
        QLabel *AcidHeading;
        QComboBox *Acids;
        QLabel *BaseHeading;
        QComboBox *Bases;
        QLabel *Vol1Label;
        QLineEdit *Vol1;
        QLabel *Vol1Unit;
        QLabel *Conc1Label;
        QLineEdit *Conc1;
        QLabel *Conc1Unit;
        QLabel *Vol2Label;
        QLineEdit *Vol2;
        QLabel *Vol2Unit;
        QLabel *Conc2Label;
        QLineEdit *Conc2;
        QLabel *Conc2Unit;
        QPushButton *Action;
        QLabel *SolutionHeading;
        QPlainTextEdit *Details;
        // In the order of the display, H⁺ concentration, pH and pOH among them.
        std::array<TResultField, 11> Results;
        QLineEdit *ConcH;
        QLineEdit *PH;
        QLineEdit *POH;
        QLabel *EndPoint;
        QLabel *CurveTitle;
        QWidget *Curve;
    };
    // What the window is doing, as far as the names and descriptions follow it.
    struct TState
    {
        QString Calculation;
        QString Titration;
        // The answer field is open; the button resumes a paused run.
        bool AnswerOpen = false;
        bool Resumes = false;
        // The results shown are the values at the equivalence point.
        bool AtEquivalence = false;
        double FlaskVol = 0;
        // A run is going on: the flask is told in whole millilitres.
        bool Running = false;
        // The liquid is coloured by an indicator at a known pH.
        bool ByIndicator = false;
    };
    struct TSources
    {
        std::function<TState()> State;
        // A list's description, and after it the chosen weak partner's tooltip.
        std::function<QString(QComboBox *list, const QString &description)> WithWeakPartner;
    };
    // The run's stop, for its announcement.
    struct TRunStop
    {
        double FlaskVol;
        double Content;
        std::int32_t Colour;
        double TitrantVolume;
        // The concentration was typed: the stop tells no concentration.
        bool ConcentrationTyped;
    };

    TAccessibility(QObject *window, const TControls &controls, TSources sources);

    // The names follow the labels, the mode and the direction.
    void UpdateNames();
    // The plot's description of what it shows.
    void DescribeCurve(const QString &description);
    void DescribeBlankCurve();
    void NameFlask(double flaskVol);
    void DescribeFlask(double flaskVol, double content, std::int32_t colour);
    // After the pH command: the pH and the explanation.
    void AnnounceResults();
    // A run stopped at the equivalence point (and shows a hidden concentration).
    void AnnounceEquivalence(const TRunStop &stop);
    void Announce(const QString &text);
    // The client area's controls as a screen reader goes through them: the
    // title and the set-up, the inputs column by column, the button, then
    // the results from top to bottom and the curve.
    QList<QWidget *> ReadingOrder() const;

private:
    TControls m_controls;
    TSources m_sources;
    QWidget *m_announcement = nullptr;
};
