#pragma once
// CaseLinkInputs: values for the input items (gross, tax class, child allowances) that arrive
// from a link — a client's POKE on our server, or the source our "Einfügen" linked to — become
// one CaseModel operation each. While a modal window or the Euro view is open nothing changes:
// a POKE hears "busy", a linked value waits (the latest per item) until they close. The gross
// messages come after the answer, and never more than one link message box at a time.

#include "links/link_protocol.h"

#include "app_shared/window_context.h"

#include <QObject>
#include <QTimer>

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace links {

class CaseLinkInputs : public QObject {
    Q_OBJECT
public:
    explicit CaseLinkInputs(app::WindowContext& context, QObject* parent = nullptr);
    ~CaseLinkInputs() override;

    // A modal window or the Euro view is open.
    bool busy() const;

    // A POKE: applied at once, or the error to answer (busy: nothing changed, nothing kept).
    std::optional<Error> poke(Item item, std::string_view value);
    // A value of a link: applied at once, or kept until the case takes inputs again.
    void offer(Item item, std::string_view value);

    // The text an item has now, as DATA lines carry it: amounts as "Fixed" in the locale's
    // notation without unit, the class and the child allowances as numbers.
    std::string valueOf(Item item) const;

private:
    std::optional<Error> apply(Item item, std::string_view value);
    void applyWaiting();
    void say(const common::Message& message);

    app::WindowContext& m_context;
    std::array<std::optional<std::string>, kItemCount> m_waiting;
    QTimer m_retry;
    bool m_saying = false; // a message of ours waits to be shown or is shown
};

} // namespace links
