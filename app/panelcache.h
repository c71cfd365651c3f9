#pragma once

class QStyle;

// The style of the edit fields: the application's own, except that a field's
// frame and background are drawn from a copy made once per look (size, state,
// palette, the colour beneath). The antialiased rounded frame costs more than
// the text inside it, and a result field repaints whole whenever its value
// changes during a run. The copy is made by the application's style itself on
// the colour that lies beneath, so its pixels are those drawn directly; where
// that cannot be known (a painter at a fractional scale, a patterned
// background) the style draws directly.
QStyle *PanelCacheStyle();
