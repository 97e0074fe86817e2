#pragma once
// The print core's Qt side: pages of the page model painted on a printer, into a PDF or onto
// an image for the preview, with the same code and positions everywhere. A print run reports
// the printer-problem message on its first failure only; BusyCursor shows the hourglass while
// a document is being put out.

#include "app_shared/prompts.h"
#include "output/page_model.h"

#include <QByteArray>
#include <QFont>
#include <QImage>

class QPainter;
class QPrinter;

namespace output {

// "Courier New" or "Arial", with Liberation Mono and Liberation Sans as their stand-ins.
QFont pageFont(const TextStyle& style);
// True when the font the system gives for style is one of the two named for it.
bool pageFontInstalled(const TextStyle& style);

// Paints page with its origin at the top left of the printable area; the painter's device
// gives the resolution.
void paintPage(QPainter& painter, const Page& page);

// One print run: the first problem shows the printer-problem message, later ones pass over.
class PrintRun {
public:
    explicit PrintRun(app::Prompts& prompts) : m_prompts(prompts) {}
    void problem();

private:
    app::Prompts& m_prompts;
    bool m_problem = false;
};

// The hourglass for as long as it lives.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// The printable area of the paper the printer is set to.
PageFrame frameOf(const QPrinter& printer);
// The frame of the PDF pages: A4 with 5 mm all round, about what a printer can print on.
PageFrame pdfFrame();

// Puts the document on the printer; false after a failure that ended the run (already said).
bool printDocument(const Document& document, QPrinter& printer, PrintRun& run);
// The document as the bytes of a PDF file (A4, the fonts embedded); empty after a failure.
QByteArray pdfDocument(const Document& document, PrintRun& run);
// One page as a white sheet of paper, the printable area placed on it, at dotsPerMm.
QImage pageImage(const Document& document, std::size_t page, double dotsPerMm);

} // namespace output
