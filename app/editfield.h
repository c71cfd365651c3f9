#pragma once

#include <QLineEdit>

// An edit field whose EditingDone is raised when the user presses Enter and
// whenever the field loses the focus to another control of the window,
// changed or not. QLineEdit::editingFinished skips unchanged focus losses.
// Losing the focus to a message box, a menu, the menu bar or another window
// does not count: an error box would otherwise raise the event again and open
// the next box.
class TEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit TEdit(QWidget *parent = nullptr);

Q_SIGNALS:
    void EditingDone();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    // The selection as it was when the menu bar took the keys: QLineEdit
    // drops it, and typing after Escape would add to the text instead of
    // replacing what was selected.
    struct TKept
    {
        QString text;
        int start = -1;
        int length = 0;
        bool cursorAtStart = false;
    };
    TKept m_kept;
};

// The look of edConc1: an ordinary input, or the hidden concentration "?".
void SetConcentrationLook(TEdit *field, bool hidden);
