#pragma once
// The tooltip mechanism: a control's tag carries its tooltip after the prefix "DBTTip:"; tags
// without the prefix are no tooltips. The tags are kept in the widgets' property "tag", and
// the tooltips are switched on and off for a whole window at once.

#include <QString>

class QWidget;

namespace app {

inline constexpr char kTagProperty[] = "tag";

// The tooltip text of a tag; empty when the tag has no "DBTTip:" prefix.
QString tooltipOfTag(const QString& tag);

void setTag(QWidget* widget, const QString& tag);
QString tagOf(const QWidget* widget);

// Every widget under root (and root) shows the tooltip of its tag while on is set, none else.
void applyTooltips(QWidget* root, bool on);

} // namespace app
