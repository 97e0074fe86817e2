/*
 * Shows a laid-out Document as a stack of page images for checking before printing. Each page is
 * rendered by pageImage at about screen scale onto a framed label, and the labels sit one below
 * the other inside a scroll area. "Drucken" sets the print flag before accepting, while
 * "Schließen" only rejects, so the caller reads printRequested after the window closes to learn
 * whether to print.
 */
#include "output/preview_window.h"

#include "output/print_painter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace output {

namespace {

// About the paper's size on a common screen.
constexpr double kDotsPerMm = 96 / 25.4;

} // namespace

PreviewWindow::PreviewWindow(app::WindowContext& ctx, const Document& document, QWidget* parent)
    : app::SideWindow(ctx, parent) {
    setObjectName(QStringLiteral("vorform"));
    setWindowTitle(QStringLiteral("Druckvorschau"));

    auto* sheets = new QWidget;
    sheets->setObjectName(QStringLiteral("Seiten"));
    auto* sheetsLayout = new QVBoxLayout(sheets);
    sheetsLayout->setSpacing(12);
    for (std::size_t i = 0; i < document.pages.size(); ++i) {
        auto* sheet = new QLabel;
        sheet->setObjectName(QStringLiteral("Seite%1").arg(i + 1));
        // Each image is a whole A4 sheet: 210 × 3.78 ≈ 794 by 297 × 3.78 ≈ 1123 pixels, with the
        // frame's content centred on it.
        sheet->setPixmap(QPixmap::fromImage(pageImage(document, i, kDotsPerMm)));
        sheet->setFrameShape(QFrame::Box);
        sheetsLayout->addWidget(sheet, 0, Qt::AlignHCenter);
    }
    auto* area = new QScrollArea;
    area->setObjectName(QStringLiteral("Vorschau"));
    area->setWidget(sheets);
    area->setBackgroundRole(QPalette::Dark);
    area->horizontalScrollBar()->setSingleStep(20);
    area->verticalScrollBar()->setSingleStep(20);

    auto* print = new QPushButton(QStringLiteral("&Drucken"));
    print->setObjectName(QStringLiteral("Drucken"));
    auto* close = new QPushButton(QStringLiteral("&Schließen"));
    close->setObjectName(QStringLiteral("Schliessen"));
    // Enter presses "Schließen", so a stray key press never prints.
    close->setDefault(true);
    connect(print, &QPushButton::clicked, this, [this] {
        // The flag is set before accept so it is already true when the caller asks.
        m_print = true;
        accept();
    });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(print);
    buttons->addWidget(close);
    auto* main = new QVBoxLayout(this);
    main->addWidget(area);
    main->addLayout(buttons);
    // One sheet's width plus 60 pixels (794 + 60 = 854) so a page fits across; the height shows
    // only part of a page, and the rest is scrolled.
    resize(qRound(210 * kDotsPerMm) + 60, 760);
}

} // namespace output
