/*
 * Builds the main window's controls and menus at fixed pixel positions and supplies the captions
 * of its labels. BuildLayout creates the client area and hands it to three placing functions
 * through a small helper, which writes each new control into the window's own members; it then
 * adds the shape layer, the timer and the tab order. Label texts come from one table keyed by
 * object name, and Caption adjusts them to the window's state, so the same lookup serves both at
 * creation and later. BuildMenu must run before code that uses the menu members, such as
 * CreateIndicatorItems and SetUpKeyboard.
 */
#include "app/classtasks.h"
#include "app/editfield.h"
#include "app/image.h"
#include "app/plotview.h"
#include "app/shapes.h"
#include "app/tftitration.h"
#include "chemistry/weakpartners.h"
#include "common/colour.h"
#include "common/geometry.h"
#include "common/language.h"
#include "common/texts.h"
#include "common/viewscale.h"
#include "simulation/speed.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace {

using namespace geometry;

constexpr int kTitleFontHeight = 20;
constexpr int kListItemHeight = 23;

// The first entry of each list is the one selected when the window opens, as List sets index 0:
// HCl and NaOH.
const QStringList kAcidFormulas = {u"HCl"_s, u"HBr"_s, u"HI"_s, u"H2SO4"_s, u"HNO3"_s, u"HClO4"_s, u"H2SeO4"_s};
const QStringList kBaseFormulas = {u"NaOH"_s,    u"KOH"_s,     u"LiOH"_s,    u"CsOH"_s,   u"RbOH"_s,
                                   u"Ca(OH)2"_s, u"Mg(OH)2"_s, u"Ba(OH)2"_s, u"Sr(OH)2"_s};

// Each label's designed caption, by its object name.
struct TCaptionRow
{
    // Must equal the object name given where the label is created; a name without a row gets an
    // empty caption.
    const char *Name;
    const char *Text;
};
// The macro only marks the texts for translation; Caption translates them at run time with tr,
// which looks in the TfTitration context, so the context here must stay the same. Captions repeat,
// but names must not, because the search stops at the first match.
constexpr TCaptionRow kCaptions[] = {
    {"laAcid", QT_TRANSLATE_NOOP("TfTitration", "Acid:")},
    {"laVol1", QT_TRANSLATE_NOOP("TfTitration", "Volume")},
    {"laConc1", QT_TRANSLATE_NOOP("TfTitration", "Concentration")},
    {"laUVol1", QT_TRANSLATE_NOOP("TfTitration", "ml")},
    {"laUConc1", QT_TRANSLATE_NOOP("TfTitration", "M")},
    {"laBase", QT_TRANSLATE_NOOP("TfTitration", "Base:")},
    {"laVol2", QT_TRANSLATE_NOOP("TfTitration", "Volume")},
    {"laConc2", QT_TRANSLATE_NOOP("TfTitration", "Concentration")},
    {"laUVol2", QT_TRANSLATE_NOOP("TfTitration", "ml")},
    {"laUConc2", QT_TRANSLATE_NOOP("TfTitration", "M")},
    {"Label1", QT_TRANSLATE_NOOP("TfTitration", "Solution:")},
    {"laTitVolTotal", QT_TRANSLATE_NOOP("TfTitration", "Total volume")},
    {"laTitUVolTotal", QT_TRANSLATE_NOOP("TfTitration", "ml")},
    {"laTitVolAcid", QT_TRANSLATE_NOOP("TfTitration", "Acid volume")},
    {"laTitUVolAcid", QT_TRANSLATE_NOOP("TfTitration", "ml")},
    {"laTitVolBase", QT_TRANSLATE_NOOP("TfTitration", "Base volume")},
    {"laTitUVolBase", QT_TRANSLATE_NOOP("TfTitration", "ml")},
    {"laTitConcH", QT_TRANSLATE_NOOP("TfTitration", "H+ concentration")},
    {"laTitUConcH", QT_TRANSLATE_NOOP("TfTitration", "Mol/L")},
    {"laTitConcOH", QT_TRANSLATE_NOOP("TfTitration", "OH- concentration")},
    {"laTitUConcOH", QT_TRANSLATE_NOOP("TfTitration", "Mol/L")},
    {"laPH", QT_TRANSLATE_NOOP("TfTitration", "Solution pH")},
    {"laTitQtyAcid", QT_TRANSLATE_NOOP("TfTitration", "Acid amount")},
    {"laTitUQtyAcid", QT_TRANSLATE_NOOP("TfTitration", "Mol")},
    {"laTitQtyBase", QT_TRANSLATE_NOOP("TfTitration", "Base amount")},
    {"laTitUQtyBase", QT_TRANSLATE_NOOP("TfTitration", "Mol")},
    {"laTitQtyH", QT_TRANSLATE_NOOP("TfTitration", "Total H+ amount")},
    {"laTitUQtyH", QT_TRANSLATE_NOOP("TfTitration", "Mol")},
    {"laTitQtyOH", QT_TRANSLATE_NOOP("TfTitration", "Total OH- amount")},
    {"laTitUQtyOH", QT_TRANSLATE_NOOP("TfTitration", "Mol")},
    {"laPOH", QT_TRANSLATE_NOOP("TfTitration", "Solution pOH")},
};

