/*
 * Tooltips are carried in a widget's "tag" property: tooltipOfTag takes the text after the
 * "DBTTip:" prefix, setTag and tagOf write and read the property, and applyTooltips walks a window
 * and all its descendants, setting or clearing the tooltip of each tagged widget.
 */
#include "app_shared/tooltip_panels.h"

#include <QVariant>
#include <QWidget>

namespace app {

namespace {

const QString kPrefix = QStringLiteral("DBTTip:");

void applyTo(QWidget* widget, bool on) {
    const QVariant tag = widget->property(kTagProperty);
    // Widgets without a tag are left alone, so a tooltip set some other way is not cleared.
    if (tag.isValid()) {
        widget->setToolTip(on ? tooltipOfTag(tag.toString()) : QString());
    }
}

} // namespace

QString tooltipOfTag(const QString& tag) {
    // "DBTTip:Fenster schließen" gives "Fenster schließen"; a tag without the prefix gives an
    // empty string.
    return tag.startsWith(kPrefix) ? tag.mid(kPrefix.size()) : QString();
}

void setTag(QWidget* widget, const QString& tag) {
    widget->setProperty(kTagProperty, tag);
}

QString tagOf(const QWidget* widget) {
    return widget->property(kTagProperty).toString();
}

void applyTooltips(QWidget* root, bool on) {
    applyTo(root, on);
    const QList<QWidget*> children = root->findChildren<QWidget*>();
    for (QWidget* child : children) {
        applyTo(child, on);
    }
}

} // namespace app
