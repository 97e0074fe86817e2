#pragma once
// The page model every printed document of the calculator is laid out in: pages of text items
// placed in millimetres from the top left corner of the printable area, each with its font,
// size and weight. Laid out once, it is painted alike on a printer, into a PDF or in a preview,
// so the preview is the paper. Std only; the painter lives in print_painter.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace output {

// "Arial" and "Courier New" of the printed pages; their metric twins Liberation Sans and
// Liberation Mono stand in for them where they are not installed.
enum class FontFamily { Sans, Mono };

struct TextStyle {
    FontFamily family = FontFamily::Mono;
    double sizePt = 11;
    bool bold = false;
};

struct TextItem {
    double xMm = 0;
    double yMm = 0; // top of the line
    std::string text;
    TextStyle style;
};

struct Page {
    std::vector<TextItem> items;
};

// The printable area of the paper in millimetres.
struct PageFrame {
    double widthMm = 200;
    double heightMm = 287;
};

struct Document {
    std::string title; // the job name
    PageFrame frame;
    std::vector<Page> pages;
};

inline constexpr double kMmPerPoint = 25.4 / 72.0;

// The distance from one line to the next in the style's font.
double lineHeightMm(const TextStyle& style);
// The width of text: exact for the monospaced font (every character 0.6 em wide), an upper
// estimate for the proportional one.
double textWidthMm(const TextStyle& style, std::string_view text);

// Lines that flow from a top position down the page and continue on a new page before a line
// would reach limitMm. The items of every page (a footer) and of the first page only (titles)
// are given apart. The left position shrinks to what lets the widest line fit the frame, never
// below 0.
struct Flow {
    std::vector<TextItem> firstPageItems;
    std::vector<TextItem> everyPageItems;
    std::vector<std::string> lines; // empty lines take their place too
    TextStyle style;
    double leftMm = 0;
    double topMm = 0;   // of the first line on every page
    double limitMm = 0; // no line's bottom passes it
};

Document layoutFlow(const Flow& flow, const PageFrame& frame, std::string title);

// The left position at which lines of the style fit the frame: wanted when they fit there.
double fittingLeft(double wantedMm, const std::vector<std::string>& lines, const TextStyle& style,
                   const PageFrame& frame);

} // namespace output
