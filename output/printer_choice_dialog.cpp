/*
 * Offers the installed printers plus the PDF entry, falls back from a printer that is no longer
 * installed, and builds the side window as a label, a combo box and a right-aligned default OK
 * button that accepts the dialog. The caller reads chosen() after acceptance.
 */
#include "output/printer_choice_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>

namespace output {

QStringList printerChoices() {
    QStringList names = QPrinterInfo::availablePrinterNames();
    names.append(QString::fromUtf8(kPdfPrinter));
    return names;
}

QString effectivePrinter(const QString& chosen) {
    const QStringList installed = QPrinterInfo::availablePrinterNames();
    // The PDF entry is not an installed printer name, so it is checked on its own; otherwise a
    // chosen PDF would fall back to the system default printer.
    if (chosen == QString::fromUtf8(kPdfPrinter) || installed.contains(chosen)) {
        return chosen;
    }
    const QString system = QPrinterInfo::defaultPrinterName();
    return system.isEmpty() ? QString::fromUtf8(kPdfPrinter) : system;
}

PrinterChoiceDialog::PrinterChoiceDialog(app::WindowContext& ctx, const QStringList& printers,
                                         const QString& current, QWidget* parent)
    : app::SideWindow(ctx, parent) {
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(QStringLiteral("Druckerauswahl"));
    m_list = new QComboBox;
    m_list->setObjectName(QStringLiteral("Drucker"));
    m_list->addItems(printers);
    // indexOf gives -1 when current is not offered; clamping to 0 preselects the first entry
    // instead of leaving the box without a selection.
    m_list->setCurrentIndex(static_cast<int>(std::max<qsizetype>(0, printers.indexOf(current))));
    m_list->setMinimumWidth(260);
    auto* ok = new QPushButton(QStringLiteral("&OK"));
    ok->setObjectName(QStringLiteral("OK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    auto* main = new QVBoxLayout(this);
    main->addWidget(new QLabel(QStringLiteral("Drucker:")));
    main->addWidget(m_list);
    main->addLayout(row);
}

QString PrinterChoiceDialog::chosen() const {
    return m_list->currentText();
}

} // namespace output