// Works on its own copy and returns it, unchanged when the character is absent. With '+' and
// U+207A, "H+ concentration" has its match at index 1 and only that character is replaced. In a
// translated caption the charge sign therefore has to be the first of its kind.
QString ReplaceFirst(QString text, QChar what, QChar with)
{
    const qsizetype at = text.indexOf(what);
    if (at >= 0)
        text[at] = with;
    return text;
}

} // namespace

// Returns the fixed formulas followed by the weak partners' in table order. The list is a copy, so
// appending leaves the constants as they are. Each partner's formula has to end in a null
// character, since fromUtf16 is given no length.
QStringList SetupFormulas(bool acids)
{
    QStringList formulas = acids ? kAcidFormulas : kBaseFormulas;
    for (const chemistry::TWeakPartner &partner : acids ? chemistry::WeakAcids() : chemistry::WeakBases())
        formulas << QString::fromUtf16(partner.Formula);
    return formulas;
}

namespace {

// The size is set in pixels, not points, so that text keeps its proportion to the pixel
// coordinates of the layout whatever the screen's resolution setting.
QFont WindowFont()
{
    QFont font;
    font.setFamilies(texts::kFontFamilies);
    font.setPixelSize(texts::kFontPixelSize);
    return font;
}

} // namespace

// Widens the label to the right when its text needs more room and never narrows it, so the
// designed width acts as a minimum. A label 58 wide whose text needs 70 becomes 70; given a short
// text afterwards, it stays at 70. Left edge and height do not change.
void FitLabel(QLabel *label)
{
    const int needed = label->sizeHint().width();
    if (needed > label->width())
        label->resize(needed, label->height());
}

// The text has to be set before fitting, because the size hint is computed from the text the label
// holds at that moment.
void SetCaption(QLabel *label, const QString &caption)
{
    label->setText(caption);
    FitLabel(label);
}
namespace {

// Places the designed controls on the client area, each under its object name.
class TForm
{
public:
    TForm(QWidget *client, TfTitration &window) : Client(client), Window(window) {}

