#pragma once

class QWidget;

// Qt's X11 backing store makes a new shared-memory buffer whenever its window
// grows, and the next paint touches every page of it anew: a window dragged
// larger pays for a whole buffer at every step. One buffer the size of the
// screen, kept while the window is resized, serves every size down to half of
// it. A window about to outgrow its buffer gets the next one in idle time.
// Elsewhere, or for a window too small to keep it, nothing is done.
void ReserveBackingStore(QWidget *window);
