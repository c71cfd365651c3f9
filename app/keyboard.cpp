#include "app/tftitration.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>

namespace {

// Enter and Return press the button, as Space does. A held key presses it
// once: repeats would start and pause a simulation in turn.
class TEnterPresses : public QObject
{
public:
    explicit TEnterPresses(QPushButton *button) : QObject(button), m_button(button)
    {
        button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_button || event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        if (!key->isAutoRepeat())
            m_button->click();
        return true;
    }

private:
    QPushButton *m_button;
};

} // namespace

void TfTitration::SetUpKeyboard()
{
    new TEnterPresses(btAction);

    // Shortcuts rather than mnemonics: a "&" would change the designed captions.
    auto shortcut = [this](const char *name, QKeyCombination keys, auto action) {
        auto *key = new QShortcut(QKeySequence(keys), this);
        key->setObjectName(QLatin1String(name));
        ConnectGuarded(key, &QShortcut::activated, action);
    };
    auto openMenu = [this](QMenu *menu) { return [this, menu] { mMenu->setActiveAction(menu->menuAction()); }; };
    // As a click on the list does: the list takes the focus, which ends the
    // editing of the field left, then it opens.
    auto openList = [](QComboBox *list) {
        return [list] {
            list->setFocus(Qt::ShortcutFocusReason);
            list->showPopup();
        };
    };
    shortcut("keyCalculation", Qt::ALT | Qt::Key_C, openMenu(mCalculation));
    shortcut("keyOptions", Qt::ALT | Qt::Key_O, openMenu(mOptions));
    shortcut("keyHelp", Qt::ALT | Qt::Key_H, openMenu(mHelp));
    shortcut("keyAcids", Qt::ALT | Qt::Key_A, openList(cobAcids));
    shortcut("keyBases", Qt::ALT | Qt::Key_B, openList(cobBases));
}