    // Stores the new label in the window's member passed by reference and also returns it, so that
    // a call can be nested in Styled. The client area is the parent and deletes it. The width is
    // not fitted to the text here: BuildLayout does that for all labels at the end.
    QLabel *Label(QLabel *&field, const char *name, int left, int top, int width, int height, const QString &text) const
    {
        field = new QLabel(text, Client);
        field->setObjectName(QLatin1String(name));
        field->setGeometry(left, top, width, height);
        field->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        return field;
    }
    // With the caption that the window's state gives it.
    QLabel *Label(QLabel *&field, const char *name, int left, int top, int width, int height) const
    {
        // The name serves twice, as the object name and as the key of the caption, so a label made
        // this way can have its caption looked up again later from the label alone.
        return Label(field, name, left, top, width, height, Window.Caption(QLatin1String(name)));
    }
    // Starts from the label's present font, so family and pixel size are kept. Bold text is wider,
    // hence the fit after the font is set.
    static void Styled(QLabel *field, bool underline, bool bold)
    {
        QFont font = field->font();
        font.setUnderline(underline);
        font.setBold(bold);
        field->setFont(font);
        FitLabel(field);
    }
    // Creates an input field, or a read-only result field when input is false. All fields share
    // one size, and the placing functions rely on it: a field at left 536 ends at 622, which
    // leaves 9 pixels before its unit label at 631. In the right column, 884 ends at 970 and the
    // unit stands at 979.
    void Edit(TEdit *&field, const char *name, int left, int top, bool input) const
    {
        field = new TEdit(Client);
        field->setObjectName(QLatin1String(name));
        field->setGeometry(left, top, 86, 31);
        field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (!input) {
            field->setReadOnly(true);
            // A click selects without taking the focus from an input field,
            // whose editing done would clear the results.
            field->setFocusPolicy(Qt::NoFocus);
        }
    }
    void List(QComboBox *&field, const char *name, int left, const QStringList &items) const
    {
        field = new QComboBox(Client);
        field->setObjectName(QLatin1String(name));
        field->setGeometry(left, kListTop, 114, 29);
        field->setEditable(false);
        field->addItems(items);
        field->setCurrentIndex(0);
        // Tab passes over the lists; a click, or an explicit setFocus as the keyboard shortcuts
        // do, still gives them the focus.
        field->setFocusPolicy(Qt::ClickFocus);
        // Sets the row height in the opened list only; the closed box keeps the height from its
        // geometry.
        field->setStyleSheet(
            QStringLiteral("QComboBox QAbstractItemView::item { min-height: %1px; }").arg(kListItemHeight));
    }

