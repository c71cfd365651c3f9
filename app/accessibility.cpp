#include "app/accessibility.h"

#include "app/scaledview.h"
#include "chemistry/formatreal.h"
#include "chemistry/numconv.h"
#include "common/fieldname.h"
#include "common/texts.h"
#include "curve/comparison.h"
#include "curve/curvedescription.h"
#include "curve/plotmarks.h"
#include "simulation/flaskdescription.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWindow>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Setting a name or description tells the screen reader of a change; only
// real changes are worth telling.
void SetName(QWidget *widget, const QString &name)
{
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
}

void SetDescription(QWidget *widget, const QString &description)
{
    if (widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
}

const QString kClientName = u"client"_s;
// Volumes as the result fields write them.
constexpr int kVolumeDecimals = 2;
const QString kAnnouncementName = u"announcement"_s;

// The accessibility of the window that the client area belongs to, shown
// plainly or in the scaled view: a child of that window.
const TAccessibility *Owner(const QWidget *client)
{
    const QWidget *window = client->parentWidget();
    if (const QGraphicsProxyWidget *proxy = client->graphicsProxyWidget())
        if (const QGraphicsScene *scene = proxy->scene(); scene && !scene->views().isEmpty())
            window = scene->views().constFirst()->window();
    return window ? window->findChild<const TAccessibility *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// The client area's children in reading order, then any others in the order
// of their creation, as Qt would list them.
QList<QWidget *> Children(const QWidget *client)
{
    QList<QWidget *> ordered;
    if (const TAccessibility *owner = Owner(client))
        ordered = owner->ReadingOrder();
    ordered.removeIf([client](const QWidget *each) { return !each || each->parentWidget() != client; });
    for (QObject *child : client->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (widget && !widget->isWindow() && !ordered.contains(widget))
            ordered.append(widget);
    }
    return ordered;
}

// The client area, its children in reading order. In the scaled view it is a
// window of its own inside the scene: it leads back up to the view.
class TClientAccessible final : public QAccessibleWidget
{
public:
    explicit TClientAccessible(QWidget *client) : QAccessibleWidget(client) {}
    QAccessibleInterface *parent() const override
    {
        if (const QGraphicsProxyWidget *proxy = widget()->graphicsProxyWidget())
            if (const QGraphicsScene *scene = proxy->scene(); scene && !scene->views().isEmpty())
                return QAccessible::queryAccessibleInterface(scene->views().constFirst());
        return QAccessibleWidget::parent();
    }
    int childCount() const override { return static_cast<int>(Children(widget()).size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> children = Children(widget());
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children.at(index))
                                                     : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child || !child->object() || !child->object()->isWidgetType())
            return -1;
        return static_cast<int>(Children(widget()).indexOf(static_cast<QWidget *>(child->object())));
    }
};

// A client area in the scaled view is a window inside the scene, not one of
// the application's own: it is reached through the main window only.
bool InsideScene(const QObject *object)
{
    const auto *widget = qobject_cast<const QWidget *>(object);
    return widget && widget->graphicsProxyWidget();
}

class TApplicationAccessible final : public QAccessibleApplication
{
public:
    int childCount() const override { return static_cast<int>(Windows().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QObjectList windows = Windows();
        return index >= 0 && index < windows.size() ? QAccessible::queryAccessibleInterface(windows.at(index))
                                                    : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? static_cast<int>(Windows().indexOf(child->object())) : -1;
    }

private:
    // As Qt lists the top-level windows, less those shown inside the scene.
    static QObjectList Windows()
    {
        QObjectList windows;
        for (QWindow *window : QGuiApplication::topLevelWindows()) {
            if (window->type() == Qt::Popup || window->type() == Qt::Desktop)
                continue;
            if (QAccessibleInterface *root = window->accessibleRoot())
                if (root->object() && !InsideScene(root->object()))
                    windows.append(root->object());
        }
        return windows;
    }
};

QAccessibleInterface *AcidoraAccessible(const QString &className, QObject *object)
{
    if (object == qApp && className == u"QApplication"_s)
        return new TApplicationAccessible;
    if (className != u"QWidget"_s || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (widget->objectName() == kAnnouncementName)
        return new QAccessibleWidget(widget, QAccessible::Notification);
    if (widget->objectName() == kClientName && Owner(widget))
        return new TClientAccessible(widget);
    return nullptr;
}

// Interfaces made before the factory was there are Qt's own: made again.
void InstallAccessibility(QWidget *client)
{
    static const bool installed = [] {
        QAccessible::installFactory(AcidoraAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    QAccessibleInterface *app = QAccessible::queryAccessibleInterface(qApp);
    if (app && !dynamic_cast<TApplicationAccessible *>(app))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(app));
    QAccessibleInterface *area = QAccessible::queryAccessibleInterface(client);
    if (area && !dynamic_cast<TClientAccessible *>(area))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(area));
}

// For a screen reader the view holds one child, the client area, which is a
// window of its own inside the scene (TClientAccessible leads it back up to
// the view). Without these the controls cannot be reached from the main window.
class TViewAccessible final : public QAccessibleWidget
{
public:
    explicit TViewAccessible(TScaledView *view) : QAccessibleWidget(view, QAccessible::Pane) {}
    int childCount() const override { return Client() ? 1 : 0; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 && Client() ? QAccessible::queryAccessibleInterface(Client()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && Client() && child->object() == Client() ? 0 : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        QAccessibleInterface *client = child(0);
        return client && client->rect().contains(x, y) ? client : nullptr;
    }

private:
    QWidget *Client() const { return static_cast<TScaledView *>(widget())->Client(); }
};

QAccessibleInterface *ScaledViewAccessible(const QString &, QObject *object)
{
    if (auto *view = qobject_cast<TScaledView *>(object))
        return new TViewAccessible(view);
    return nullptr;
}

QString ActionDescription(const QString &calculation)
{
    if (calculation == texts::kPH)
        return QCoreApplication::translate("TfTitration", "Calculates the pH of the mixture");
    if (calculation == texts::kCurve)
        return QCoreApplication::translate("TfTitration", "Computes and draws the titration curve");
    return QCoreApplication::translate("TfTitration", "Starts, pauses and resumes the titration simulation");
}

} // namespace

void InstallViewAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(ScaledViewAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

TAccessibility::TAccessibility(QObject *window, const TControls &controls, TSources sources)
    : QObject(window), m_controls(controls), m_sources(std::move(sources))
{}

void TAccessibility::UpdateNames()
{
    const TControls &c = m_controls;
    const TState state = m_sources.State();
    InstallAccessibility(c.Client);
    // The substance headings change columns with the direction; the fields stay.
    const bool acidLeft = state.Titration == texts::kAB;
    QLabel *leftHeading = acidLeft ? c.AcidHeading : c.BaseHeading;
    QLabel *rightHeading = acidLeft ? c.BaseHeading : c.AcidHeading;
    const QString inFlask = QCoreApplication::translate("TfTitration", "Solution in the flask");
    const QString inBurette = QCoreApplication::translate("TfTitration", "Titrant in the burette");

    struct TField
    {
        QWidget *field;
        QLabel *heading;
        QLabel *label;
        QLabel *unit;
    };
    const TField inputs[] = {{c.Vol1, leftHeading, c.Vol1Label, c.Vol1Unit},
                             {c.Conc1, leftHeading, c.Conc1Label, c.Conc1Unit},
                             {c.Vol2, rightHeading, c.Vol2Label, c.Vol2Unit},
                             {c.Conc2, rightHeading, c.Conc2Label, c.Conc2Unit}};
    auto name = [](const TField &each) {
        return texts::FieldName(each.heading ? each.heading->text() : QString(), each.label->text(),
                                each.unit ? each.unit->text() : QString());
    };
    for (const TField &each : inputs) {
        SetName(each.field, name(each));
        SetDescription(each.field, each.heading == leftHeading ? inFlask : inBurette);
    }
    if (c.Conc1->isReadOnly())
        SetDescription(c.Conc1, QCoreApplication::translate(
                                    "TfTitration", "Hidden: the simulation shows it at the equivalence point"));
    if (state.AnswerOpen)
        SetDescription(c.Conc1, QCoreApplication::translate(
                                    "TfTitration", "Your answer: the concentration of the solution in the flask"));
    const QString atEquivalence =
        state.AtEquivalence ? QCoreApplication::translate("TfTitration", "Value at the titration equivalence point")
                            : QString();
    for (const TResultField &each : c.Results) {
        // The labels of pH and pOH name the solution already.
        const bool ofSolution = each.Field == c.PH || each.Field == c.POH;
        SetName(each.Field, texts::ResultName(ofSolution ? QString() : c.SolutionHeading->text(), each.Label->text(),
                                              each.Unit ? each.Unit->text() : QString()));
        SetDescription(each.Field, atEquivalence);
    }

    // On Linux a list's own name is its chosen text; the label names it
    // through its relation to its buddy.
    c.AcidHeading->setBuddy(c.Acids);
    c.BaseHeading->setBuddy(c.Bases);
    SetName(c.Acids, texts::FieldName(c.AcidHeading->text(), {}, {}));
    SetName(c.Bases, texts::FieldName(c.BaseHeading->text(), {}, {}));
    const QString inTheFlask = QCoreApplication::translate("TfTitration", "In the flask");
    const QString inTheBurette = QCoreApplication::translate("TfTitration", "In the burette");
    SetDescription(c.Acids, m_sources.WithWeakPartner(c.Acids, acidLeft ? inTheFlask : inTheBurette));
    SetDescription(c.Bases, m_sources.WithWeakPartner(c.Bases, acidLeft ? inTheBurette : inTheFlask));
    // Paused by colour, the button resumes the run; Enter in the answer field checks.
    if (state.AnswerOpen && state.Resumes)
        SetDescription(c.Action,
                       QCoreApplication::translate(
                           "TfTitration", "Resumes the titration; Enter in the answer field checks your answer"));
    else
        SetDescription(c.Action, state.AnswerOpen ? QCoreApplication::translate("TfTitration", "Checks your answer")
                                                  : ActionDescription(state.Calculation));
    SetName(c.Details, QCoreApplication::translate("TfTitration", "Explanation"));
    SetName(c.SetUpPicture, QCoreApplication::translate("TfTitration", "Titration set-up"));
    // The curve is named by its title, whoever sets it.
    c.CurveTitle->setBuddy(c.Curve);
    NameFlask(state.FlaskVol);
}

void TAccessibility::DescribeCurve(const QString &description)
{
    SetDescription(m_controls.Curve, description);
    UpdateNames();
}

void TAccessibility::DescribeBlankCurve()
{
    SetDescription(m_controls.Curve, {});
    // The results it spoke are cleared with the curve.
    if (m_announcement)
        m_announcement->hide();
    UpdateNames();
}

void TAccessibility::NameFlask(double flaskVol)
{
    SetName(m_controls.Flask, simulation::FlaskName(flaskVol, chemistry::Regional().decimal));
}

void TAccessibility::DescribeFlask(double flaskVol, double content, std::int32_t colour)
{
    NameFlask(flaskVol);
    const TState state = m_sources.State();
    // A running simulation adds 0.1 ml a tick: told in whole millilitres, the
    // flask tells a change about once a drop, as the result fields do.
    const int decimals = state.Running ? 0 : kVolumeDecimals;
    // An indicator colours it at the pH: told by name, for a student who cannot see it.
    SetDescription(m_controls.Flask,
                   simulation::FlaskDescription(flaskVol, content, colour, chemistry::Regional().decimal, decimals,
                                                state.ByIndicator));
}

QList<QWidget *> TAccessibility::ReadingOrder() const
{
    const TControls &c = m_controls;
    // The headings and lists change columns with the direction; the fields stay.
    const bool acidLeft = m_sources.State().Titration == texts::kAB;
    QList<QWidget *> left = {c.AcidHeading, c.Acids};
    QList<QWidget *> right = {c.BaseHeading, c.Bases};
    if (!acidLeft)
        std::swap(left, right);
    QList<QWidget *> order = {c.Title, c.SetUpPicture, c.Flask};
    order << left << c.Vol1Label << c.Vol1 << c.Vol1Unit << c.Conc1Label << c.Conc1 << c.Conc1Unit;
    order << right << c.Vol2Label << c.Vol2 << c.Vol2Unit << c.Conc2Label << c.Conc2 << c.Conc2Unit;
    order << c.Action << c.SolutionHeading;
    // Top to bottom, the details after the amounts; pH and pOH last.
    for (const TResultField &each : c.Results) {
        if (each.Field == c.ConcH)
            order << c.Details;
        order << each.Label << each.Field;
        if (each.Unit)
            order << each.Unit;
    }
    order << c.EndPoint << c.CurveTitle << c.Curve;
    if (m_announcement)
        order << m_announcement;
    return order;
}

void TAccessibility::Announce(const QString &text)
{
    if (!m_announcement) {
        // Draws nothing: it is there to be spoken when it shows.
        m_announcement = new QWidget(m_controls.Client);
        m_announcement->setObjectName(kAnnouncementName);
        m_announcement->setGeometry(0, 0, 0, 0);
        m_announcement->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // A notification is spoken when it appears.
    m_announcement->hide();
    m_announcement->setAccessibleName(text);
    m_announcement->show();
}

void TAccessibility::AnnounceResults()
{
    const QString details = m_controls.Details->toPlainText().replace(u'\n', u' ').trimmed();
    //: Spoken by a screen reader after the pH command: %1 the pH as its field shows it, %2 the explanation.
    Announce(QCoreApplication::translate("TfTitration", "pH %1. %2").arg(m_controls.PH->text(), details).trimmed());
}

void TAccessibility::AnnounceEquivalence(const TRunStop &stop)
{
    // Stopped, the flask is told exactly again.
    DescribeFlask(stop.FlaskVol, stop.Content, stop.Colour);
    const QString volume = chemistry::FormatReal(stop.TitrantVolume, kVolumeDecimals, chemistry::Regional().decimal);
    if (stop.ConcentrationTyped)
        //: Spoken by a screen reader when a run stops: %1 the titrant's volume in ml.
        Announce(
            QCoreApplication::translate("TfTitration", "Equivalence point reached at %1 ml of titrant").arg(volume));
    else
        //: Spoken by a screen reader when a run stops and shows the concentration: %1 the titrant's volume in ml, %2
        //: the concentration as its field shows it.
        Announce(QCoreApplication::translate(
                     "TfTitration",
                     "Equivalence point reached at %1 ml of titrant. Concentration of the solution in the flask: %2 M")
                     .arg(volume, m_controls.Conc1->text()));
}
