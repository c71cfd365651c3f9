#include "app/editfield.h"
#include "app/exercise.h"
#include "app/image.h"
#include "app/keptcurves.h"
#include "app/scaledview.h"
#include "app/shapes.h"
#include "app/tftitration.h"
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
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QWindow>

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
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

// The window that the client area belongs to, shown plainly or in the scaled view.
const TfTitration *Owner(const QWidget *client)
{
    if (const QGraphicsProxyWidget *proxy = client->graphicsProxyWidget())
        if (const QGraphicsScene *scene = proxy->scene(); scene && !scene->views().isEmpty())
            return qobject_cast<const TfTitration *>(scene->views().constFirst()->window());
    return qobject_cast<const TfTitration *>(client->parentWidget());
}

// The client area's children in reading order, then any others in the order
// of their creation, as Qt would list them.
QList<QWidget *> Children(const QWidget *client)
{
    QList<QWidget *> ordered;
    if (const TfTitration *window = Owner(client))
        ordered = window->ReadingOrder();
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
        return TfTitration::tr("Calculates the pH of the mixture");
    if (calculation == texts::kCurve)
        return TfTitration::tr("Computes and draws the titration curve");
    return TfTitration::tr("Starts, pauses and resumes the titration simulation");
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

void TfTitration::UpdateAccessibleNames()
{
    InstallAccessibility(Client());
    // The substance headings change columns with the direction; the fields stay.
    const bool acidLeft = sTitration == texts::kAB;
    QLabel *leftHeading = acidLeft ? laAcid : laBase;
    QLabel *rightHeading = acidLeft ? laBase : laAcid;
    const QString inFlask = tr("Solution in the flask");
    const QString inBurette = tr("Titrant in the burette");

    struct TField
    {
        QWidget *field;
        QLabel *heading;
        QLabel *label;
        QLabel *unit;
    };
    const TField inputs[] = {{edVol1, leftHeading, laVol1, laUVol1},
                             {edConc1, leftHeading, laConc1, laUConc1},
                             {edVol2, rightHeading, laVol2, laUVol2},
                             {edConc2, rightHeading, laConc2, laUConc2}};
    auto name = [](const TField &each) {
        return texts::FieldName(each.heading ? each.heading->text() : QString(), each.label->text(),
                                each.unit ? each.unit->text() : QString());
    };
    for (const TField &each : inputs) {
        SetName(each.field, name(each));
        SetDescription(each.field, each.heading == leftHeading ? inFlask : inBurette);
    }
    if (edConc1->isReadOnly())
        SetDescription(edConc1, tr("Hidden: the simulation shows it at the equivalence point"));
    if (m_exercise->AnswerOpen())
        SetDescription(edConc1, tr("Your answer: the concentration of the solution in the flask"));
    const QString atEquivalence = laEndPoint->isHidden() ? QString() : tr("Value at the titration equivalence point");
    for (const TLabelledField &each : ResultFields()) {
        // The labels of pH and pOH name the solution already.
        const bool ofSolution = each.Field == edPH || each.Field == edPOH;
        SetName(each.Field, texts::ResultName(ofSolution ? QString() : Label1->text(), each.Label->text(),
                                              each.Unit ? each.Unit->text() : QString()));
        SetDescription(each.Field, atEquivalence);
    }

    // On Linux a list's own name is its chosen text; the label names it
    // through its relation to its buddy.
    laAcid->setBuddy(cobAcids);
    laBase->setBuddy(cobBases);
    SetName(cobAcids, texts::FieldName(laAcid->text(), {}, {}));
    SetName(cobBases, texts::FieldName(laBase->text(), {}, {}));
    SetDescription(cobAcids, WithWeakPartner(cobAcids, acidLeft ? tr("In the flask") : tr("In the burette")));
    SetDescription(cobBases, WithWeakPartner(cobBases, acidLeft ? tr("In the burette") : tr("In the flask")));
    // Paused by colour, the button resumes the run; Enter in the answer field checks.
    if (m_exercise->AnswerOpen() && ButtonAction() == texts::kResume)
        SetDescription(btAction, tr("Resumes the titration; Enter in the answer field checks your answer"));
    else
        SetDescription(btAction, m_exercise->AnswerOpen() ? tr("Checks your answer") : ActionDescription(sCalculation));
    SetName(edDetails, tr("Explanation"));
    SetName(imTitration, tr("Titration set-up"));
    // The curve is named by its title, whoever sets it.
    laTitration->setBuddy(imCurve);
    NameFlask(rFlaskVol);
}

void TfTitration::DescribeCurve(double equivalenceVolume)
{
    const QString titrant = (sTitration == texts::kAB ? cobBases : cobAcids)->currentText();
    const QChar separator = chemistry::Regional().decimal;
    QString description = curve::CurveDescription(aCurve, titrant, equivalenceVolume, separator) +
                          curve::CurveMarksDescription(aCurveMarks, separator) +
                          curve::BandDescription(Indicator(), aCurve, equivalenceVolume, separator);
    const QString kept = curve::KeptDescription(KeptCurves().Kept());
    if (!kept.isEmpty())
        description += u"; "_s + kept;
    SetDescription(imCurve, description);
    UpdateAccessibleNames();
}

void TfTitration::DescribeBlankCurve()
{
    SetDescription(imCurve, {});
    // The results it spoke are cleared with the curve.
    if (m_announcement)
        m_announcement->hide();
    UpdateAccessibleNames();
}

void TfTitration::NameFlask(double flaskVol)
{
    SetName(m_shapes, simulation::FlaskName(flaskVol, chemistry::Regional().decimal));
}

void TfTitration::DescribeFlask(double flaskVol, double content, std::int32_t colour)
{
    NameFlask(flaskVol);
    // A running simulation adds 0.1 ml a tick: told in whole millilitres, the
    // flask tells a change about once a drop, as the result fields do.
    const int decimals = tiTitration->isActive() ? 0 : kVolumeDecimals;
    // An indicator colours it at the pH: told by name, for a student who cannot see it.
    const bool byIndicator = aOptions.Indicator != chemistry::TIndicator::None && m_liquidPH.has_value();
    SetDescription(m_shapes, simulation::FlaskDescription(flaskVol, content, colour, chemistry::Regional().decimal,
                                                          decimals, byIndicator));
}

QList<QWidget *> TfTitration::ReadingOrder() const
{
    // The headings and lists change columns with the direction; the fields stay.
    const bool acidLeft = sTitration == texts::kAB;
    QList<QWidget *> left = {laAcid, cobAcids};
    QList<QWidget *> right = {laBase, cobBases};
    if (!acidLeft)
        std::swap(left, right);
    QList<QWidget *> order = {stTitle, imTitration, m_shapes};
    order << left << laVol1 << edVol1 << laUVol1 << laConc1 << edConc1 << laUConc1;
    order << right << laVol2 << edVol2 << laUVol2 << laConc2 << edConc2 << laUConc2;
    order << btAction << Label1;
    // Top to bottom, the details after the amounts; pH and pOH last.
    for (const TLabelledField &each : ResultFields()) {
        if (each.Field == edTitConcH)
            order << edDetails;
        order << each.Label << each.Field;
        if (each.Unit)
            order << each.Unit;
    }
    order << laEndPoint << laTitration << imCurve;
    if (m_announcement)
        order << m_announcement;
    return order;
}

void TfTitration::Announce(const QString &text)
{
    if (!m_announcement) {
        // Draws nothing: it is there to be spoken when it shows.
        m_announcement = new QWidget(Client());
        m_announcement->setObjectName(kAnnouncementName);
        m_announcement->setGeometry(0, 0, 0, 0);
        m_announcement->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // A notification is spoken when it appears.
    m_announcement->hide();
    m_announcement->setAccessibleName(text);
    m_announcement->show();
}

void TfTitration::AnnounceResults()
{
    const QString details = edDetails->toPlainText().replace(u'\n', u' ').trimmed();
    //: Spoken by a screen reader after the pH command: %1 the pH as its field shows it, %2 the explanation.
    Announce(tr("pH %1. %2").arg(edPH->text(), details).trimmed());
}

void TfTitration::AnnounceEquivalence()
{
    // Stopped, the flask is told exactly again.
    DescribeFlask(rFlaskVol, rFlaskContent, iLiquidColour);
    const double titrant = sTitration == texts::kAB ? rVol2 : rVol1;
    const QString volume = chemistry::FormatReal(titrant, kVolumeDecimals, chemistry::Regional().decimal);
    if (aOptions.Source == simulation::TSetupSource::Concentration)
        //: Spoken by a screen reader when a run stops: %1 the titrant's volume in ml.
        Announce(tr("Equivalence point reached at %1 ml of titrant").arg(volume));
    else
        //: Spoken by a screen reader when a run stops and shows the concentration: %1 the titrant's volume in ml, %2
        //: the concentration as its field shows it.
        Announce(tr("Equivalence point reached at %1 ml of titrant. Concentration of the solution in the flask: %2 M")
                     .arg(volume, edConc1->text()));
}