    QWidget *const Client;
    // A reference, so the placing functions can fill the window's members although they receive
    // the form as const.
    TfTitration &Window;
};

// The title, the set-up picture and the inputs of the acid and the base.
void PlaceInputs(const TForm &form)
{
    TfTitration &w = form.Window;
    w.stTitle = new QLabel(TfTitration::tr("Titration calculation: Strong acid by strong base."), form.Client);
    w.stTitle->setObjectName(u"stTitle"_s);
    w.stTitle->setGeometry(10, 10, 601, 30);
    // Changing a copy of the label's font keeps the family; only size and weight differ from the
    // other labels.
    QFont titleFont = w.stTitle->font();
    titleFont.setPixelSize(kTitleFontHeight);
    titleFont.setBold(true);
    w.stTitle->setFont(titleFont);

    w.imTitration = new TImage(form.Client);
    w.imTitration->setObjectName(u"imTitration"_s);
    w.imTitration->setGeometry(kPictureLeft, kPictureTop, kPictureWidth, kPictureHeight);
    w.imTitration->SetCentred(true);
    w.imTitration->SetPictureSize(QSize(kPictureWidth, kPictureHeight));

    form.Label(w.laAcid, "laAcid", kLeftLabel, kLabelTop, 37, 23);
    form.Label(w.laVol1, "laVol1", 392, 99, 58, 23);
    form.Label(w.laConc1, "laConc1", 392, 138, 109, 23);
    // A field is 31 high and a label 23, so a label placed 4 pixels lower is centred on its field:
    // 95 for the field, 99 for its caption and unit. Keep that offset when moving a row.
    form.Edit(w.edVol1, "edVol1", 536, 95, true);
    form.Edit(w.edConc1, "edConc1", 536, 134, true);
    form.Label(w.laUVol1, "laUVol1", 631, 99, 19, 23);
    form.Label(w.laUConc1, "laUConc1", 631, 138, 15, 23);
    form.Label(w.laBase, "laBase", kRightLabel, kLabelTop, 39, 23);
    form.Label(w.laVol2, "laVol2", 731, 99, 58, 23);
    form.Label(w.laConc2, "laConc2", 731, 139, 109, 23);
    form.Edit(w.edVol2, "edVol2", 884, 95, true);
    form.Edit(w.edConc2, "edConc2", 884, 135, true);
    form.Label(w.laUVol2, "laUVol2", 979, 99, 19, 23);
    form.Label(w.laUConc2, "laUConc2", 979, 139, 15, 23);
}

// The solution's results, the lists and the action button, in the designed order of creation.
void PlaceResults(const TForm &form)
{
    TfTitration &w = form.Window;
    form.Label(w.Label1, "Label1", 392, 216, 67, 23);
    form.Label(w.laTitVolTotal, "laTitVolTotal", 392, 295, 97, 23);
    form.Edit(w.edTitVolTotal, "edTitVolTotal", 536, 291, false);
    form.Label(w.laTitUVolTotal, "laTitUVolTotal", 631, 295, 19, 23);
    form.Label(w.laTitVolAcid, "laTitVolAcid", 392, 256, 94, 23);
    form.Edit(w.edTitVolAcid, "edTitVolAcid", 536, 252, false);
    form.Label(w.laTitUVolAcid, "laTitUVolAcid", 631, 256, 19, 23);
    form.Label(w.laTitVolBase, "laTitVolBase", 731, 257, 96, 23);
    form.Edit(w.edTitVolBase, "edTitVolBase", 884, 253, false);
    form.Label(w.laTitUVolBase, "laTitUVolBase", 979, 257, 19, 23);
    form.Label(w.laTitConcH, "laTitConcH", 392, 504, 135, 23);
    form.Edit(w.edTitConcH, "edTitConcH", 536, 500, false);
    form.Label(w.laTitUConcH, "laTitUConcH", 631, 504, 44, 23);
    form.Label(w.laTitConcOH, "laTitConcOH", 731, 504, 143, 23);
    form.Edit(w.edTitConcOH, "edTitConcOH", 884, 500, false);
    form.Label(w.laTitUConcOH, "laTitUConcOH", 979, 504, 44, 23);
    form.Label(w.laPH, "laPH", 392, 543, 90, 23);
    form.Edit(w.edPH, "edPH", 536, 539, false);
    // The lists have to exist before the weak and polyprotic partners are added to them below. The
    // selection on the first formula is already made by then.
    form.List(w.cobAcids, "cobAcids", kLeftList, kAcidFormulas);
    form.List(w.cobBases, "cobBases", kRightList, kBaseFormulas);
    w.AddWeakPartners(w.cobAcids, true);
    w.AddWeakPartners(w.cobBases, false);
    w.AddPolyprotic(w.cobAcids, true);
    w.AddPolyprotic(w.cobBases, false);

    // SetUpKeyboard installs an event filter on this button, so the button must be created before
    // that runs.
    w.btAction = new QPushButton(texts::ActionCaption(texts::kPH), form.Client);
    w.btAction->setObjectName(u"btAction"_s);
    w.btAction->setGeometry(831, 689, 137, 31);
    // Unlike the lists, the button takes the focus from Tab as well as from a click, as the last
    // stop of the tab order needs.
    w.btAction->setFocusPolicy(Qt::StrongFocus);

    form.Label(w.laTitQtyAcid, "laTitQtyAcid", 392, 336, 98, 23);
    form.Edit(w.edTitQtyAcid, "edTitQtyAcid", 536, 332, false);
    form.Label(w.laTitUQtyAcid, "laTitUQtyAcid", 631, 336, 29, 23);
    form.Label(w.laTitQtyBase, "laTitQtyBase", 731, 337, 100, 23);
    form.Edit(w.edTitQtyBase, "edTitQtyBase", 884, 333, false);
    form.Label(w.laTitUQtyBase, "laTitUQtyBase", 979, 337, 29, 23);
    form.Label(w.laTitQtyH, "laTitQtyH", 392, 376, 130, 23);
    form.Edit(w.edTitQtyH, "edTitQtyH", 536, 371, false);
    form.Label(w.laTitUQtyH, "laTitUQtyH", 631, 375, 29, 23);
    form.Label(w.laTitQtyOH, "laTitQtyOH", 731, 376, 138, 23);
    form.Edit(w.edTitQtyOH, "edTitQtyOH", 884, 372, false);
    form.Label(w.laTitUQtyOH, "laTitUQtyOH", 979, 376, 29, 23);
    form.Label(w.laPOH, "laPOH", 731, 543, 103, 23);
    form.Edit(w.edPOH, "edPOH", 884, 539, false);
}

// The explanation box, the plot and the headings' styles.
void PlaceExplanationAndPlot(const TForm &form)
{
    TfTitration &w = form.Window;
    w.edDetails = new QPlainTextEdit(form.Client);
    w.edDetails->setObjectName(u"edDetails"_s);
    w.edDetails->setGeometry(392, 432, 578, 60);
    w.edDetails->setReadOnly(true);
    w.edDetails->setFocusPolicy(Qt::NoFocus);
    w.edDetails->setTabChangesFocus(true);
    // A long line is scrolled sideways and not broken, so each line of the explanation stays one
    // line in this low box.
    w.edDetails->setLineWrapMode(QPlainTextEdit::NoWrap);

    w.imCurve = new TImage(form.Client);
    w.imCurve->setObjectName(u"imCurve"_s);
    w.imCurve->setGeometry(kCurveLeft, kCurveTop, kCurveWidth, kCurveHeight);

    // This heading and the next have no row in the caption table, so their texts are passed in
    // directly.
    TForm::Styled(form.Label(w.laTitration, "laTitration", kCurveLeft, kLabelTop, 70, 23, TfTitration::tr("Titration")),
                  false, true);
    TForm::Styled(form.Label(w.laEndPoint, "laEndPoint", 392, 584, 275, 23, EquivalenceValuesHeading()), true, false);
    // These three labels were created by PlaceInputs and PlaceResults, which must therefore have
    // run before this function.
    TForm::Styled(w.laAcid, true, false);
    TForm::Styled(w.laBase, true, false);
    TForm::Styled(w.Label1, true, false);
}

} // namespace

