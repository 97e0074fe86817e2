/*
 * Paints the page model with Qt on three targets: a QPrinter, an in-memory A4 PDF with 5 mm
 * margins, and an A4 image for the preview. pageFont maps a TextStyle to a QFont with a fallback
 * family. paintPage turns millimetres into device dots by the device's logical DPI and moves each
 * item's top down by the ascent to its baseline. paintDocument drives the pages of the first two
 * targets and reports each failure through a PrintRun. PrintRun shows the printer problem message
 * at most once per run, and BusyCursor shows the wait cursor for its lifetime.
 */
#include "output/print_painter.h"

#include "app_shared/qt_text.h"
#include "output/printer_problem.h"

#include <QBuffer>
#include <QCursor>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace output {

namespace {

// With 5 mm on each side the PDF frame is 200 × 287 mm, the PageFrame defaults.
constexpr double kPdfMarginMm = 5;
constexpr double kA4WidthMm = 210;
constexpr double kA4HeightMm = 297;

// The first family is preferred, and the Liberation twin is the fallback.
QStringList familiesOf(FontFamily family) {
    return family == FontFamily::Mono
               ? QStringList{QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")}
               : QStringList{QStringLiteral("Arial"), QStringLiteral("Liberation Sans")};
}

// Paints every page of document on device, one new page between two; false on a failure.
bool paintDocument(const Document& document, QPagedPaintDevice& device,
                   const std::function<bool()>& newPage, PrintRun& run) {
    QPainter painter;
    if (!painter.begin(&device)) {
        run.problem();
        return false;
    }
    // Both families are checked at 10 pt. A missing font is reported, but painting goes on.
    for (const TextStyle style :
         {TextStyle{FontFamily::Mono, 10, false}, TextStyle{FontFamily::Sans, 10, false}}) {
        if (!pageFontInstalled(style)) {
            run.problem();
        }
    }
    for (std::size_t i = 0; i < document.pages.size(); ++i) {
        // A new page is opened only between two pages. If it fails, the painter is ended and the
        // rest is dropped.
        if (i > 0 && !newPage()) {
            run.problem();
            painter.end();
            return false;
        }
        paintPage(painter, document.pages[i]);
    }
    if (!painter.end()) {
        run.problem();
        return false;
    }
    return true;
}

} // namespace

QFont pageFont(const TextStyle& style) {
    QFont font;
    font.setFamilies(familiesOf(style.family));
    font.setStyleHint(style.family == FontFamily::Mono ? QFont::Monospace : QFont::SansSerif);
    font.setPointSizeF(style.sizePt);
    font.setBold(style.bold);
    // Positions are computed for the font's own advances; hinting must not move them.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

bool pageFontInstalled(const TextStyle& style) {
    // QFontInfo names the family actually matched, so a font that fell back to neither listed name
    // counts as not installed.
    const QString family = QFontInfo(pageFont(style)).family();
    return familiesOf(style.family).contains(family, Qt::CaseInsensitive);
}

void paintPage(QPainter& painter, const Page& page) {
    QPaintDevice* device = painter.device();
    // For example, on a 600 dpi device there are about 23.62 dots per mm, so an item at x = 20 mm
    // lands at about 472 dots.
    const double dotsPerMmX = device->logicalDpiX() / 25.4;
    const double dotsPerMmY = device->logicalDpiY() / 25.4;
    painter.setPen(Qt::black);
    for (const TextItem& item : page.items) {
        const QFont font = pageFont(item.style);
        painter.setFont(font);
        const QFontMetricsF metrics(font, device);
        // yMm is the top of the line, and adding the ascent gives the baseline that drawText
        // expects.
        painter.drawText(QPointF(item.xMm * dotsPerMmX, item.yMm * dotsPerMmY + metrics.ascent()),
                         app::qtText(item.text));
    }
}

void PrintRun::problem() {
    // Only the first problem of a run shows the message; later ones are swallowed.
    if (!m_problem) {
        m_problem = true;
        m_prompts.message(printerProblemMessage());
    }
}

BusyCursor::BusyCursor() {
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

BusyCursor::~BusyCursor() {
    QGuiApplication::restoreOverrideCursor();
}

PageFrame frameOf(const QPrinter& printer) {
    // The printer's printable rectangle, in mm, becomes the frame that the layout fits its lines
    // to.
    const QRectF area = printer.pageLayout().paintRect(QPageLayout::Millimeter);
    return PageFrame{area.width(), area.height()};
}

PageFrame pdfFrame() {
    return PageFrame{kA4WidthMm - 2 * kPdfMarginMm, kA4HeightMm - 2 * kPdfMarginMm};
}

bool printDocument(const Document& document, QPrinter& printer, PrintRun& run) {
    printer.setDocName(app::qtText(document.title));
    const bool painted = paintDocument(
        document, printer, [&printer] { return printer.newPage(); }, run);
    // A printer can end in its error state even after every page was painted; that also counts as
    // a failure.
    if (painted && printer.printerState() == QPrinter::Error) {
        run.problem();
        return false;
    }
    return painted;
}

QByteArray pdfDocument(const Document& document, PrintRun& run) {
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(app::qtText(document.title));
        writer.setCreator(QStringLiteral("Gehaltora"));
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                        QMarginsF(kPdfMarginMm, kPdfMarginMm, kPdfMarginMm, kPdfMarginMm),
                        QPageLayout::Millimeter));
        if (!paintDocument(
                document, writer, [&writer] { return writer.newPage(); }, run)) {
            // A failed painting yields an empty array, not a partial PDF.
            return {};
        }
    }
    return bytes;
}

QImage pageImage(const Document& document, std::size_t page, double dotsPerMm) {
    // This centres the frame across A4: a 200 mm frame gives 5 mm on each side and a 287 mm frame
    // gives 5 mm at the top. A frame wider than A4 is clamped to 0 when translating.
    const double margin = (kA4WidthMm - document.frame.widthMm) / 2;
    const double top = std::max(0.0, (kA4HeightMm - document.frame.heightMm) / 2);
    QImage image(qRound(kA4WidthMm * dotsPerMm), qRound(kA4HeightMm * dotsPerMm),
                 QImage::Format_RGB32);
    // At 96 dpi, 3.78 dots per mm becomes 3780 dots per metre.
    const int dotsPerMeter = qRound(dotsPerMm * 1000);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    // An index past the last page yields a blank white sheet.
    if (page < document.pages.size()) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.translate(std::max(0.0, margin) * dotsPerMm, top * dotsPerMm);
        paintPage(painter, document.pages[page]);
    }
    return image;
}

} // namespace output
