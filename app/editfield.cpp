/*
 * Gives edit fields a signal for finished editing and keeps their selection across a visit to the
 * menu bar. m_kept carries the selection from the loss of focus to the next gain, where it is used
 * up.
 */
#include "app/editfield.h"

#include "app/panelcache.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include <utility>

TEdit::TEdit(QWidget *parent) : QLineEdit(parent)
{
    setStyle(PanelCacheStyle());
}

void TEdit::keyPressEvent(QKeyEvent *event)
{
    // The base class goes first, so receivers of EditingDone find the key already handled.
    QLineEdit::keyPressEvent(event);
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        Q_EMIT EditingDone();
}

void TEdit::focusOutEvent(QFocusEvent *event)
{
    // Saved before the base class handles the event, as that drops the selection.
    m_kept = {};
    if (event->reason() == Qt::MenuBarFocusReason && hasSelectedText())
        m_kept = {text(), selectionStart(), selectionLength(), cursorPosition() == selectionStart()};
    QLineEdit::focusOutEvent(event);
    // Alt alone puts the menu bar in keyboard mode: it takes the focus with
    // its own reason and hands it back on Escape, as a menu does.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason)
        Q_EMIT EditingDone();
}

void TEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // Emptied on reading, so a selection is restored at most once; a start of -1 means none was
    // kept.
    const TKept kept = std::exchange(m_kept, {});
    if (kept.start >= 0 && kept.text == text()) {
        // A negative length selects backwards: start 2 and length 3 give setSelection(5, -3),
        // which marks the same text with the cursor at 2.
        if (kept.cursorAtStart)
            setSelection(kept.start + kept.length, -kept.length);
        else
            setSelection(kept.start, kept.length);
    }
}

void SetConcentrationLook(TEdit *field, bool hidden)
{
    QFont font = field->font();
    font.setBold(hidden);
    field->setFont(font);
    field->setReadOnly(hidden);
    // While hidden, the field is skipped by Tab but can still be clicked.
    field->setFocusPolicy(hidden ? Qt::ClickFocus : Qt::StrongFocus);
    field->setAlignment(hidden ? Qt::AlignCenter : (Qt::AlignRight | Qt::AlignVCenter));
}