// Creates the controls in an order that later steps depend on: the font first, then the client
// area, the controls, the shapes over them, and last the fitting and the tab order, which need the
// finished controls. The members for labels, fields and lists may be used only after this has run.
void TfTitration::BuildLayout()
{
    ShowClassInTitle();
    // CustomizeWindowHint switches off the default title bar hints, so each button and the system
    // menu have to be named here to appear.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    // Set before any control exists, so that the children inherit it and the label widths are
    // measured in the font that is shown.
    setFont(WindowFont());

    auto *client = new QWidget(this);
    client->setObjectName(u"client"_s);
    client->setFixedSize(kClientSize);
    setCentralWidget(client);

    const TForm form(client, *this);
    PlaceInputs(form);
    PlaceResults(form);
    PlaceExplanationAndPlot(form);

    // Shapes lie above the set-up picture; the drop first, the flask rows later.
    m_shapes = new TShapeLayer(client);
    m_shapes->setObjectName(u"shapes"_s);
    // The same rectangle as imTitration, so the layer covers the set-up picture exactly; move or
    // resize the two together.
    m_shapes->setGeometry(kPictureLeft, kPictureTop, kPictureWidth, kPictureHeight);
    m_shapes->raise();
    shDrop = m_shapes->AddShape(u"shDrop"_s);
    shDrop->SetKind(TShape::TKind::Circle);
    // Equal width and height, so the circle fills its bounds.
    shDrop->SetBounds(kDropLeft, kDropFirstTop, kDropSize, kDropSize);
    shDrop->SetPenColour(colour::kBlue);
    shDrop->SetBrushColour(colour::kBlue);

    // The timer is only configured here; building the window does not start it.
    tiTitration = new QTimer(this);
    tiTitration->setObjectName(u"tiTitration"_s);
    tiTitration->setInterval(simulation::kTickMilliseconds);

    // Widths were designed for particular captions, and a translation or another font may need
    // more. This pass catches the labels that Label created without fitting, and the title, which
    // was made without it.
    for (QLabel *each : client->findChildren<QLabel *>())
        FitLabel(each);

    // Each call puts the second control right after the first, so the calls have to follow the
    // chain from start to end. Result fields and the explanation box refuse the focus and the
    // lists take it only by click, so Tab goes through the four inputs and then the button.
    setTabOrder(edVol1, edConc1);
    setTabOrder(edConc1, edVol2);
    setTabOrder(edVol2, edConc2);
    setTabOrder(edConc2, btAction);
}

