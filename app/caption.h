#pragma once

class QLabel;
class QString;

// A label shows its whole text: it grows to the right from its designed size.
void FitLabel(QLabel *label);
// Sets a label's caption and lets it grow to show all of it.
void SetCaption(QLabel *label, const QString &caption);
