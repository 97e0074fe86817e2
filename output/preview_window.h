#pragma once
// The preview "Druckvorschau" (vorform): the pages of a document painted as the printer gets
// them, one below the other on a scrolled grey table, with "&Drucken" and "&Schließen".

#include "app_shared/side_window.h"
#include "output/page_model.h"

namespace output {

class PreviewWindow : public app::SideWindow {
    Q_OBJECT
public:
    PreviewWindow(app::WindowContext& context, const Document& document, QWidget* parent);

    // "&Drucken" was pressed.
    bool printRequested() const { return m_print; }

private:
    bool m_print = false;
};

} // namespace output