// Finds a label's text by its object name. State comes first: a chosen amount unit, then the
// question for the equivalence volume, replace the table's text; what remains is looked up,
// translated and, if asked, given raised charges. After a change of m_amountUnit,
// m_equivalenceVolumeAsked or m_raisedSigns the labels already on screen keep their old text until
// it is set again from here.
QString TfTitration::Caption(const QString &name) const
{
    // The amounts' unit: the designed one until another is chosen.
    const bool amount =
        name == u"laTitUQtyAcid"_s || name == u"laTitUQtyBase"_s || name == u"laTitUQtyH"_s || name == u"laTitUQtyOH"_s;
    if (m_amountUnit && amount)
        return *m_amountUnit;
    // The concentration units are built from the amount unit: if that is "mMol", these two labels
    // read "mMol/L". Without a chosen unit both fall through to the table's "Mol/L".
    if (m_amountUnit && (name == u"laTitUConcH"_s || name == u"laTitUConcOH"_s))
        return *m_amountUnit + u"/L"_s;
    if (name == u"laVol2"_s && m_equivalenceVolumeAsked)
        return tr("Equ. pt. volome");
    const auto row = std::find_if(std::begin(kCaptions), std::end(kCaptions),
                                  [&name](const TCaptionRow &each) { return name == QLatin1String(each.Name); });
    // An unknown name gives an empty string, not an error. That includes stTitle, laTitration and
    // laEndPoint, whose texts are not in the table.
    if (row == std::end(kCaptions))
        return {};
    const QString text = tr(row->Text);
    // Raised charges once the window is created.
    if (m_raisedSigns && (name == u"laTitQtyH"_s || name == u"laTitConcH"_s))
        return ReplaceFirst(text, u'+', QChar(0x207A));
    // Done after translation, so the table and the translations keep the plain sign. U+207B is the
    // superscript minus, as U+207A above is the superscript plus.
    if (m_raisedSigns && (name == u"laTitQtyOH"_s || name == u"laTitConcOH"_s))
        return ReplaceFirst(text, u'-', QChar(0x207B));
    return text;
}

// Accepts null and returns an empty string, which suits the rows of ResultFields that have no unit
// label.
QString TfTitration::Caption(const QLabel *label) const
{
    return label ? Caption(label->objectName()) : QString();
}

// Groups each result field with its caption and its unit label. pH and pOH have no unit, so their
// third pointer is null and callers must allow for it. The pointers are copied from the members at
// the time of the call, so call it after BuildLayout. A new field needs a larger array size both
// here and in the declaration.
std::array<TfTitration::TLabelledField, 11> TfTitration::ResultFields() const
{
    return {{{edTitVolAcid, laTitVolAcid, laTitUVolAcid},
             {edTitVolBase, laTitVolBase, laTitUVolBase},
             {edTitVolTotal, laTitVolTotal, laTitUVolTotal},
             {edTitQtyAcid, laTitQtyAcid, laTitUQtyAcid},
             {edTitQtyBase, laTitQtyBase, laTitUQtyBase},
             {edTitQtyH, laTitQtyH, laTitUQtyH},
             {edTitQtyOH, laTitQtyOH, laTitUQtyOH},
             {edTitConcH, laTitConcH, laTitUConcH},
             {edTitConcOH, laTitConcOH, laTitUConcOH},
             {edPH, laPH, nullptr},
             {edPOH, laPOH, nullptr}}};
}

