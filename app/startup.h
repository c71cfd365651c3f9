#pragma once

#include <QString>

#include <functional>
#include <optional>

// Start-up and the event loop of the program, guarded: an error that ends
// them (a missing or bad data file, an exhausted memory, anything thrown) is
// written as one line on standard error, then shown in an error box, and the
// program ends with status 1 instead of aborting. The window takes the scale
// given, or fits itself to the screen. A set-up file given is opened before
// the window shows; one that is refused is said in a box, then the window
// opens as it always does.
int RunAcidora(std::optional<double> scale = std::nullopt, const QString &setupFile = {});

// The guard alone, around any body; the body's own status when nothing escapes.
int RunGuarded(const std::function<int()> &body);

// The start-up error as its line on standard error, without the line break:
// the program's name, then the message with each control character (a line
// break among them) written as a space.
QString StartupErrorLine(const QString &message);