// Creates the menu bar's items and keeps them in members, with the starting choices marked: acid
// by base, random concentration, pH meter and 250 ml. No handler is connected here.
void TfTitration::BuildMenu()
{
    mMenu = menuBar();
    mMenu->setObjectName(u"mMenu"_s);
    auto submenu = [this](QMenu *parentMenu, const char *name, const QString &caption) {
        // Without a parent the menu goes on the menu bar itself.
        QMenu *menu = parentMenu ? parentMenu->addMenu(caption) : mMenu->addMenu(caption);
        menu->setObjectName(QLatin1String(name));
        return menu;
    };
    // The value of marked matters only when markable is true. Nothing here puts alternatives in an
    // action group, so checking one, such as a flask size, does not clear the others; the code
    // that handles a choice has to set the marks.
    auto item = [](QMenu *menu, const char *name, const QString &caption, bool markable, bool marked) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        action->setCheckable(markable);
        action->setChecked(marked);
        return action;
    };
    mCalculation = submenu(nullptr, "mCalculation", tr("Calculation"));
    mCalculationPH = item(mCalculation, "mCalculationPH", tr("pH calculation"), false, false);
    mCalculationCurve = item(mCalculation, "mCalculationCurve", tr("Titration curve"), false, false);
    mCalculationSimul = item(mCalculation, "mCalculationSimul", tr("Titration simulation"), false, false);
    mCalculationExit = item(mCalculation, "mCalculationExit", tr("Exit"), false, false);
    mOptions = submenu(nullptr, "mOptions", tr("Options"));
    mOptionsTitration = submenu(mOptions, "mOptionsTitration", tr("Titration"));
    mOptionsTitrationAB = item(mOptionsTitration, "mOptionsTitrationAB", tr("Strong acid by strong base"), true, true);
    mOptionsTitrationBA = item(mOptionsTitration, "mOptionsTitrationBA", tr("Strong base by strong acid"), true, false);
    mOptionsSimulation = submenu(mOptions, "mOptionsSimulation", tr("Simulation"));
    mOptionsSimulationUConc =
        item(mOptionsSimulation, "mOptionsSimulationUConc", tr("Concentration (user input)"), true, false);
    mOptionsSimulationUVol =
        item(mOptionsSimulation, "mOptionsSimulationUVol", tr("Equ. pt. volume (user input)"), true, false);
    mOptionsSimulationRandom =
        item(mOptionsSimulation, "mOptionsSimulationRandom", tr("Random concentration"), true, true);
    mOptionsSimulation->addSeparator();
    mOptionsSimulationExercise =
        item(mOptionsSimulation, "mOptionsSimulationExercise", tr("Exercise: find the concentration"), true, false);
    mOptionsSimulationPHMeter = item(mOptionsSimulation, "mOptionsSimulationPHMeter", tr("pH meter"), true, true);
    // Starts checked but disabled: the mark shows, and a click cannot change it until the item is
    // enabled.
    mOptionsSimulationPHMeter->setEnabled(false);
    mOptionsFlask = submenu(mOptions, "mOptionsFlask", tr("Flask content"));
    mOptionsFlask100 = item(mOptionsFlask, "mOptionsFlask100", tr("100 ml"), true, false);
    mOptionsFlask250 = item(mOptionsFlask, "mOptionsFlask250", tr("250 ml"), true, true);
    mOptionsFlask500 = item(mOptionsFlask, "mOptionsFlask500", tr("500 ml"), true, false);
    mOptionsFlask750 = item(mOptionsFlask, "mOptionsFlask750", tr("750 ml"), true, false);
    mOptionsMMol = item(mOptions, "mOptionsMMol", tr("Amounts in mMol"), true, false);
    mHelp = submenu(nullptr, "mHelp", tr("Help"));
    mHelpHelp = item(mHelp, "mHelpHelp", tr("Help"), false, false);
    mHelpAbout = item(mHelp, "mHelpAbout", tr("About"), false, false);

    // The client area and the menu bar above it; smaller only down to half the scale.
    resize(kClientSize + QSize(0, mMenu->sizeHint().height()));
    // Only the client area is scaled; the menu bar's height is added in full, as it is in the size
    // above. Both read the bar's size hint, which depends on its entries, so they come after all
    // menus have been added.
    setMinimumSize(viewscale::ScaledSize(kClientSize, viewscale::kMinScale) + QSize(0, mMenu->sizeHint().height()));
    move(kWindowLeft, kWindowTop);
}
